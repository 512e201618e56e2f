// What the framework hears of the player's progress.

#include "game/core/actions.h"
#include "game/core/data/user_data.h"
#include "game/services/sdk_manager.h"

namespace Glimmet::Pexo {
namespace {

void ReportLevel(UserPropertyName name, int level) {
  SDKManager::FirebaseSDK::Analytics::SetUserProperty(name, std::to_string(level));
}

}  // namespace

// Listeners are told last, when the progress and the total have already been passed on.
void UserData::OnRegularLevelSet() {
  SDKManager::UserData::SetProgress(RegularLevel());
  ReportLevel(UserPropertyName::totalLevel, RegularLevel() + ExplorerLevel());
  Actions::OnLevelSet.Raise();
}

void UserData::OnExplorerLevelSet() {
  ReportLevel(UserPropertyName::explorerLevel, ExplorerLevel());
  // The total is a sum of both lists, so an explorer win changes it too: 12 regular and 3 explorer
  // levels make 15.
  ReportLevel(UserPropertyName::totalLevel, RegularLevel() + ExplorerLevel());
}

}  // namespace Glimmet::Pexo

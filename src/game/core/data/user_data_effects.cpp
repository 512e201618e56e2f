// What else happens when a value of the player data is written.

#include "engine/scene/time.h"
#include "game/core/actions.h"
#include "game/core/data/user_data.h"
#include "game/services/analytics/analytics_controller.h"
#include "game/services/sdk_manager.h"

namespace Glimmet::Pexo {
namespace {

void ReportLevel(UserPropertyName name, int level) {
  SDKManager::FirebaseSDK::Analytics::SetUserProperty(name, std::to_string(level));
}

}  // namespace

// Runs after the store has the new level, so the reads here see it. Do not set RegularLevel in
// here: each Set runs this hook again.
void UserData::OnRegularLevelSet() {
  SDKManager::UserData::SetProgress(RegularLevel());
  ReportLevel(UserPropertyName::totalLevel, RegularLevel() + ExplorerLevel());
  Actions::OnLevelSet.Raise();
}

void UserData::OnExplorerLevelSet() {
  ReportLevel(UserPropertyName::explorerLevel, ExplorerLevel());
  ReportLevel(UserPropertyName::totalLevel, RegularLevel() + ExplorerLevel());
}

void UserData::OnSavedLevelSet() {
  // Saving a further find leaves a non-empty list, and the analytics records stay.
  if (RegularSavedLevelData().empty()) AnalyticsController::ResetFoundDifferenceData(GameMode::Regular);
}

void UserData::OnMistakeCountSet() {
  // Counting a mistake up from 0 resets nothing.
  if (RegularMistakeCount() == 0) AnalyticsController::ResetMissClickData(GameMode::Regular);
}

void UserData::OnTimeScaleSet() {
  // Reads the value back through its form instead of taking what was written, so a written 20 is
  // applied as 1.
  Time::SetScale(CurrentTimeScale());
}

void UserData::OnSessionTimeSet() {
  Actions::OnSessionTimeSet.Raise();
}

}  // namespace Glimmet::Pexo

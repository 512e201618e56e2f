// The admin page's level controls: the jump, the difference override and the level sources.

#include <filesystem>
#include <fstream>

#include "admin/game/admin_controller.h"
#include "admin/game/admin_page_rules.h"
#include "admin/game/admin_panel_in_ostrel.h"
#include "admin/game/admin_panel_shared.h"
#include "engine/base/engine_log.h"
#include "engine/base/system/files.h"
#include "engine/routine/wait.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "game/core/actions.h"
#include "game/core/data/user_data.h"
#include "game/core/play/gameplay_manager.h"
#include "game/core/system/internet_checker.h"
#include "game/core/system/strings.h"
#include "game/levels/lists/level_list_mechanism.h"

namespace Glimmet::Pexo {
namespace {

namespace fs = std::filesystem;

// With the id switch on, text of any other length gives no jump.
constexpr size_t kLevelIdLength = 5;
constexpr std::string_view kBackupName = "regularList.json";

}  // namespace

// Turns the text into a pair of positions, one in the regular list and one in the explorer list.
// With 300 regular levels, an id at position 12 gives 12 and 0 when it is searched in the regular
// list, and 300 and 12 in the explorer list: a regular position equal to the count means that the
// regular levels are used up.
void AdminPanelInOstrel::SetLevelOnClick() {
  LevelListMechanism* lists = LevelListMechanism::Instance.Get();
  if (!lists) return;
  const std::string text = levelJumpInputField->Text();
  const int regularCount = lists->RegularLevelList().Count();
  std::optional<LevelPosition> jump;
  if (!IsLevelIDToggle->IsOn()) {
    jump = JumpByNumber(text, regularCount);
  } else if (text.size() == kLevelIdLength) {
    const bool explorer = explorerToggle->IsOn();
    const int position =
        lists->GetLevelOrderWithId(GameMode::Regular, explorer ? ListMode::Explorer : ListMode::Regular, text);
    // An id that is not in the list stays in the field, while text refused for its length or as a
    // number is cleared below.
    if (position < 0) return;
    jump = explorer ? LevelPosition{regularCount, position} : LevelPosition{position, 0};
  }
  levelJumpInputField->SetText("");
  if (!jump) return;
  // A screen that is opening places the level at the position it reads as it goes: the jump waits for it to open.
  const Ref<AdminPanelInOstrel> self = GetNode().Get<AdminPanelInOstrel>();
  // The jump is copied into the function, since it can run after this method has returned. The
  // page may be gone by then: the positions are still stored and the menu refreshed, and only the
  // info row is left out.
  AdminController::Instance->AfterScreenChange([self, jump = *jump] {
    // Both positions are stored before the event is raised, so its listeners read the new pair and
    // not half of it.
    UserData::RegularLevel.Set(jump.regular);
    UserData::ExplorerLevel.Set(jump.explorer);
    Actions::OnLevelOverriden.Raise();
    if (GameplayManager::Instance) GameplayManager::Instance->CloseHint();
    AdminController::Instance->RefreshMainMenu(true);
    if (self) self->UpdateInfo(AdminPanelType::RegularLevel);
  });
}

void AdminPanelInOstrel::ChangeLevelIDToggle() {
  explorerToggle->GetNode().SetActive(IsLevelIDToggle->IsOn());
  // A row has just appeared or gone, and SetHeight has turned off the column's own fitting, so the
  // height must be summed again.
  SetHeight();
}

// Turning on keeps a copy of the regular list in a file and then writes one count into all its
// levels; turning off reads that copy back and deletes it. Without a list mechanism neither
// happens.
void AdminPanelInOstrel::OverrideToggleOnValueChanged() {
  LevelListMechanism* lists = LevelListMechanism::Instance.Get();
  if (!lists) return;
  const fs::path backup = AdminPanel::Folder() / kBackupName;
  std::error_code error;
  fs::create_directories(AdminPanel::Folder(), error);
  if (overrideToggle->IsOn()) {
    // The counts go into the regular list, also while the player is in the explorer range: the explorer list is
    // made from it again.
    LevelList list = lists->RegularLevelList();
    // Without its copy the list could not be given back when the override is turned off.
    if (!fs::exists(backup) && !Files::Write(backup, list.ToDocument())) {
      return EngineLog::Error("The level list cannot be kept, so its difference counts stay: " + backup.string());
    }
    // Text that gives no count leaves the levels as they are; the list is still set and the
    // refresh below still runs.
    if (const std::optional<int> count = ParseDifferenceCount(differenceCountField->Text())) {
      for (LevelInfo& level : list.levels) level.differenceCount = *count;
    }
    lists->SetRegularLevelList(std::move(list));
  } else {
    // With no copy there is nothing to give back, and the list in use stays.
    if (fs::exists(backup)) {
      std::ifstream in(backup, std::ios::binary);
      const std::string document((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      if (std::optional<LevelList> list = LevelList::Parse(document)) lists->SetRegularLevelList(*std::move(list));
    }
    // Removes the copy, so the next time the override is turned on it keeps the list of that time
    // and not this one.
    AdminPanel::DeleteFilesIn(AdminPanel::Folder());
  }
  StartRoutine(AfterDifferenceOverride());
}

Routine AdminPanelInOstrel::AfterDifferenceOverride() {
  // Lets the toggle's change event finish; the events and the menu refresh run in the next frame.
  co_await NextFrame();
  Actions::OnGameModeChanged.Raise();
  if (GameplayManager::Instance) GameplayManager::Instance->CloseHint();
  AdminController::Instance->RefreshMainMenu(true);
  Actions::OnLevelOverriden.Raise();
  // Reads overrideToggle again, so the row appears when the override is on and goes when it is
  // off.
  UpdateInfo(AdminPanelType::DifferenceCount);
}

// Refuses while Start is still loading the toggles and while there is no connection. The four
// source handlers ask this before they store anything.
bool AdminPanelInOstrel::CanSwitchLevelSource() const {
  return togglesInitialized && InternetChecker::Instance && InternetChecker::Instance->isConnected;
}

void AdminPanelInOstrel::DeleteLocalBundles() {
  const fs::path folder = Strings::LocalPaths::localBundles();
  std::error_code error;
  // Returns here because DeleteFilesIn would make a missing folder.
  if (!fs::exists(folder, error)) return;
  AdminPanel::DeleteFilesIn(folder);
}

// Levels already downloaded belong to the old source, so the local bundles go in either case. The
// two list switches pass false: their levels can be rebuilt only from the new list, and
// DownloadListAgain hands the rebuild on to the download.
void AdminPanelInOstrel::RefreshLevelSource(AdminPanelType row, bool refreshLists) {
  UpdateInfo(row);
  DeleteLocalBundles();
  if (!refreshLists) return;
  RefreshLevelsAfterScreenChange();
}

// Static, so it can be given to the download as a plain function and does not depend on the page
// still being there.
void AdminPanelInOstrel::RefreshLevelsAfterScreenChange() {
  // A screen that is opening builds on the levels it found: they are rebuilt once it has come in.
  if (!AdminController::Instance) return;
  AdminController::Instance->AfterScreenChange([] {
    Actions::OnCalledToPrepareLevels.Raise();
    Actions::OnRefreshLevelsForAdmin.Raise();
    // Asked again because this runs later than the check above.
    if (AdminController::Instance) AdminController::Instance->RefreshMainMenu(true);
  });
}

void AdminPanelInOstrel::SetUseTestLevelsToggle() {
  if (!CanSwitchLevelSource()) return;
  UserData::UseTestLevels.Set(useTestLevelsToggle->IsOn());
  RefreshLevelSource(AdminPanelType::UseTestLevels, true);
}

void AdminPanelInOstrel::SetUseS3DirectToggle() {
  if (!CanSwitchLevelSource()) return;
  UserData::UseS3Direct.Set(useS3DirectToggle->IsOn());
  RefreshLevelSource(AdminPanelType::S3Direct, true);
}

void AdminPanelInOstrel::SetUseTestListToggle() {
  if (!CanSwitchLevelSource()) return;
  const bool on = useTestListToggle->IsOn();
  UserData::UseTestList.Set(on);
  if (on) {
    // The two lists exclude each other. The stored value is written before its toggle moves, so a
    // handler set off by the move finds both the same; with its toggle off, that handler changes
    // no other switch, so the two cannot set each other off in a circle.
    UserData::UseDevList.Set(false);
    useDevListToggle->SetIsOn(false);
    // The test list also turns on the direct source. Turning the test list off again leaves that
    // switch on.
    UserData::UseS3Direct.Set(true);
    useS3DirectToggle->SetIsOn(true);
  }
  RefreshLevelSource(AdminPanelType::UseTestList, false);
  DownloadListAgain();
}

void AdminPanelInOstrel::SetUseDevListToggle() {
  if (!CanSwitchLevelSource()) return;
  const bool on = useDevListToggle->IsOn();
  UserData::UseDevList.Set(on);
  if (on) {
    // Only the test list is turned off here; the direct source stays as the tester left it.
    UserData::UseTestList.Set(false);
    useTestListToggle->SetIsOn(false);
  }
  RefreshLevelSource(AdminPanelType::UseDevList, false);
  DownloadListAgain();
}

void AdminPanelInOstrel::DownloadListAgain() {
  if (!LevelListMechanism::Instance) return;
  LevelListMechanism::Instance->DownloadListForAdmin(&AdminPanelInOstrel::RefreshLevelsAfterScreenChange);
}

}  // namespace Glimmet::Pexo

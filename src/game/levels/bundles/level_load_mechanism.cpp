/*
 * Tracks level ids through three name lists and raises a request when a bundle file is present but
 * not yet open. A trigger event rebuilds the waiting list from the upcoming levels, passes those
 * already open to the builder and requests the others. The answers to a request (opened, skipped,
 * deleted, corrupted) then move the id between the lists. An overridden level list empties this
 * bookkeeping and starts it again, held back while the screen is changing.
 */
#include "game/levels/bundles/level_load_mechanism.h"

#include <algorithm>
#include <utility>

#include "engine/routine/wait.h"
#include "game/core/actions.h"
#include "game/core/state/game_manager.h"
#include "game/core/system/utility.h"
#include "game/levels/building/level_create_mechanism.h"
#include "game/levels/bundles/level_asset_bundle_mechanism.h"
#include "game/levels/lists/level_list_mechanism.h"
#include "game/ui/manager/ui_manager.h"

namespace Glimmet::Pexo {
namespace {

std::vector<UpcomingLevel> WantedLevels() {
  return LevelListMechanism::Instance->GetUpcomingLevels(LevelLoadMechanism::kFutureRegularLevelCount);
}

/// A screen that is opening may be about to show the current level, or be showing it already.
bool IsScreenChanging() {
  return GameManager::Instance && GameManager::Instance->GetGameStatus() == GameStatus::Transition;
}

}  // namespace

void LevelLoadMechanism::OnEnable() {
  // These four events share a handler that works from the present state, so they may come in any
  // order and repeat without harm.
  Subscribe<&LevelLoadMechanism::OnLevelLoadRequired>(Actions::OnMainSceneLoaded);
  Subscribe<&LevelLoadMechanism::OnLevelLoadRequired>(Actions::OnCalledToPrepareLevels);
  Subscribe<&LevelLoadMechanism::OnLevelLoadRequired>(Actions::OnLevelStart);
  Subscribe<&LevelLoadMechanism::OnLevelLoadRequired>(Actions::OnDownloadCompleted);
  Subscribe<&LevelLoadMechanism::OnAssetBundleOpened>(Actions::OnBundleOpened);
  Subscribe<&LevelLoadMechanism::OnAssetBundleOpenSkipped>(Actions::OnAssetBundleOpenSkipped);
  Subscribe<&LevelLoadMechanism::OnAssetBundleDeleted>(Actions::OnAssetBundleDeleted);
  Subscribe<&LevelLoadMechanism::OnCorruptedFileDeleted>(Actions::OnCorruptedFileDeleted);
  Subscribe<&LevelLoadMechanism::OnRefreshLevelsForAdmin>(Actions::OnRefreshLevelsForAdmin);
  Subscribe<&LevelLoadMechanism::OnLevelOverriden>(Actions::OnLevelOverriden);
}

void LevelLoadMechanism::OnLevelLoadRequired() {
  check.ClearList();
  FillCheck();
  // A copy, because `LoadLevelIfNecessary` and the handlers it sets off can remove names from
  // `check` during the loop.
  std::vector<std::string> levelIDs = check.Names();
  std::ranges::reverse(levelIDs);
  for (const std::string& levelID : levelIDs) LoadLevelIfNecessary(levelID);
}

// The offset also advances over levels that are not open, so the builder is told the place among
// the wanted levels. If just the second one is open, it gets 1. The builder may be absent, as it
// belongs to the main scene.
void LevelLoadMechanism::FillCheck() {
  int offset = 0;
  for (const UpcomingLevel& level : WantedLevels()) {
    if (!completed.Contains(level.levelID)) {
      check.AddToList(level.levelID);
    } else if (LevelCreateMechanism::Instance) {
      LevelCreateMechanism::Instance->Control(offset, GameMode::Regular);
    }
    ++offset;
  }
}

void LevelLoadMechanism::LoadLevelIfNecessary(const std::string& levelID) {
  if (!Utility::IsLevelBundleExist(levelID)) {
    // Without a file there is nothing to open. The id returns through `FillCheck` at a later
    // trigger, such as a completed download.
    inProgress.RemoveFromList(levelID);
    check.RemoveFromList(levelID);
  } else if (!inProgress.Contains(levelID)) {
    // Listed before the event is raised: a handler that answers at once must find the id here to
    // remove it. The other way round, the id would stay in progress and block later requests.
    inProgress.AddToList(levelID);
    Actions::OnAssetBundleOpenRequired.Raise(levelID);
  }
}

void LevelLoadMechanism::OnAssetBundleOpened(const std::string& levelID) {
  completed.AddToList(levelID);
  inProgress.RemoveFromList(levelID);
  check.RemoveFromList(levelID);
}

void LevelLoadMechanism::OnAssetBundleDeleted(const std::string& levelID) {
  // Has to come before the reload, or `FillCheck` would still take the closed bundle for an open
  // one.
  completed.RemoveFromList(levelID);
  // In the explorer list, the level before this one can also be the level after it.
  const std::vector<UpcomingLevel> wanted = WantedLevels();
  if (std::ranges::count(wanted, levelID, &UpcomingLevel::levelID) > 0) OnLevelLoadRequired();
}

// Starts no new load by itself; a wanted level comes back into `check` at the next trigger.
void LevelLoadMechanism::OnCorruptedFileDeleted(const std::string& levelID) {
  for (NameList* list : {&completed, &inProgress, &check}) list->RemoveFromList(levelID);
}

void LevelLoadMechanism::OnRefreshLevelsForAdmin() {
  for (NameList* list : {&completed, &inProgress, &check}) list->ClearList();
}

void LevelLoadMechanism::OnLevelOverriden() {
  if (!IsScreenChanging()) return RefreshLevels();
  // Further overrides during the same screen change find the flag set and rely on the routine
  // already waiting.
  if (std::exchange(isRefreshHeld, true)) return;
  StartRoutine(RefreshAfterScreenChange());
}

Routine LevelLoadMechanism::RefreshAfterScreenChange() {
  co_await WaitUntil([] { return !IsScreenChanging(); });
  // Lowered before the refresh, so that an override during a screen change that follows can start
  // a new wait.
  isRefreshHeld = false;
  RefreshLevels();
  // Whatever the change led to was built on the levels that are now gone.
  UIManager::Instance->RefreshTheGame();
}

// The requests come last: made earlier, they would meet the old `completed` list and hand replaced
// levels to the builder.
void LevelLoadMechanism::RefreshLevels() {
  OnRefreshLevelsForAdmin();
  LevelAssetBundleMechanism::Instance->OnLevelOverriden();
  if (LevelCreateMechanism::Instance) LevelCreateMechanism::Instance->OnLevelOverriden();
  OnLevelLoadRequired();
}

}  // namespace Glimmet::Pexo

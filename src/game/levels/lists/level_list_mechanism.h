#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/state/game_status.h"
#include "game/levels/model/level_list.h"
#include "game/levels/model/regular_level_timeline.h"
#include "game/levels/storage/download_info.h"

namespace Glimmet::Pexo {

/// When more regular levels are released.
struct NextUpdateAvailabilityInfo {
  int remainingDays = 0;
  /// 0 to 23.
  int remainingHours = 0;
  /// The release that lay ahead at start-up has come.
  bool isAvailable = false;
};

/// A level that the player is about to reach.
struct UpcomingLevel {
  std::string levelID;
  ListMode listMode = ListMode::Regular;
  /// As in a built level's name.
  int order = 0;
};

/// Owns the regular list and the explorer list that follows it, and tells which level stands where.
///
/// The player's position is `UserData::RegularLevel` and, past the end of the regular list, `UserData::ExplorerLevel`.
/// `addToOrder` is an offset from it: 0 for the current level, 1 for the next. A list that is downloaded once the game
/// has started takes effect at the next start, or at Let's Go.
class LevelListMechanism : public Component {
 public:
  static inline Ref<LevelListMechanism> Instance;

  /// The list's name for analytics and support.
  static std::string LevelListName();

  /// `binaryLastModifiedTime` is the stamp of the built-in list, which must not be empty.
  LevelListMechanism(LevelList builtInList, std::string binaryLastModifiedTime);

  /// Reads the list on the device and downloads the current one. `isRegularLevelListReady` follows.
  void Init();

  ListMode GetListMode(int addToOrder) const;
  /// Whether the current level is one of the explorer list.
  bool IsExploring() const { return GetListMode(0) == ListMode::Explorer; }
  /// Null past the end of the regular list. Good until the lists change.
  LevelInfo* GetLevelInfo(GameMode gameMode, ListMode listMode, int addToOrder);
  /// These two are empty where there is no entry.
  std::string GetLevelID(GameMode gameMode, ListMode listMode, int addToOrder);
  std::string GetCustomLevelID(GameMode gameMode, int levelOrder) const;
  const LevelList* GetLevelList(GameMode gameMode, int addToOrder) const;
  /// The position in that list.
  int GetLevelOrder(GameMode gameMode, ListMode listMode, int addToOrder) const;
  static int GetModdedLevelOrder(const LevelList& list, int order, bool isExplorer);
  /// Counts on through the explorer loops.
  static int GetLevelOrderForName(GameMode gameMode, ListMode listMode, int addToOrder);
  /// -1 when the id is not in that list.
  int GetLevelOrderWithId(GameMode gameMode, ListMode listMode, std::string_view levelId) const;
  /// The explorer loop, from 1. Without `isExplorer`, 0 while the current level is a regular one.
  int GetLoopCount(bool isExplorer) const;
  /// The current level and those after it, going on from the last regular level to the explorer position.
  std::vector<UpcomingLevel> GetUpcomingLevels(int count);

  DateTime GetMyIntervalDate() const { return currentTimelineInfo.GetActivationDateTime(); }
  NextUpdateAvailabilityInfo CheckUpdateListTime() const;
  /// Until the next release; zero when none is ahead.
  TimeSpan GetRemainingTime() const;
  /// Opens the newly released levels, and ends by raising `Actions::OnLevelOverriden`.
  void ButtonLetsGo();

  const LevelList& RegularLevelList() const { return regularLevelList; }
  const LevelList& ExplorerLevelList() const { return explorerLevelList; }
  /// For the testers' tools. An empty list is ignored.
  void SetRegularLevelList(LevelList list);
  /// Downloads the list that the testers' switches select and puts it to use at once. Calls back on success only.
  void DownloadListForAdmin(Callback callbackAdmin);
  static std::string GetLevelListAWSPath(GameMode gameMode);

  bool isRegularLevelListReady = false;
  /// The player has just completed the last regular level. Set and cleared by the level-end sequence.
  bool isChanged = false;

 private:
  void OnCreate() override { Instance = this; }

  void FillExplorerProps();
  Routine ReadList(bool letsGo);
  Routine LoadLocalList();
  Routine FirstSessionWait();
  Routine DownloadList(GameMode gameMode);
  Routine OnListDownloadEnded(DownloadInfo download);
  Routine AdoptForAdmin(DownloadInfo download, Callback callbackAdmin);
  Routine ListDownloaded(LevelList list);
  Routine SetLastModifiedTimeAdmin();
  Routine WaitAndOverrideExplorerList();

  void FixLevelLists();
  void RegulateLevels() const;
  void SetLevelListName() const;
  const LevelList& ListOf(ListMode listMode) const;

  LevelList builtInList;
  std::string binaryLastModifiedTime;
  LevelList regularLevelList;
  LevelList explorerLevelList;
  /// The built-in list stands in for a local file that cannot be read, and may be shorter than the player has got.
  bool isStandInList = false;
  /// The list on the device has been read, and the lists are made from it.
  bool isStoredListRead = false;
  /// With a `levelCount` below 1, the whole list is open.
  LevelTimelineInfo currentTimelineInfo;
  /// The minimum date when no release lay ahead.
  DateTime nextUpdateTime;
  RoutineHandle waitFirstSession;
};

}  // namespace Glimmet::Pexo

/*
 * Holds the regular level list and the explorer list derived from it, and finds levels by their
 * distance from the player's progress. At start, the stored list is read on a worker while a
 * download runs beside it. A valid download is saved; it replaces the list in use if
 * `isRegularLevelListReady` is still false, and otherwise waits for the next start.
 * `isStoredListRead` makes the download wait for the read. Lists read or adopted pass through
 * `FixLevelLists`, which fits them to the timeline and the player's progress.
 */
#include "game/levels/lists/level_list_mechanism.h"

#include <algorithm>
#include <cmath>

#include "engine/base/system/files.h"
#include "engine/routine/tasks.h"
#include "game/core/actions.h"
#include "game/core/clock/timer.h"
#include "game/core/config/game_data.h"
#include "game/core/data/user_data.h"
#include "game/core/system/internet_checker.h"
#include "game/core/system/logger.h"
#include "game/levels/lists/explorer_list.h"
#include "game/levels/lists/release_steps.h"
#include "game/levels/storage/aws_controller.h"
#include "game/ui/manager/ui_manager.h"

namespace Glimmet::Pexo {
namespace {

constexpr char kListName[] = "regularLevelList";
constexpr char kTimerLogName[] = "RegularLevelList";
constexpr char kDownloadProcess[] = "Regular";
constexpr char kNotStored[] = "none";

/// How long the very first start waits for the current list.
constexpr float kOfflineWaitSeconds = 1;
constexpr float kOnlineWaitSeconds = 7;
/// Lets the screens settle before the levels are swapped under them.
constexpr float kLetsGoDelaySeconds = 0.2f;
constexpr int kTestListDifferenceCount = 20;

struct ListName {
  std::string text = "preload_0_";
};

Slot<ListName> levelListName;

std::string LocalListFile() {
  return Strings::LocalPaths::localLevelLists() + kListName + Strings::Extensions::jsonExtension;
}

void LogUnsaved() {
  Logger::LogError("The level list cannot be written to " + LocalListFile(), LogTopic::REGULARLEVELLIST);
}

/// A list can be long, so it is read, checked and written on a worker.
struct ListFile {
  std::optional<LevelList> list;
  bool exists = true;
  // The defaults also stand for a download that brought nothing: no list, and no complaint about
  // saving.
  bool isSaved = true;
};

/// The list on the device; without one there, `builtIn` is written in its place.
Task<ListFile> ReadStoredList(std::string builtIn) {
  return Tasks::Run([file = LocalListFile(), builtIn = std::move(builtIn)] {
    // No list is returned here, so `LoadLocalList` uses the built-in one. `exists` is false to
    // tell this case from an unreadable file.
    if (!Files::Exists(file)) return ListFile{.exists = false, .isSaved = Files::Write(file, builtIn)};
    return ListFile{.list = LevelList::Parse(Files::Read(file).value_or(""))};
  });
}

/// Saves the list for the next start, unless the download brought none.
Task<ListFile> AcceptDownload(const DownloadInfo& download) {
  if (download.result != DownloadResult::Success) return Tasks::Run([] { return ListFile{}; });
  return Tasks::Run([file = LocalListFile(), data = download.data] {
    ListFile accepted{.list = LevelList::Parse(data)};
    // Written only after it has parsed, so a broken download leaves the stored file as it was. The
    // text is saved as it came, without the cuts that `FixLevelLists` makes in memory.
    if (accepted.list) accepted.isSaved = Files::Write(file, data);
    return accepted;
  });
}

/// What a download brought, once it has been checked and saved.
Task<std::optional<LevelList>> CheckDownload(DownloadInfo download) {
  const Task<ListFile> accepting = AcceptDownload(download);
  co_await accepting;
  ListFile& accepted = accepting.Result();
  if (!accepted.isSaved) LogUnsaved();
  if (download.result == DownloadResult::Success && !accepted.list) {
    Logger::LogError("The downloaded level list is not valid, and is ignored.", LogTopic::REGULARLEVELLIST);
  }
  co_return std::move(accepted.list);
}

/// Stores the variant and the stamp of the list that was just downloaded.
Routine RecordListVersion() {
  UserData::DownloadedListVariant.Set(fmt::format("v{}", *GameData::PEXO_regular_level_list_variant));
  const auto stamp =
      AWSController::Instance->GetLastModifiedAsync(LevelListMechanism::GetLevelListAWSPath(GameMode::Regular));
  co_await stamp;
  // Without an answer, the stored stamp stays as it was.
  if (stamp.Result()) UserData::LastModifiedListTime.Set(*stamp.Result());
}

// Counts from the start of the timer in `Init`, not from this call, so waits in a row do not add
// up.
Wait ListTimerReaches(float seconds) {
  return WaitUntil([seconds] { return Timer::Instance->GetElapsedTime(ApplicationTime::RegularLevelList) >= seconds; });
}

// Positions outside the list are expected: the order is -1 for a mode other than Regular, and an
// offset can lead past the end of the regular list.
bool IsEntry(const LevelList& list, int position) {
  return position >= 0 && position < list.Count();
}

}  // namespace

std::string LevelListMechanism::LevelListName() {
  return levelListName->text;
}

// The lists are copied from the member, as the parameter of the same name has been moved from.
// Members are initialised in the order of their declaration, so `builtInList` must be declared
// before `regularLevelList`, and that before `explorerLevelList`.
LevelListMechanism::LevelListMechanism(LevelList builtInList, std::string binaryLastModifiedTime)
    : builtInList(std::move(builtInList)),
      binaryLastModifiedTime(std::move(binaryLastModifiedTime)),
      regularLevelList(this->builtInList),
      explorerLevelList(CreateExplorerLevelList(regularLevelList)) {}

void LevelListMechanism::Init() {
  // Comes before the read, since `FixLevelLists` cuts the list to the level count found here. The
  // timer must run by then too, as the wait of a first session reads it.
  FillExplorerProps();
  Timer::Instance->StartTimer(ApplicationTime::RegularLevelList);
  Timer::LogTimeSpent(LogTimeState::Start, kTimerLogName);
  StartRoutine(ReadList(false));
  StartRoutine(DownloadList(GameMode::Regular));
}

ListMode LevelListMechanism::GetListMode(int addToOrder) const {
  // With 100 regular levels and the player at 99, offset 0 is still Regular and offset 1 is
  // Explorer.
  return UserData::RegularLevel() + addToOrder >= regularLevelList.Count() ? ListMode::Explorer : ListMode::Regular;
}

// The pointer leads into a list that `FixLevelLists` rebuilds, so it must not be kept across a
// change of lists.
LevelInfo* LevelListMechanism::GetLevelInfo(GameMode gameMode, ListMode listMode, int addToOrder) {
  LevelList& list = listMode == ListMode::Explorer ? explorerLevelList : regularLevelList;
  const int position = GetLevelOrder(gameMode, listMode, addToOrder);
  return IsEntry(list, position) ? &list.levels[position] : nullptr;
}

std::string LevelListMechanism::GetLevelID(GameMode gameMode, ListMode listMode, int addToOrder) {
  const LevelInfo* entry = GetLevelInfo(gameMode, listMode, addToOrder);
  return entry ? entry->levelID : std::string();
}

std::string LevelListMechanism::GetCustomLevelID(GameMode gameMode, int levelOrder) const {
  if (gameMode != GameMode::Regular || !IsEntry(regularLevelList, levelOrder)) return {};
  return regularLevelList.levels[levelOrder].levelID;
}

const LevelList* LevelListMechanism::GetLevelList(GameMode gameMode, int addToOrder) const {
  return gameMode == GameMode::Regular ? &ListOf(GetListMode(addToOrder)) : nullptr;
}

int LevelListMechanism::GetLevelOrder(GameMode gameMode, ListMode listMode, int addToOrder) const {
  const int order = GetLevelOrderForName(gameMode, listMode, addToOrder);
  return GetModdedLevelOrder(ListOf(listMode), order, listMode == ListMode::Explorer);
}

int LevelListMechanism::GetModdedLevelOrder(const LevelList& list, int order, bool isExplorer) {
  // The explorer list repeats without end: in a list of 200, order 205 is entry 5. The regular
  // order is passed on as it is, and the caller checks its range.
  return isExplorer ? order % list.Count() : order;
}

// Not reduced to the list's length, so in the explorer list it keeps growing from one round to the
// next.
int LevelListMechanism::GetLevelOrderForName(GameMode gameMode, ListMode listMode, int addToOrder) {
  if (gameMode != GameMode::Regular) return -1;
  return (listMode == ListMode::Explorer ? UserData::ExplorerLevel() : UserData::RegularLevel()) + addToOrder;
}

int LevelListMechanism::GetLevelOrderWithId(GameMode gameMode, ListMode listMode, std::string_view levelId) const {
  const std::vector<LevelInfo>& levels = ListOf(listMode).levels;
  // Finds the first match. The explorer list holds a regular level twice, so the result there is
  // its place in the mirrored pass.
  const auto found = std::ranges::find(levels, levelId, &LevelInfo::levelID);
  return gameMode != GameMode::Regular || found == levels.end() ? -1 : static_cast<int>(found - levels.begin());
}

int LevelListMechanism::GetLoopCount(bool isExplorer) const {
  if (!isExplorer && GetListMode(0) == ListMode::Regular) return 0;
  const int loopLength = currentTimelineInfo.levelCount > 0 ? currentTimelineInfo.levelCount : regularLevelList.Count();
  // With a loop of 100 levels, `ExplorerLevel` 99 gives 1 and 100 gives 2.
  const float loops = static_cast<float>(UserData::ExplorerLevel()) / static_cast<float>(loopLength);
  return static_cast<int>(std::floor(loops)) + 1;
}

// Each list has its own offset, because the explorer part starts at the player's explorer
// position. With 100 regular levels, `RegularLevel` 98 and `ExplorerLevel` 0, a count of 4 gives
// regular 98 and 99, then explorer 0 and 1. Positions without an entry are left out, so the result
// can be shorter than `count`.
std::vector<UpcomingLevel> LevelListMechanism::GetUpcomingLevels(int count) {
  std::vector<UpcomingLevel> upcoming;
  int regularOffset = 0;
  int explorerOffset = 0;
  for (int position = 0; position < count; ++position) {
    const ListMode listMode = GetListMode(position);
    const int offset = listMode == ListMode::Explorer ? explorerOffset++ : regularOffset++;
    if (const LevelInfo* entry = GetLevelInfo(GameMode::Regular, listMode, offset)) {
      upcoming.push_back({entry->levelID, listMode, GetLevelOrderForName(GameMode::Regular, listMode, offset)});
    }
  }
  return upcoming;
}

NextUpdateAvailabilityInfo LevelListMechanism::CheckUpdateListTime() const {
  const TimeSpan remaining = GetRemainingTime();
  // An unset `nextUpdateTime` of `MinValue` also leaves no time remaining, so it has to be ruled
  // out separately.
  return {.remainingDays = remaining.Days(),
          .remainingHours = remaining.Hours(),
          .isAvailable = remaining == TimeSpan() && nextUpdateTime != DateTime::MinValue()};
}

TimeSpan LevelListMechanism::GetRemainingTime() const {
  // A date that has passed counts as zero, which `CheckUpdateListTime` compares against.
  return std::max(nextUpdateTime - Timer::GetCurrentTime(), TimeSpan());
}

void LevelListMechanism::ButtonLetsGo() {
  StartRoutine(WaitAndOverrideExplorerList());
}

void LevelListMechanism::SetRegularLevelList(LevelList list) {
  // An empty list is ignored and the present one stays in use.
  if (list.levels.empty()) return;
  regularLevelList = std::move(list);
  isStandInList = false;
  FixLevelLists();
}

void LevelListMechanism::DownloadListForAdmin(Callback callbackAdmin) {
  const auto adopt = [this, callbackAdmin = std::move(callbackAdmin)](const DownloadInfo& download) {
    StartRoutine(AdoptForAdmin(download, callbackAdmin));
  };
  StartRoutine(AWSController::Instance->DownloadFile(GetLevelListAWSPath(GameMode::Regular), false, adopt));
}

// Adopts the list even when another is already in use, unlike `ListDownloaded`. The callback runs
// after the list is in place but does not wait for its version to be recorded; an invalid download
// ends without it. The parameters are values because the routine outlives the call that started
// it.
Routine LevelListMechanism::AdoptForAdmin(DownloadInfo download, Callback callbackAdmin) {
  const Task<std::optional<LevelList>> checking = CheckDownload(download);
  co_await checking;
  if (!checking.Result()) co_return;
  SetRegularLevelList(*std::move(checking.Result()));
  StartRoutine(SetLastModifiedTimeAdmin());
  CallIfSet(callbackAdmin);
}

// The development list goes before the test list, and both before the variant. Variant 3 gives the
// suffix "_v3", and 0 gives none.
std::string LevelListMechanism::GetLevelListAWSPath(GameMode gameMode) {
  std::string name = kListName;
  if (gameMode != GameMode::Regular) {
    name.clear();
  } else if (UserData::UseDevList()) {
    name += "_dev";
  } else if (UserData::UseTestList()) {
    name += "_test";
  } else if (const int variant = *GameData::PEXO_regular_level_list_variant; variant > 0) {
    name += fmt::format("_v{}", variant);
  }
  return Strings::AwsPaths::AWSLevelLists + name + Strings::Extensions::jsonExtension;
}

void LevelListMechanism::FillExplorerProps() {
  // One reading of the clock serves both lookups, so they cannot fall on different sides of a
  // timeline step.
  const DateTime now = Timer::GetCurrentTime();
  currentTimelineInfo = GetCurrentTimelineInfo(*GameData::PEXO_regular_level_timeline, now);
  nextUpdateTime = GetNextFutureDate(*GameData::PEXO_regular_level_timeline, now);
}

Routine LevelListMechanism::ReadList(bool letsGo) {
  // Lowered again for a repeated read, so that a download ending meanwhile waits for it.
  isStoredListRead = false;
  // Both values go into the list's name, so they are filled in before `FixLevelLists` builds it.
  if (UserData::LastModifiedListTime() == kNotStored) UserData::LastModifiedListTime.Set(binaryLastModifiedTime);
  if (UserData::DownloadedListVariant() == kNotStored) UserData::DownloadedListVariant.Set("v0");
  co_await LoadLocalList();
  FixLevelLists();
  isStoredListRead = true;
  // On a first session the list is not ready yet: `FirstSessionWait` leaves the download some time
  // to replace it. A read started by `ButtonLetsGo` skips that wait.
  if (UserData::SessionCountAllVersions() <= 1 && !letsGo) {
    waitFirstSession = StartRoutine(FirstSessionWait());
    co_return;
  }
  isRegularLevelListReady = true;
  // A saved level is reset when the list now has a different level at the player's position.
  if (UserData::LastPlayedLevelID() != GetLevelID(GameMode::Regular, GetListMode(0), 0)) {
    UserData::RegularResetSavedLevel();
  }
}

Routine LevelListMechanism::LoadLocalList() {
  const Task<ListFile> reading = ReadStoredList(builtInList.ToDocument());
  co_await reading;
  ListFile& stored = reading.Result();
  if (!stored.isSaved) LogUnsaved();
  // An unreadable file stays until a download replaces it, so that later runs also know not to trust the length.
  isStandInList = stored.exists && !stored.list;
  if (isStandInList) {
    Logger::LogError("The stored level list is unreadable: the built-in one is used.", LogTopic::REGULARLEVELLIST);
  }
  regularLevelList = std::move(stored.list).value_or(builtInList);
}

Routine LevelListMechanism::FirstSessionWait() {
  co_await ListTimerReaches(kOfflineWaitSeconds);
  // The online limit is 7 seconds from the start of the timer, not 7 on top of the first second.
  if (InternetChecker::Instance->isConnected) co_await ListTimerReaches(kOnlineWaitSeconds);
  FixLevelLists();
  isRegularLevelListReady = true;
}

Routine LevelListMechanism::DownloadList(GameMode gameMode) {
  Actions::OnProcessStarted.Raise(kDownloadProcess);
  StartRoutine(AWSController::Instance->DownloadFile(
      GetLevelListAWSPath(gameMode), false,
      [this](const DownloadInfo& download) { StartRoutine(OnListDownloadEnded(download)); }));
  // The flag may be raised by the stored list, the end of the first wait or the download itself.
  // The wait is then stopped before the timer goes, because its condition reads that timer.
  co_await WaitUntil([this] { return isRegularLevelListReady; });
  waitFirstSession.Stop();
  Timer::Instance->RemoveTimer(ApplicationTime::RegularLevelList);
  Timer::LogTimeSpent(LogTimeState::End, kTimerLogName);
}

Routine LevelListMechanism::OnListDownloadEnded(DownloadInfo download) {
  // Taken before the waits below, so that the average covers the download and not the reading or
  // checking.
  const float downloadTime = Timer::GetMultipleTime(kDownloadProcess);
  // Whether it comes in time is weighed against the list that the device held; and on a first start the built-in
  // list is written in place of the file, which the download must not overtake.
  co_await WaitUntil([this] { return isStoredListRead; });
  const Task<std::optional<LevelList>> checking = CheckDownload(download);
  co_await checking;
  if (checking.Result()) {
    UserData::DownloadLevelListTimeAvg.AddSample(downloadTime);
    StartRoutine(ListDownloaded(*std::move(checking.Result())));
  }
  // Also raised after a failed or invalid download, so the process does not stay open.
  Actions::OnProcessFinished.Raise(kDownloadProcess);
}

Routine LevelListMechanism::ListDownloaded(LevelList list) {
  // Decides whether the list is used in this run. A late one has already been saved by
  // `CheckDownload`, and its version is still recorded for the next start.
  const bool isInTime = !isRegularLevelListReady;
  const RoutineHandle recording = StartRoutine(RecordListVersion());
  if (!isInTime) co_return;
  SetRegularLevelList(std::move(list));
  isRegularLevelListReady = true;
  // `SetRegularLevelList` built the name with the earlier stamp, so it is built again once the new
  // one has been stored.
  co_await recording;
  SetLevelListName();
}

Routine LevelListMechanism::SetLastModifiedTimeAdmin() {
  co_await RecordListVersion();
  SetLevelListName();
}

// The timeline is looked up again before the list is read, so that newly opened levels count. The
// list must come from the file, because the copy in memory may have been cut to the earlier count.
// The event comes last and makes `LevelLoadMechanism` drop the bundles of the old list.
Routine LevelListMechanism::WaitAndOverrideExplorerList() {
  UserData::RegularResetSavedLevel();
  UIManager::Instance->RefreshTheGame();
  co_await WaitSeconds(kLetsGoDelaySeconds);
  FillExplorerProps();
  co_await NextFrame();
  co_await ReadList(true);
  Actions::OnLevelOverriden.Raise();
}

// The order matters: the cut sets the length that `RegulateLevels`, the name and the explorer list
// depend on. With 80 levels open, a list of 100 keeps its first 80; a count of 0 leaves it whole.
// The test list is not cut.
void LevelListMechanism::FixLevelLists() {
  const int openCount = currentTimelineInfo.levelCount;
  if (UserData::UseTestList()) {
    for (LevelInfo& entry : regularLevelList.levels) entry.differenceCount = kTestListDifferenceCount;
  } else if (openCount > 0 && openCount < regularLevelList.Count()) {
    regularLevelList.levels.resize(openCount);
  }
  if (!isStandInList) RegulateLevels();
  SetLevelListName();
  explorerLevelList = CreateExplorerLevelList(regularLevelList);
}

void LevelListMechanism::RegulateLevels() const {
  // Progress beyond the end moves to the explorer list: at level 105 of 100, `RegularLevel`
  // becomes 100 and `ExplorerLevel` grows by 5. At exactly 100 nothing moves, as `GetListMode`
  // already answers Explorer.
  const int surplus = UserData::RegularLevel() - regularLevelList.Count();
  if (surplus <= 0) return;
  UserData::RegularLevel.Set(regularLevelList.Count());
  UserData::ExplorerLevel.Add(surplus);
}

// Must run again after a change to the count, the variant or the stamp, since the text is a
// snapshot of them.
void LevelListMechanism::SetLevelListName() const {
  const int count = regularLevelList.Count();
  if (UserData::UseDevList()) {
    levelListName->text = fmt::format("devList_{}_", count);
  } else if (UserData::UseTestList()) {
    levelListName->text = fmt::format("testList_{}_", count);
  } else {
    levelListName->text =
        fmt::format("{}_{}_{}", UserData::DownloadedListVariant(), count, UserData::LastModifiedListTime());
  }
}

const LevelList& LevelListMechanism::ListOf(ListMode listMode) const {
  return listMode == ListMode::Explorer ? explorerLevelList : regularLevelList;
}

}  // namespace Glimmet::Pexo

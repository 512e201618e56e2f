/*
 * Builds upcoming levels ahead of play and keeps them by name until they are played and replaced.
 * A missing level leads to a list of names to check, from there to a queued task that copies the
 * bundle into both windows of a frame, and then to events that tell of it. Built levels wait in
 * loadedLevelsParent, out of sight; the play button moves one under activeLevelParent and removes
 * the one before. The name carries the id, modes and order, and the other steps read them back
 * from it.
 */
#include "game/levels/building/level_create_mechanism.h"

#include <algorithm>

#include "engine/base/strings/text_util.h"
#include "engine/host/heap.h"
#include "game/core/actions.h"
#include "game/core/data/user_data.h"
#include "game/core/system/internet_checker.h"
#include "game/core/system/logger.h"
#include "game/core/system/utility.h"
#include "game/levels/building/difference_choice.h"
#include "game/levels/bundles/level_asset_bundle_mechanism.h"
#include "game/levels/lists/level_list_mechanism.h"

namespace Glimmet::Pexo {
namespace {

/// The current level and the next.
constexpr int kBuiltLevelCount = 2;
/// No camera looks there, and no tap lands there.
constexpr Vec3 kWaitingPlace{0, -5000, 0};

// In the order in which GetLevelObjectName writes the parts, since the value is used as an index
// into the split name.
enum class NamePart { LevelID, GameMode, ListMode, Order };

std::string PartOf(std::string_view levelName, NamePart part) {
  // An id must not contain an underscore itself, or the parts after it would shift by one.
  return Split(levelName, '_').at(static_cast<size_t>(part));
}

LevelListMechanism& Lists() {
  return *LevelListMechanism::Instance;
}

}  // namespace

std::string LevelCreateMechanism::GetLevelObjectName(std::string_view levelID, GameMode gameMode, ListMode listMode,
                                                     int levelOrder) {
  return fmt::format("{}_{}_{}_{}", levelID, gameMode, listMode, levelOrder);
}

std::string LevelCreateMechanism::GetLevelIDFromLevelObjectName(std::string_view levelName) {
  return PartOf(levelName, NamePart::LevelID);
}

GameMode LevelCreateMechanism::GetGameModeFromLevelObjectName(std::string_view levelName) {
  // `value` throws when the text names no mode, so only names made by GetLevelObjectName belong
  // here.
  return ParseEnum<GameMode>(PartOf(levelName, NamePart::GameMode)).value();
}

ListMode LevelCreateMechanism::GetListModeFromLevelObjectName(std::string_view levelName) {
  return ParseEnum<ListMode>(PartOf(levelName, NamePart::ListMode)).value();
}

std::string LevelCreateMechanism::GetLevelOrderFromLevelObjectName(std::string_view levelName) {
  return PartOf(levelName, NamePart::Order);
}

std::string LevelCreateMechanism::GetLevelName(GameMode gameMode, int addToOrder) {
  const ListMode listMode = Lists().GetListMode(addToOrder);
  return GetLevelObjectName(Lists().GetLevelID(gameMode, listMode, addToOrder), gameMode, listMode,
                            LevelListMechanism::GetLevelOrderForName(gameMode, listMode, addToOrder));
}

bool LevelCreateMechanism::GetCurrentLevelExistence(GameMode gameMode) {
  return Utility::IsLevelBundleExist(Lists().GetLevelID(gameMode, Lists().GetListMode(0), 0));
}

LevelStatus LevelCreateMechanism::GetCurrentLevelStatus(GameMode gameMode) const {
  if (current.contains(GetLevelName(gameMode, 0))) return LevelStatus::Ready;
  return InternetChecker::Instance->isConnected ? LevelStatus::Loading : LevelStatus::NeedsInternet;
}

bool LevelCreateMechanism::IsRequiredLevelsChecked() const {
  const auto isSettled = [this](const std::string& levelName) {
    // A level without a bundle counts as settled too, since there is nothing yet to build it from
    // and waiting for it would not end. Before the check list is filled, the count is 0 and the
    // answer is false.
    return current.contains(levelName) || !Utility::IsLevelBundleExist(GetLevelIDFromLevelObjectName(levelName));
  };
  return std::ranges::count_if(check.Names(), isSettled) >= kBuiltLevelCount;
}

Ref<Node> LevelCreateMechanism::GetActiveLevelObject() const {
  const auto found = current.find(GetLevelName(GameMode::Regular, 0));
  return found == current.end() ? nullptr : found->second;
}

Ref<BasePrefabHolder> LevelCreateMechanism::GetLevelWithDifferenceInfoList(const std::string& levelName) const {
  if (const auto found = current.find(levelName); found != current.end()) return found->second->Get<BasePrefabHolder>();
  Logger::LogError("Level is not loaded yet or deleted already!: " + levelName, LogTopic::INFO);
  return nullptr;
}

void LevelCreateMechanism::Control(int addToOrder, GameMode gameMode) {
  if (!current.contains(GetLevelName(gameMode, addToOrder))) OnLevelCreateRequired();
}

void LevelCreateMechanism::OnLevelOverriden() {
  StopAllRoutines();
  OnRefreshLevelsForAdmin();
}

void LevelCreateMechanism::OnEnable() {
  Subscribe<&LevelCreateMechanism::OnBundleOpened>(Actions::OnBundleOpened);
  Subscribe<&LevelCreateMechanism::PlaceLevelToActiveParent>(Actions::OnPlayButtonClicked);
  Subscribe<&LevelCreateMechanism::OnRefreshLevelsForAdmin>(Actions::OnRefreshLevelsForAdmin);
}

void LevelCreateMechanism::OnLevelCreateRequired() {
  // The names are made anew because they depend on where the player is in the lists.
  check.ClearList();
  FillCheck();
  for (const std::string& levelName : check.Names()) CreateLevelIfNecessary(levelName);
}

void LevelCreateMechanism::FillCheck() {
  for (const UpcomingLevel& level : Lists().GetUpcomingLevels(kBuiltLevelCount)) {
    check.AddToList(GetLevelObjectName(level.levelID, GameMode::Regular, level.listMode, level.order));
  }
}

void LevelCreateMechanism::CreateLevelIfNecessary(const std::string& levelName) {
  if (current.contains(levelName)) return;
  const Ref<Node> bundleObj = LevelAssetBundleMechanism::Instance->GetLevel(GetLevelIDFromLevelObjectName(levelName));
  if (!bundleObj) return;
  // The name is captured by value, as the list it comes from may be cleared before the task runs.
  tasks.Enqueue([this, levelName, bundleObj] {
    // Asked again when the task runs: the bundle's node may be gone by then, or a task queued
    // earlier for the same name may have built the level.
    if (bundleObj && !current.contains(levelName)) CreateLevel(levelName, *bundleObj);
  });
}

void LevelCreateMechanism::CreateLevel(const std::string& levelName, const Node& bundleObj) {
  const GameMode gameMode = GetGameModeFromLevelObjectName(levelName);
  const ListMode listMode = GetListModeFromLevelObjectName(levelName);
  const int order = std::stoi(GetLevelOrderFromLevelObjectName(levelName));
  // The name holds an absolute order, whereas GetLevelInfo wants the distance from the current
  // level. With the current level at 7, a level named 8 asks for 1.
  LevelInfo* entry =
      Lists().GetLevelInfo(gameMode, listMode, order - LevelListMechanism::GetLevelOrderForName(gameMode, listMode, 0));
  if (!entry) return;

  Node& built = levelBasePrefab->Copy(loadedLevelsParent);
  built.SetName(levelName);
  BasePrefabHolder& holder = built.Require<BasePrefabHolder>();
  // The same source is copied twice, and each copy becomes the child of its own window, whose mask
  // and place it then shares.
  Level& original = bundleObj.Copy(holder.originalMask).Require<Level>();
  Level& alternative = bundleObj.Copy(holder.alternativeMask).Require<Level>();

  // Both go by the loop that the player is in, also for a level that will open the next one. Play shows the patches
  // on the side that the entry's mirroring asks for once it sets the level up.
  entry->indexes = FindIndexes(static_cast<int>(original.differences.size()), entry->differenceCount,
                               listMode == ListMode::Explorer ? Lists().GetLoopCount(true) : 0);
  // Odd loops show the patches on the alternative copy and even ones on the original.
  const bool isOddLoop = Lists().GetLoopCount(false) % 2 != 0;
  auto [onOriginal, onAlternative] = PlaceDifferences(original, alternative, entry->indexes, isOddLoop);
  holder.Fill(original, alternative, std::move(onOriginal), std::move(onAlternative));

  // Entered before the events are raised, so that a listener can already look the level up by its
  // name.
  current[levelName] = built;
  Actions::OnLevelLoaded.Raise();
  AnnounceBuiltLevels();
  // Opening and copying the bundle left small pieces all over the heap, which no frame of play takes again.
  GiveBackFreeMemory();
}

// Raises for whichever of the current and the next level stand, not just for the one built last,
// so the same level can be announced more than once.
void LevelCreateMechanism::AnnounceBuiltLevels() const {
  if (const std::string name = GetLevelName(GameMode::Regular, 0); current.contains(name)) {
    Actions::OnRegularCurrentLevelLoaded.Raise(name);
  }
  if (const std::string name = GetLevelName(GameMode::Regular, 1); current.contains(name)) {
    Actions::OnRegularNextLevelLoaded.Raise(name);
  }
}

void LevelCreateMechanism::PlaceLevelToActiveParent(GameMode gameMode) {
  const std::string levelName = GetLevelName(gameMode, 0);
  for (const Ref<Node>& played : activeLevelParent->Children()) {
    // A level that is played again stays where it is.
    if (played->Name() == levelName) continue;
    check.RemoveFromList(played->Name());
    // Only noted here and destroyed in RemoveLevels, as destroying it now would change the
    // children that this loop runs over.
    toBeDeleted.AddToList(played->Name());
  }
  TutorialCase();
  // Has to come before the new level is moved. RemoveLevels looks among the waiting levels for one
  // that uses the same bundle, and the new one would no longer be found there.
  RemoveLevels();

  // `at` throws if the level is not built, so the play button must not get this far before the
  // status is Ready.
  Node& level = *current.at(levelName);
  const bool isMirrored = Lists().GetLevelInfo(gameMode, GetListModeFromLevelObjectName(levelName), 0)->reverseImage;
  level.SetActive(true);
  level.SetParent(activeLevelParent, Keep::Local);
  // Under the new parent, the middle of the frame goes to the parent's own place.
  level.SetLocalPosition(Vec3(0));
  // A negative x scale mirrors both copies together, so they still match each other.
  level.SetLocalScale({isMirrored ? -1 : 1, 1, 1});
}

void LevelCreateMechanism::TutorialCase() {
  // On the second regular level, the first may still be waiting among the built ones without
  // having been placed, and the loop over the played levels does not reach it there.
  if (UserData::RegularLevel() != 1) return;
  const std::string levelID = Lists().GetCustomLevelID(GameMode::Regular, 0);
  const std::string levelName = GetLevelObjectName(levelID, GameMode::Regular, ListMode::Regular, 0);
  if (!loadedLevelsParent->Find(levelName)) return;
  check.RemoveFromList(levelName);
  DestroyLevelGameObject(levelName);
  Actions::OnAssetBundleDeleteRequired.Raise(levelID);
}

void LevelCreateMechanism::RemoveLevels() {
  for (const std::string& levelName : toBeDeleted.Names()) {
    // Destroyed before the search below, so that it is not itself counted as a level that needs
    // the bundle.
    DestroyLevelGameObject(levelName);
    const std::string levelID = GetLevelIDFromLevelObjectName(levelName);
    // Compared whole: a short id can stand inside another level's name, such as "Regul" in every one of them.
    const auto needsBundle = [&](const Ref<Node>& waiting) {
      return GetLevelIDFromLevelObjectName(waiting->Name()) == levelID;
    };
    // Two names can share an id, for instance when a picture is in two lists. The bundle is given
    // up only when no waiting level has that id.
    if (std::ranges::none_of(loadedLevelsParent->Children(), needsBundle)) {
      Actions::OnAssetBundleDeleteRequired.Raise(levelID);
    }
  }
  toBeDeleted.ClearList();
}

void LevelCreateMechanism::DestroyLevelGameObject(const std::string& levelName) {
  // Takes the entry out of the map and destroys its node together, so the map keeps no name of a
  // destroyed level. An unknown name does nothing.
  if (const auto built = current.extract(levelName)) built.mapped()->DestroyNow();
}

void LevelCreateMechanism::OnRefreshLevelsForAdmin() {
  // The map is emptied before the first node is destroyed, so that a lookup made meanwhile finds
  // no level that is about to go.
  for (const auto& [levelName, built] : std::exchange(current, {})) built->DestroyNow();
  // Builds still in the queue are dropped as well, or they would bring back levels chosen before
  // the refresh.
  tasks.Clear();
  check.ClearList();
  toBeDeleted.ClearList();
}

LevelCreateMechanism& AddLevelBuilder() {
  Node& root = Node::Create("Levels");
  LevelCreateMechanism& builder = root.Add<LevelCreateMechanism>();
  builder.levelBasePrefab = CreateLevelBasePrefab();
  builder.loadedLevelsParent = root.AddChild("LoadedLevels");
  // Levels built under this parent take over its place, far from the one that is played, until
  // they are moved.
  builder.loadedLevelsParent->SetLocalPosition(kWaitingPlace);
  builder.activeLevelParent = root.AddChild("ActiveLevel");
  return builder;
}

}  // namespace Glimmet::Pexo

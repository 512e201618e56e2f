/*
 * Prepares the played level and keeps its state: finds, lives, hint and curtain. InitializeLevel
 * must run first, since it sets activeLevel, on which the lookups depend, and resets the
 * differences. SetupLevel then either starts with full lives or replays the saved finds in a
 * routine, and calls back when done. Both ask IsNewLevel, so the saved progress must not change
 * between them.
 */
#include "game/core/play/gameplay_manager.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "game/core/config/game_data.h"
#include "game/core/data/user_data.h"
#include "game/core/hud/answers.h"
#include "game/core/play/answer_circle.h"
#include "game/core/play/difference_looks.h"
#include "game/core/system/utility.h"
#include "game/core/touch/click_handler.h"
#include "game/core/touch/drag_handler.h"
#include "game/core/touch/zoom_handler.h"
#include "game/core/tutorial/tutorial_manager.h"
#include "game/levels/building/level_create_mechanism.h"
#include "game/levels/lists/level_list_mechanism.h"
#include "game/ui/manager/ui_manager.h"

namespace Glimmet::Pexo {
namespace {

// The replay waits after every find, the last included: four saved finds take 0.3 seconds.
constexpr float kReplayInterval = 0.075f;

}  // namespace

// The manager looks up the zoom handler on its own node, so they have to share one.
GameplayManager& GameplayManager::Build() {
  Node& node = Node::Create("GameplayManager");
  node.Add<DragHandler>();
  node.Add<ZoomHandler>();
  node.Add<ClickHandler>();
  return node.Add<GameplayManager>();
}

void GameplayManager::OnCreate() {
  Instance = this;
  maxHealth = *GameData::PEXO_health;
}

void GameplayManager::InitializeLevel() {
  circlesActive = true;
  // Has to come before SetHint and ResetLevel, so that nothing below works on the previous level's
  // differences.
  activeLevel = GetActiveLevelObject()->Require<BasePrefabHolder>();
  foundIndexes.clear();
  SetHint(nullptr);
  lastFoundTime = static_cast<float>(Time::Elapsed());
  LevelListMechanism& lists = *LevelListMechanism::Instance;
  UserData::LastPlayedLevelID.Set(lists.GetLevelID(GameMode::Regular, lists.GetListMode(0), 0));
  ResetLevel();
  GetZoomHandler().ResetLevel(GetLevel(true).GetNode(), GetLevel(false).GetNode());
  TutorialManager::Instance->OnLevelInitializeStart();
}

void GameplayManager::ResetLevel() {
  LevelListMechanism& lists = *LevelListMechanism::Instance;
  const LevelInfo* info = lists.GetLevelInfo(GameMode::Regular, lists.GetListMode(0), 0);
  // The patch is shown on one copy and hidden on the other, which is what makes them differ.
  // Without level info it goes on the original; with reverseImage set, on the alternative.
  const bool patchesOnOriginal = !info || !info->reverseImage;
  for (const bool isOriginal : {true, false}) {
    for (const auto& difference : GetDifferences(isOriginal)) ResetLook(*difference, isOriginal == patchesOnOriginal);
  }
  // Where finds erase the difference, the saved ones are applied at once and without animation.
  // foundIndexes stays empty here, because the replay fills it. In the other versions the replay
  // also draws the rings.
  if (FindsEraseTheDifference() && !IsNewLevel()) {
    for (const auto& find : UserData::RegularSavedLevelData()) ShowCircleWithOrder(find.index, find.isOriginal, true);
  }
}

// Saved progress that no play can leave behind, such as a difference found twice or fewer mistakes than none, comes
// from a damaged store; continuing from it would count a find twice or give more lives than a level has.
bool GameplayManager::IsNewLevel() const {
  // One copy serves all the checks below, so they judge the same list.
  const std::vector<DifferenceSaveData> saved = UserData::RegularSavedLevelData();
  const auto isForeign = [this](const DifferenceSaveData& find) { return !GetDifference(find.index, true); };
  const auto isRepeated = [&saved](const DifferenceSaveData& find) {
    return std::ranges::count(saved, find.index, &DifferenceSaveData::index) > 1;
  };
  const int mistakes = UserData::RegularMistakeCount();
  // Progress counts only when the level is neither lost nor complete: with three lives and five
  // differences, that means zero to two mistakes and one to four finds. Tutorial levels start
  // afresh whatever was saved.
  return saved.empty() || std::ranges::any_of(saved, isForeign) || std::ranges::any_of(saved, isRepeated) ||
         TutorialManager::IsTutorialLevel() || mistakes < 0 || mistakes >= maxHealth ||
         std::ssize(saved) >= GetDifferenceCount();
}

void GameplayManager::SetupLevel(Callback callback) {
  isContinue = !IsNewLevel();
  if (isContinue) {
    // At least 1, since IsNewLevel rejects a mistake count that reaches maxHealth.
    currentHealth = maxHealth - UserData::RegularMistakeCount();
    StartRoutine(OpenAnswersRegular(std::move(callback)));
  } else {
    // Cleared so that the next find is not appended to rejected progress.
    UserData::RegularResetSavedLevel();
    RefreshHealth();
    CallIfSet(callback);
  }
}

// The callback is taken by value because the routine goes on after SetupLevel has returned.
Routine GameplayManager::OpenAnswersRegular(Callback callback) {
  auto& answers = UIManager::Instance->GetUIElementGameObjectFromCanvas(CanvasName::TopArea, UIElementName::Answers)
                      .Require<Answers>();
  for (const DifferenceSaveData& find : UserData::RegularSavedLevelData()) {
    // In the erasing versions ResetLevel has already given these finds their look, and a second
    // call would flip the patch back.
    if (!FindsEraseTheDifference()) ShowCircleWithOrder(find.index, find.isOriginal, false);
    // Added directly and not through FindDifference, which would save and report the find a second
    // time. It precedes the next line, where the count less one is the answer's slot: 0 for the
    // first find.
    foundIndexes.push_back(find.index);
    answers.FindAnswer(GetFoundDiffCount() - 1, {});
    co_await WaitSeconds(kReplayInterval);
  }
  CallIfSet(callback);
}

void GameplayManager::RefreshHealth() {
  UserData::RegularMistakeCount.Set(0);
  currentHealth = maxHealth;
}

void GameplayManager::HideActiveLevel() {
  if (!isLevelShown || isHidePending) return;
  // The level stays active until the panel has opened, so it does not disappear in plain view.
  // Further calls return early until then.
  isHidePending = true;
  TutorialManager::Instance->CloseHands();
  UIManager::Instance->OpenPanel(PanelName::Transition, [this] {
    // ShowActiveLevel may have cleared the flag in the meantime; the level then has to stay.
    if (!std::exchange(isHidePending, false)) return;
    if (activeLevel) activeLevel->GetNode().SetActive(false);
    isLevelShown = false;
  });
}

void GameplayManager::ShowActiveLevel() {
  // During a pending hide isLevelShown is still true, so that flag alone would return early and
  // leave the curtain over the level.
  const bool cancelsHide = std::exchange(isHidePending, false);
  if (isLevelShown && !cancelsHide) return;
  UIManager::Instance->ClosePanel(PanelName::Transition);
  activeLevel->GetNode().SetActive(true);
  isLevelShown = true;
}

void GameplayManager::SmoothZoomOut(Callback callback) {
  GetZoomHandler().SmoothZoomOut(std::move(callback));
}

bool GameplayManager::IsZoomed() const {
  return GetZoomHandler().IsZoomed(ZoomHandler::kSlightZoom);
}

void GameplayManager::ToggleCircles(bool forced) {
  circlesActive = forced || !circlesActive;
  for (const bool isOriginal : {true, false}) {
    for (const auto& circle : GetAllCircles(isOriginal)) {
      // Differences that are not found have no ring, so their entries are empty.
      if (circle) circle->SetActive(circlesActive);
    }
  }
}

Ref<Node> GameplayManager::GetActiveLevelObject() {
  return LevelCreateMechanism::Instance->GetActiveLevelObject();
}

Level& GameplayManager::GetLevel(bool isOriginal) const {
  return isOriginal ? *activeLevel->originalLevel : *activeLevel->alternativeLevel;
}

Node& GameplayManager::GetMask(bool isOriginal) const {
  return *GetLevel(isOriginal).GetNode().Parent();
}

const GameplayManager::Differences& GameplayManager::GetDifferences(bool isOriginal) const {
  return isOriginal ? activeLevel->originalDifferences : activeLevel->alternativeDifferences;
}

Ref<Difference> GameplayManager::GetDifference(int index, bool isOriginal) const {
  for (const auto& difference : GetDifferences(isOriginal)) {
    if (difference->Index() == index) return difference;
  }
  return nullptr;
}

Vec3 GameplayManager::GetCirclePos(const Difference& diffItem, const Level& level) {
  // Without a position of its own, the ring goes where the difference is. A given one is in the
  // level's local space, so converting it takes in the level's current zoom and mirroring.
  if (IsUnset(diffItem.circlePosition)) return diffItem.GetNode().Position();
  return level.GetNode().TransformPoint(Vec3(diffItem.circlePosition, 0));
}

std::vector<Ref<Node>> GameplayManager::GetAllCircles(bool isOriginal) const {
  std::vector<Ref<Node>> circles;
  for (const auto& difference : GetDifferences(isOriginal)) circles.push_back(difference->circle);
  return circles;
}

std::vector<Ref<Node>> GameplayManager::GetColliders(bool original) const {
  std::vector<Ref<Node>> colliders;
  for (const auto& difference : GetDifferences(original)) {
    if (!IsFound(difference->Index())) colliders.push_back(difference->collider);
  }
  return colliders;
}

bool GameplayManager::IsLevelReverse() const {
  // A mirrored level has a negative horizontal scale. The level is checked first, so this can be
  // asked before one is set and gives false.
  return activeLevel && activeLevel->originalLevel && Utility::GetGlobalScale(GetLevel(true).GetNode()).x < 0;
}

bool GameplayManager::IsFound(int index) const {
  return std::ranges::count(foundIndexes, index) > 0;
}

ZoomHandler& GameplayManager::GetZoomHandler() const {
  return GetNode().Require<ZoomHandler>();
}

void GameplayManager::SetHint(Ref<Difference> difference) {
  hintDifference = std::move(difference);
  // The handler's late updates may be paused, and it would then not notice the new hint.
  GetZoomHandler().ResumeLateUpdates();
}

}  // namespace Glimmet::Pexo

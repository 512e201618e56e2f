/*
 * Holds the rules of a tap, and the hints and auto-solve that build on them. OnClick collects the
 * differences near the point: none makes it a miss, otherwise CheckDifference picks the one that
 * counts and FindDifference records it. Misses and finds are saved as they happen, so that
 * SetupLevel can continue the level. The last find or the last lost life ends the level through
 * GameManager's status.
 */
#include <algorithm>
#include <map>

#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/time.h"
#include "game/core/actions.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/haptic_handler.h"
#include "game/core/config/game_data.h"
#include "game/core/data/user_data.h"
#include "game/core/effects/effect_controller.h"
#include "game/core/effects/effect_hint.h"
#include "game/core/hud/health.h"
#include "game/core/play/answer_circle.h"
#include "game/core/play/difference_looks.h"
#include "game/core/play/gameplay_manager.h"
#include "game/core/state/game_manager.h"
#include "game/core/system/strings.h"
#include "game/core/touch/zoom_handler.h"
#include "game/services/analytics/analytics_controller.h"
#include "game/ui/manager/ui_manager.h"

namespace Glimmet::Pexo {
namespace {

constexpr float kRingShakeSeconds = 0.5f;
const ShakeSettings kRingShake{.strength = {0.1f, 0.1f, 0}, .vibrato = 8};

constexpr float kAutoMissChance = 0.1f;
constexpr float kAutoTapSpread = 0.5f;

/// Those whose hit shapes contain the point or, when there are none, lie within the click radius of it.
BasePrefabHolder::Differences DifferencesAt(Vec2 point) {
  const char* layer = point.y < 0 ? Strings::Layers::hitboxAlternative : Strings::Layers::hitboxOriginal;
  BasePrefabHolder::Differences found;
  // The first pass has no radius and takes direct hits; the click radius is tried only when there
  // are none. A tap inside one shape therefore never brings in a neighbour that is merely close.
  for (const float radius : {0.0f, *GameData::PEXO_click_radius}) {
    for (const auto& collider : Physics::OverlapCircle(point, radius, {layer})) {
      // The hit shape is a child of its difference's node. A difference with several shapes here
      // is listed repeatedly, which changes nothing, as one match is used.
      if (const auto difference = collider->GetNode().Parent()->Get<Difference>()) found.push_back(difference);
    }
    if (!found.empty()) break;
  }
  return found;
}

void SortDifferences(BasePrefabHolder::Differences& differences, Vec3 point) {
  // Equal distances keep their order.
  std::multimap<float, Ref<Difference>> byDistance;
  // Moves the list out and leaves it empty to be refilled in order. The distance is to the
  // difference's node, not to the edge of its shape or to its ring.
  for (const auto& difference : std::exchange(differences, {})) {
    byDistance.emplace(glm::distance(point, difference->GetNode().Position()), difference);
  }
  for (const auto& [distance, difference] : byDistance) differences.push_back(difference);
}

bool FlipCoin() {
  return Random::Value() < 0.5f;
}

Vec2 RandomPointIn(Rect area) {
  return {Random::Range(area.x, area.Max().x), Random::Range(area.y, area.Max().y)};
}

}  // namespace

void GameplayManager::OnClick(Vec2 raycastPosition) {
  if (!canClick || !GameManager::IsPlaying()) return;
  Differences candidates = DifferencesAt(raycastPosition);
  if (candidates.empty()) {
    MissClick(raycastPosition);
  } else {
    CheckDifference(std::move(candidates), Vec3(raycastPosition, 0));
  }
}

void GameplayManager::CheckDifference(Differences candidates, Vec3 point) {
  // Remembered now, because CloseHint clears the hint before the find is reported.
  const bool isHintUsed = IsHintActive();
  const bool isOriginal = point.y > 0;
  SortDifferences(candidates, point);
  // The candidates are sorted, so this is the nearest that is not found. With a hint active, it
  // has to be the hinted one, however near the others are.
  const auto match = std::ranges::find_if(candidates, [&](const Ref<Difference>& candidate) {
    return isHintUsed ? candidate->Index() == hintDifference->Index() : !IsFound(candidate->Index());
  });
  if (match == candidates.end()) {
    // Without a hint, no match means that every candidate is already found. The nearest one's ring
    // shakes and no life is lost.
    if (!isHintUsed) VibrateCircleWithOrder(candidates.front()->Index(), isOriginal);
    return;
  }

  const int index = (*match)->Index();
  if (isHintUsed) {
    SmoothZoomOut({});
    CloseHint();
  }
  // Set before FindDifference, which plays its effect at this position.
  lastCirclePos = GetCirclePos(*GetDifference(index, isOriginal), GetLevel(isOriginal));
  FindDifference(index, isHintUsed, isOriginal);
}

// Expects an index that is not found yet: a repeated one would be counted twice and end the level
// early.
void GameplayManager::FindDifference(int index, bool isHintUsed, bool isOriginal) {
  ShowCircleWithOrder(index, isOriginal, false);
  foundIndexes.push_back(index);
  lastFoundTime = static_cast<float>(Time::Elapsed());
  // Counted after the find was added, so the fifth of five is the last. The sound below relies on
  // the new count too.
  const bool isLast = GetFoundDiffCount() == GetDifferenceCount();

  UserData::RegularSavedLevelData.Append({index, isOriginal});
  if (!isLast) Actions::CreateNotifications.Raise(NotificationType::RegularCurrentLevel);
  AnalyticsController::AddFoundDifference(GameMode::Regular, index, isHintUsed);

  AudioManager::Instance->PlayDifferenceSound(GetFoundDiffCount(), GetDifferenceCount());
  HapticHandler::Instance->Vibrate(HapticReason::FindDiff);
  if (isLast) {
    // That sequence plays the last find's effect once it has zoomed out.
    GameManager::Instance->SetGameStatus(GameStatus::LevelSuccess);
  } else {
    EffectController::Instance->PlayEffectTrueAnswer(lastCirclePos, GetFoundDiffCount(), {});
  }
}

void GameplayManager::MissClick(Vec2 point) {
  // At zero lives the level has already failed, so further misses must not lower the count or
  // report the failure again.
  if (IsHintActive() || currentHealth <= 0) return;
  --currentHealth;
  UIManager::Instance->GetUIElementGameObjectFromCanvas(CanvasName::TopArea, UIElementName::Health)
      .Require<Health>()
      .LoseHealthAnimation();
  EffectController::Instance->PlayMissClickEffect(Vec3(point, 0), GetLevel(point.y > 0).GetNode());
  // Saved alongside currentHealth so that the two always add up to maxHealth: after one miss of
  // three lives, 2 are left and 1 is stored, and continuing gives 3 - 1 = 2.
  UserData::RegularMistakeCount.Add(1);
  AnalyticsController::AddMissClick(GameMode::Regular, point);

  if (currentHealth > 0) {
    HapticHandler::Instance->Vibrate(HapticReason::MissClick);
    AudioManager::Instance->PlaySound(SoundName::MissClick);
  } else {
    GameManager::Instance->SetGameStatus(GameStatus::LevelFail);
  }
}

void GameplayManager::ShowCircleWithOrder(int index, bool isOriginal, bool isInitial) const {
  // Both copies get a ring whatever the version, because ShowFoundLook works on both and hides
  // those that should not show. The index has to exist in the level.
  for (const bool copy : {true, false}) ArrangePosAndScale(*GetDifference(index, copy), GetLevel(copy));
  ShowFoundLook(*GetDifference(index, isOriginal), *GetDifference(index, !isOriginal), isInitial);
}

void GameplayManager::ArrangePosAndScale(Difference& diffItem, const Level& level) const {
  // A scale of zero would leave the ring invisible, so the default is written back to the
  // difference.
  if (IsUnset(diffItem.circleScale)) diffItem.circleScale = {1, 1};
  // Being a child of the level, the ring follows its zoom and pan.
  AnswerCircle& circle = AnswerCircle::Build(level.GetNode());
  diffItem.circle = circle.GetNode();
  diffItem.circle->SetPosition(GetCirclePos(diffItem, level));
  circle.StartAnimation(Vec3(diffItem.circleScale, 0));
}

void GameplayManager::VibrateCircleWithOrder(int index, bool isOriginal) const {
  // The ring on this copy may have been hidden when the difference was found on the other one; a
  // tap here brings it out.
  GetDifference(index, isOriginal)->circle->SetActive(true);
  for (const bool copy : {true, false}) {
    const Ref<Node> circle = GetDifference(index, copy)->circle;
    // Finishes a running shake first. Otherwise a quick second tap would take a displaced position
    // as the resting one, and the ring would drift.
    Tween::CompleteAll(circle);
    Tween::ShakePosition(circle, kRingShakeSeconds, kRingShake);
  }
}

Ref<Difference> GameplayManager::FirstUnfound() const {
  for (const auto& difference : GetDifferences(true)) {
    if (!IsFound(difference->Index())) return difference;
  }
  return nullptr;
}

void GameplayManager::ShowHint() {
  const Ref<Difference> unfound = FirstUnfound();
  // With everything found, no event is raised and no hint is counted.
  if (!unfound) return;
  Actions::OnHintStatusChanged.Raise(true);
  SetHint(unfound);
  // The hint points at the original copy, though a tap on either copy fulfils it.
  EffectController::Instance->effectHint->OpenHintEffect(
      GetZoomHandler().HintZoom(GetCirclePos(*unfound, GetLevel(true))));
  UserData::RegularUsedHintCount.Add(1);
}

void GameplayManager::CloseHint() {
  EffectController::Instance->effectHint->CloseHintEffect();
  SetHint(nullptr);
}

void GameplayManager::SetHintIndexForTutorial(int index) {
  // An index that the level does not have gives an empty reference, which clears the hint.
  SetHint(GetDifference(index, true));
}

void GameplayManager::CallFindDifferenceForSkipLevel(bool canBeFail) {
  const Ref<Difference> unfound = FirstUnfound();
  if (!canClick || !unfound) return;
  if (canBeFail && Random::Value() < kAutoMissChance) {
    // A random point on either picture. It may still hit a difference, and then counts as a normal
    // find.
    OnClick(RandomPointIn(GetMask(FlipCoin()).Require<SpriteMask>().Bounds()));
  } else {
    // With the hint set, a tap that strays cannot cost a life.
    SetHint(unfound);
    const bool isOriginal = FlipCoin();
    const Vec2 center = GetCirclePos(*GetDifference(unfound->Index(), isOriginal), GetLevel(isOriginal));
    // A square reaching 0.5 to each side of the ring's centre, so the taps vary and some may fall
    // outside a small shape.
    OnClick(RandomPointIn(Rect::FromCorners(center - kAutoTapSpread, center + kAutoTapSpread)));
  }
  // A tap that strayed leaves the hint set, and it would go on blocking the other differences.
  SetHint(nullptr);
}

}  // namespace Glimmet::Pexo

#include "game/core/effects/effect_controller.h"

#include "engine/tween/tween.h"
#include "game/core/effects/effect_miss_click.h"
#include "game/core/effects/find_flight.h"
#include "game/core/hud/answers.h"
#include "game/core/play/answer_circle.h"
#include "game/core/play/gameplay_manager.h"
#include "game/ui/manager/ui_manager.h"

namespace Glimmet::Pexo {
namespace {

constexpr float kFinalFlightSeconds = 1;
/// Clockwise from the bottom, so that the last lap ends on its way up to the bar.
constexpr Vec2 kFinalWaypoints[] = {{0, -7}, {-5, 0}, {0, 7}, {5, 0}};
/// The comet starts above a ring that vanishes, and starts small where there is no ring.
constexpr float kStartLift = 1.5f;
constexpr float kSmallStartScale = 0.2f;

Tween FlyOrdinary(Node& comet, Vec3 target) {
  const bool loopsFirst = CurrentCircleVersion() == CircleVersion::NoRing;
  std::vector<Vec3> path = FindFlight::OrdinaryPath(comet.Position(), target, loopsFirst);
  const float seconds = FindFlight::OrdinarySeconds(path);
  if (loopsFirst) {
    comet.SetLocalScale(kSmallStartScale);
    Tween::Scale(comet, 1, seconds / 2).Ease(Ease::InSine);
  }
  return Tween::Path(comet, std::move(path), seconds).Ease(Ease::InOutSine);
}

}  // namespace

void EffectController::PlayEffectTrueAnswer(Vec3 startPosition, int currentFoundDifferenceCount, Callback callback) {
  Answers& answers = UIManager::Instance->GetUIElementGameObjectFromCanvas(CanvasName::TopArea, UIElementName::Answers)
                         .Require<Answers>();
  const int slotIndex = currentFoundDifferenceCount - 1;
  const Ref<Node> slot = answers.answerTransforms.at(slotIndex);
  const Vec3 target(Vec2(slot->Position()), 0);
  const float lift = CurrentCircleVersion() == CircleVersion::Vanishing ? kStartLift : 0;
  const Vec3 start(startPosition.x, startPosition.y + lift, 0);

  Node& comet = effectTrueAnswer->Copy(GetNode());
  comet.SetPosition(start);
  comet.SetActive(true);

  const bool isLast = currentFoundDifferenceCount >= GameplayManager::Instance->GetDifferenceCount();
  if (isLast) answers.ColorAllCircles();
  const Tween flight =
      isLast ? Tween::Path(comet, FindFlight::FinalPath(start, target, *finalPathParent), kFinalFlightSeconds)
             : FlyOrdinary(comet, target);
  flight.OnComplete([&comet, &answers, slot, slotIndex, callback = std::move(callback)] {
    FindFlight::Land(comet);
    // A bar that was reset in the meantime counts another visit's finds.
    if (slot) answers.FindAnswer(slotIndex, callback);
  });
}

void EffectController::PlayMissClickEffect(Vec3 position, Node& parent) const {
  Node& mark = effectMissClick->Copy(parent);
  mark.SetPosition(position);
  // It is as large under the finger on a zoomed picture as on a whole one.
  mark.SetLocalScale(1 / parent.WorldScale().y);
  mark.SetActive(true);
}

EffectController& AddEffectController(Node& parent) {
  Node& node = parent.AddChild("Effects");
  EffectController& controller = node.Add<EffectController>();
  controller.effectTrueAnswer = FindFlight::AddTemplate(node);
  controller.effectMissClick = AddMissClickTemplate(node);
  controller.effectHint = AddEffectHint(node);
  controller.finalPathParent = node.AddChild("FinalPath");
  for (const Vec2 point : kFinalWaypoints)
    controller.finalPathParent->AddChild("Waypoint").SetLocalPosition({point, 0});
  return controller;
}

}  // namespace Glimmet::Pexo

#pragma once

#include <span>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/ui/ui_names.h"

namespace Glimmet {
class CanvasGroup;
class RectTransform;
}  // namespace Glimmet

namespace Glimmet::Pexo {

enum class AnimationStyle { Move, Fade, Pop, QuickFade, OnlyMove, QuickMove, None };
enum class TransitionState { Exited, Transition, Entered };

/// How one element of a canvas enters and exits. Its node has a rectangle, and gets a canvas group if it has none.
///
/// Every callback is called exactly once. When an animation is interrupted, its callback is called at that moment and
/// its end state is not applied: the later operation decides.
class UITransition : public Component {
 public:
  static constexpr float kTransitionTime = 0.4f;
  static constexpr Ease kTransitionEase = Ease::InOutCubic;

  explicit UITransition(AnimationStyle animationStyle = AnimationStyle::Move, UIGroup uiGroup = UIGroup::Other)
      : uiGroup(uiGroup), animationStyle(animationStyle) {}

  /// Takes the element's present layout as its home.
  void Init();
  void StartConditions(Vec2 startAnchorMin, Vec2 startAnchorMax, Vec2 startPos, Vec3 startScale, float startAlpha,
                       AnimationStyle startAnimationStyle);
  /// These three move nothing now; they apply from the next enter.
  void StartConditions(Vec2 startPos);
  void StartConditions(AnimationStyle startAnimationStyle) { animationStyle = startAnimationStyle; }
  void StartConditions(float startAlpha) { originalAlpha = startAlpha; }

  /// If it is among `exceptions`, the element stays out: invisible, and catching no touches.
  void Enter(float durationMultiplier = 1, std::span<const Ref<UITransition>> exceptions = {}, Callback callback = {});
  void Exit(Callback callback = {});
  void EnterInstant();
  /// Stops the running animation, and any other tween of the element's node or group.
  void KillTween();

  TransitionState GetState() const { return transitionState; }
  /// The anchored position at which the element rests once it has entered.
  Vec2 HomePosition() const { return resolvedPos; }
  /// The quarter of the screen in which the element lies, or `Center`.
  Direction GetTransitionDirection() const;

 private:
  void OnAttach() override;

  void RecordExitedPos();
  void Prepare();
  void SetTransitionDirection();
  Direction SideOfScreen(float lowerShare, float upperShare) const;
  Vec2 GetMirrorPos() const;
  void Reset() const;
  void Play(const Tween& next, Callback finish, Callback callback);
  Tween EnterAnimation(float multiplier);
  Tween ExitAnimation();
  Tween MoveTo(Vec2 position, float seconds) const;
  Tween ScaleTo(Vec3 scale, float seconds) const;
  Tween FadeTo(float alpha, float seconds) const;
  void AfterEnter();
  void AfterExit();

  UIGroup uiGroup;
  AnimationStyle animationStyle;
  TransitionState transitionState = TransitionState::Exited;
  Direction transitionDirection = Direction::Center;
  /// Anchored positions: as laid out, at rest on this screen, and while out.
  Vec2 originalPos{0};
  Vec2 resolvedPos{0};
  Vec2 exitedPos{0};
  float originalAlpha = 1;
  Vec3 originalScale{1};
  Ref<RectTransform> rectTransform;
  Ref<CanvasGroup> canvasGroup;
  Tween animation;
};

}  // namespace Glimmet::Pexo

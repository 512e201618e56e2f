/*
 * Moves, scales and fades one element between its home and its place outside. `Init` has to run
 * first, since it fetches the rectangle and the group and records the home layout. `Enter` works
 * out the place outside, puts the element there unseen and animates it home; `Exit` animates it
 * back to the place recorded by the latest enter. Both go through `Play`, which marks the element
 * as moving and replaces the running animation, and the end state is set only on completion.
 */
#include "game/ui/base/ui_transition.h"

#include <algorithm>
#include <optional>

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/system/logger.h"
#include "game/ui/base/screen_resolver.h"
#include "game/ui/base/ui_button.h"
#include "game/ui/base/ui_element.h"

namespace Glimmet::Pexo {
namespace {

constexpr float kPopScale = 0.25f;
constexpr float kPopFadeSeconds = 0.28f;
constexpr float kQuickFadeStartAlpha = 0.5f;
constexpr float kOnlyMoveFactor = 2.25f;
constexpr float kQuickFactor = 0.75f;
constexpr Ease kDefaultEase = Ease::OutQuad;

bool IsNear(float anchor, float value) {
  return std::abs(anchor - value) < 0.01f;
}

/// Mirrors one coordinate across the screen's upper or lower edge on that axis. `nearAnchor` is the anchor on the side
/// of that edge, and lengths are in canvas units. Gives nothing for anchors neither at an edge nor in the middle.
std::optional<float> Mirror(float position, float screen, float nearAnchor, float farAnchor, bool acrossUpperEdge) {
  if (IsNear(nearAnchor, 0)) return acrossUpperEdge ? screen - position : -position;
  // Measured from the middle, the edge is half a screen away. On a screen 1080 wide, position 400
  // lies 140 inside the edge at 540, and 1080 - 400 = 680 lies 140 beyond it. Towards the lower
  // edge, -400 gives -680.
  if (IsNear(nearAnchor, 0.5f) || IsNear(farAnchor, 0.5f)) return (acrossUpperEdge ? screen : -screen) - position;
  if (IsNear(nearAnchor, 1)) return acrossUpperEdge ? -position : screen - position;
  return std::nullopt;
}

}  // namespace

void UITransition::OnAttach() {
  GetNode().GetOrAdd<CanvasGroup>();
}

// The group's alpha at this moment becomes the one that later enters fade to, so the element must
// have its resting look when this is called.
void UITransition::Init() {
  rectTransform = RectOf(*this);
  canvasGroup = GetNode().Require<CanvasGroup>();
  StartConditions(rectTransform->AnchorMin(), rectTransform->AnchorMax(), rectTransform->AnchoredPosition(),
                  GetNode().LocalScale(), canvasGroup->Alpha(), animationStyle);
}

void UITransition::StartConditions(Vec2 startAnchorMin, Vec2 startAnchorMax, Vec2 startPos, Vec3 startScale,
                                   float startAlpha, AnimationStyle startAnimationStyle) {
  rectTransform->SetAnchorMin(startAnchorMin);
  rectTransform->SetAnchorMax(startAnchorMax);
  rectTransform->SetAnchoredPosition(startPos);
  GetNode().SetLocalScale(startScale);
  originalScale = startScale;
  // The argument's type picks the overload: position, alpha, then style. The alpha is only
  // recorded, while the layout and scale above are applied at once.
  StartConditions(rectTransform->AnchoredPosition());
  StartConditions(startAlpha);
  StartConditions(startAnimationStyle);
}

void UITransition::StartConditions(Vec2 startPos) {
  originalPos = startPos;
  resolvedPos = originalPos + ScreenResolver::Instance->GetScreenResolverOffset(uiGroup);
}

void UITransition::Enter(float durationMultiplier, std::span<const Ref<UITransition>> exceptions, Callback callback) {
  if (transitionState == TransitionState::Entered) return CallIfSet(callback);
  Prepare();
  // Checked after `Prepare`, which has already made the element invisible. The state is left as it
  // was, so an element that was out still counts as `Exited`, and a later `Exit` merely calls
  // back.
  if (std::find(exceptions.begin(), exceptions.end(), this) != exceptions.end()) {
    canvasGroup->SetBlocksRaycasts(false);
    return CallIfSet(callback);
  }
  Reset();
  Play(EnterAnimation(durationMultiplier), [this] { AfterEnter(); }, std::move(callback));
}

void UITransition::Exit(Callback callback) {
  if (transitionState == TransitionState::Exited) return CallIfSet(callback);
  Play(ExitAnimation(), [this] { AfterExit(); }, std::move(callback));
}

void UITransition::EnterInstant() {
  // Nothing moves now, but a later `Exit` needs to know where to go.
  RecordExitedPos();
  Reset();
  rectTransform->SetAnchoredPosition(resolvedPos);
  canvasGroup->SetAlpha(1);
  canvasGroup->SetBlocksRaycasts(true);
  // A finished `Pop` exit leaves the scale at 0.25, and nothing else here would undo that.
  GetNode().SetLocalScale(originalScale);
  transitionState = TransitionState::Entered;
  // Killed last, so that the interrupted animation's callback already finds the element entered.
  animation.Kill();
}

// Leaves the state alone: an element stopped midway stays in `Transition`, so neither `Enter` nor
// `Exit` takes its early return afterwards.
void UITransition::KillTween() {
  Tween::KillAll(GetNode());
  Tween::KillAll(canvasGroup);
  animation.Kill();
}

void UITransition::Play(const Tween& next, Callback finish, Callback callback) {
  transitionState = TransitionState::Transition;
  // `finish` comes before `callback`, so that whoever was waiting finds the end state in place. A
  // kill runs `callback` alone.
  next.OnKill(callback).OnComplete([finish = std::move(finish), callback] {
    finish();
    CallIfSet(callback);
  });
  // Last, because the interrupted animation's callback may already ask for the next one.
  std::exchange(animation, next).Kill();
}

Tween UITransition::EnterAnimation(float multiplier) {
  const float seconds = kTransitionTime * multiplier;
  const Tween sequence = Tween::Sequence(this);
  switch (animationStyle) {
    case AnimationStyle::Move:
      // The fade fills the second half: with a multiplier of 1, the move takes 0.4 s and the fade
      // waits 0.2 s, then lasts 0.2 s.
      return sequence.Join(MoveTo(resolvedPos, seconds)).Join(FadeTo(originalAlpha, seconds / 2).Delay(seconds / 2));
    case AnimationStyle::Fade:
      return sequence.Join(FadeTo(originalAlpha, seconds));
    case AnimationStyle::Pop: {
      const float fadeSeconds = kPopFadeSeconds * multiplier;
      GetNode().SetLocalScale(kPopScale);
      // The delay makes both end together: 0.4 - 0.28 = 0.12 s of waiting, then 0.28 s of fading.
      return sequence.Join(ScaleTo(originalScale, seconds))
          .Join(FadeTo(originalAlpha, fadeSeconds).Delay(seconds - fadeSeconds));
    }
    case AnimationStyle::QuickFade:
      // Replaces the zero that `Prepare` has set, so the element is half visible from the first
      // frame.
      canvasGroup->SetAlpha(kQuickFadeStartAlpha);
      return sequence.Join(FadeTo(originalAlpha, seconds / 2).Ease(kDefaultEase));
    case AnimationStyle::OnlyMove:
      canvasGroup->SetAlpha(originalAlpha);
      // 2.25 * 0.4 = 0.9 s, at full alpha all the way.
      return sequence.Join(MoveTo(resolvedPos, kOnlyMoveFactor * seconds).Ease(Ease::OutCubic));
    case AnimationStyle::QuickMove:
      // The move takes 0.75 * 0.4 = 0.3 s and the fade 0.75 * 0.3 = 0.225 s.
      return sequence.Join(MoveTo(resolvedPos, kQuickFactor * seconds))
          .Join(FadeTo(originalAlpha, kQuickFactor * kQuickFactor * seconds));
    case AnimationStyle::None:
      canvasGroup->SetAlpha(originalAlpha);
      break;
  }
  // Nothing moves in this style, but the interval gives the sequence a length, so the end state
  // and the callback still come later.
  return sequence.AppendInterval(kTransitionTime);
}

Tween UITransition::ExitAnimation() {
  const float seconds = kTransitionTime;
  const Tween sequence = Tween::Sequence(this);
  switch (animationStyle) {
    case AnimationStyle::Move:
    case AnimationStyle::OnlyMove:
      return sequence.Join(MoveTo(exitedPos, seconds)).Join(FadeTo(0, seconds / 2));
    case AnimationStyle::Fade:
      return sequence.Join(FadeTo(0, seconds));
    case AnimationStyle::Pop:
      return sequence.Join(ScaleTo(Vec3(kPopScale), seconds)).Join(FadeTo(0, kPopFadeSeconds));
    case AnimationStyle::QuickFade:
      return sequence.Join(FadeTo(0, seconds / 2).Ease(kDefaultEase));
    case AnimationStyle::QuickMove:
      return sequence.Join(MoveTo(exitedPos, seconds).Ease(Ease::InExpo))
          .Join(FadeTo(0, kQuickFactor * seconds).Ease(Ease::InExpo));
    case AnimationStyle::None:
      break;
  }
  // The element stays visible through this interval, until `AfterExit` sets its alpha to 0.
  return sequence.AppendInterval(seconds);
}

Tween UITransition::MoveTo(Vec2 position, float seconds) const {
  // Cleared before the new tween exists, or that would be stopped too. `ScaleTo` clears the same
  // node, so no style joins both.
  Tween::KillAll(GetNode());
  return TweenAnchoredPosition(rectTransform, position, seconds).Ease(kTransitionEase);
}

Tween UITransition::ScaleTo(Vec3 scale, float seconds) const {
  Tween::KillAll(GetNode());
  return Tween::Scale(GetNode(), scale, seconds).Ease(kTransitionEase);
}

Tween UITransition::FadeTo(float alpha, float seconds) const {
  Tween::KillAll(canvasGroup);
  return TweenAlpha(canvasGroup, alpha, seconds).Ease(kTransitionEase);
}

void UITransition::AfterEnter() {
  canvasGroup->SetBlocksRaycasts(true);
  Reset();
  transitionState = TransitionState::Entered;
}

void UITransition::AfterExit() {
  canvasGroup->SetAlpha(0);
  canvasGroup->SetBlocksRaycasts(false);
  // Goes home while invisible, because the next enter judges the side of the screen from where the
  // node then stands.
  rectTransform->SetAnchoredPosition(resolvedPos);
  transitionState = TransitionState::Exited;
}

void UITransition::Reset() const {
  if (const auto button = GetNode().Get<UIButton>()) button->Reset();
  if (const auto element = GetNode().Get<UIElement>()) element->Reset();
  GetNode().SetActive(true);
}

void UITransition::Prepare() {
  RecordExitedPos();
  canvasGroup->SetAlpha(0);
  rectTransform->SetAnchoredPosition(exitedPos);
}

void UITransition::RecordExitedPos() {
  SetTransitionDirection();
  const bool moves = animationStyle == AnimationStyle::Move || animationStyle == AnimationStyle::OnlyMove ||
                     animationStyle == AnimationStyle::QuickMove;
  // Styles that do not move have their home as the place outside, so `Prepare` leaves them there.
  exitedPos = moves ? GetMirrorPos() : resolvedPos;
}

// With both limits at one half, an element between the outer quarters goes up or down, and is
// `Center` only at exactly half height. At a height share of 0.6 this gives `Up`, where
// `GetTransitionDirection` gives `Center`.
void UITransition::SetTransitionDirection() {
  transitionDirection = SideOfScreen(0.5f, 0.5f);
}

Direction UITransition::GetTransitionDirection() const {
  return SideOfScreen(0.25f, 0.75f);
}

Direction UITransition::SideOfScreen(float lowerShare, float upperShare) const {
  const Vec2 share = Canvas::MappingFor(GetNode()).ToScreen(GetNode().Position()) / Screen::Size();
  // The horizontal test comes first and so decides the corners: shares of 0.9 and 0.9 give
  // `Right`, not `Up`.
  if (share.x < 0.25f) return Direction::Left;
  if (share.x > 0.75f) return Direction::Right;
  if (share.y > upperShare) return Direction::Up;
  return share.y < lowerShare ? Direction::Down : Direction::Center;
}

Vec2 UITransition::GetMirrorPos() const {
  const auto stayInPlace = [this](std::string_view problem) {
    Logger::LogError(fmt::format("Invalid {} for: {}", problem, GetNode().Name()), LogTopic::UI);
    return resolvedPos;
  };
  // Without a side there is no edge to mirror across. The error is logged and the element fades at
  // home instead of moving.
  if (transitionDirection == Direction::Center) return stayInPlace("transition direction");

  const bool acrossUpperEdge = transitionDirection == Direction::Right || transitionDirection == Direction::Up;
  const int axis = transitionDirection == Direction::Left || transitionDirection == Direction::Right ? 0 : 1;
  const float min = rectTransform->AnchorMin()[axis];
  const float max = rectTransform->AnchorMax()[axis];
  // Anchored positions are in canvas units, so the pixels are divided by the scale: 1080 pixels at
  // a factor of 1.5 are 720 units.
  const float screen = Screen::Size()[axis] / Canvas::RootOf(GetNode())->ScaleFactor();
  // Right and up look at the upper anchor first, left and down at the lower one. An element
  // anchored to the right edge at x = -100 gets 100.
  const std::optional<float> mirrored =
      Mirror(resolvedPos[axis], screen, acrossUpperEdge ? max : min, acrossUpperEdge ? min : max, acrossUpperEdge);
  if (!mirrored) return stayInPlace(fmt::format("anchor{}.{}", acrossUpperEdge ? "Max" : "Min", "xy"[axis]));

  Vec2 position = resolvedPos;
  position[axis] = *mirrored;
  return position;
}

}  // namespace Glimmet::Pexo

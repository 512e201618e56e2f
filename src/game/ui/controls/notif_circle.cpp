/*
 * Switches a badge between its looks and animates it. The pulse belongs to the badge's own node
 * and the spinner's sequence to the spinner image, so starting one anew does not cancel the other.
 */
#include "game/ui/controls/notif_circle.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"

namespace Glimmet::Pexo {
namespace {

constexpr float kPulseScale = 1.4f;
constexpr float kHalfPulseSeconds = 0.25f;
constexpr float kSpinnerFadeSeconds = 0.25f;
constexpr float kTurnSeconds = 1.5f;
constexpr int kTurns = 3;

}  // namespace

void NotifCircle::SetCount(int count, bool anim, Callback callback) {
  countGO->Child(0).Require<Label>().SetText(std::to_string(count));
  if (!anim) return CallIfSet(callback);
  // A pulse cut short may leave the badge enlarged; the new one starts from that scale and still
  // ends at 1.
  Tween::KillAll(GetNode());
  Tween::Sequence(GetNode())
      .Append(Tween::Scale(GetNode(), kPulseScale, kHalfPulseSeconds).Ease(Ease::OutBack))
      .Append(Tween::Scale(GetNode(), 1, kHalfPulseSeconds))
      .OnKill(callback)
      .OnComplete(callback);
}

// `Off` matches none of the three, so it hides them all. The spinner is not touched here.
void NotifCircle::SetNotifState(NotifState notifState) const {
  countGO->SetActive(notifState == NotifState::Count);
  adIcon->SetActive(notifState == NotifState::Ad);
  completedGO->SetActive(notifState == NotifState::Completed);
}

void NotifCircle::EnableAdLoadingAnimation() const {
  Node& spinner = adLoadingIcon->GetNode();
  Tween::KillAll(adLoadingIcon);
  spinner.SetActive(true);
  spinner.SetLocalRotation(Vec3(0));
  adLoadingIcon->SetAlpha(0);
  // Fade in, three turns and fade out take 0.25 + 3 * 1.5 + 0.25 = 5 seconds, after which the
  // spinner hides itself.
  Tween::Sequence(adLoadingIcon)
      .Append(TweenAlpha(adLoadingIcon, 1, kSpinnerFadeSeconds))
      .Append(Tween::Rotate(spinner, {0, 0, -360}, kTurnSeconds).Ease(Ease::InOutCubic).Loops(kTurns))
      .Append(TweenAlpha(adLoadingIcon, 0, kSpinnerFadeSeconds))
      .OnComplete([this] { DisableAdLoadingAnimation(); })
      .BoundTo(GetNode());
}

void NotifCircle::DisableAdLoadingAnimation() const {
  adLoadingIcon->GetNode().SetActive(false);
}

}  // namespace Glimmet::Pexo

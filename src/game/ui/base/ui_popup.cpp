/*
 * Fades and scales a popup's content in and out, and keeps the chain of popups opened over it.
 * `Open` and `Close` both hand their sequence to `Play`, which drops the running one, so either
 * may overtake the other. The child methods only change links; they animate nothing.
 */
#include "game/ui/base/ui_popup.h"

#include "engine/base/callbacks.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"

namespace Glimmet::Pexo {
namespace {

constexpr float kClosedAlpha = 0.8f;
constexpr float kClosedScale = 0.95f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kGrowSeconds = 0.4f;
constexpr float kShrinkSeconds = 0.2f;

}  // namespace

void UIPopup::Open(Callback callback) {
  OnOpenStart();
  content->SetActive(true);
  ResetParts();

  auto& group = content->Require<CanvasGroup>();
  group.SetAlpha(kClosedAlpha);
  content->SetLocalScale(kClosedScale);
  // Shared by the kill handler, the completion hook and the final call; only the first of them to
  // call it counts.
  const Callback once = Once(std::move(callback));
  Play(Tween::Sequence(this)
           .Join(TweenAlpha(group, 1, kFadeSeconds).Ease(Ease::Linear))
           .Join(Tween::Scale(content, 1, kGrowSeconds).Ease(Ease::OutBack))
           .OnKill(once)
           .OnComplete([this, once] {
             StartShines();
             OnOpenComplete(once);
             once();
           }));
}

void UIPopup::Close(Callback callback) {
  OnCloseStart();
  const Callback once = Once(std::move(callback));
  const auto finish = [this, once] {
    StopShines();
    content->SetActive(false);
    OnCloseComplete(once);
    once();
  };
  // Hidden content has nothing to animate, so the completion hook and the callback run at once.
  if (!content->IsActiveInHierarchy()) return finish();

  Play(Tween::Sequence(this)
           .Join(TweenAlpha(content->Require<CanvasGroup>(), kClosedAlpha, kFadeSeconds).Ease(Ease::Linear))
           .Join(Tween::Scale(content, kClosedScale, kShrinkSeconds).Ease(Ease::InBack))
           .OnKill(once)
           .OnComplete(finish));
}

void UIPopup::Play(const Tween& next) {
  // The new animation is stored before the old one is killed, because that kill runs a callback
  // which may itself open or close this popup.
  std::exchange(animation, next).Kill();
}

void UIPopup::SetPopupIdentity(PopupName name, CanvasName background) {
  popupName = name;
  backgroundCanvasName = background;
}

UIPopup& UIPopup::GetLastChildPopupOrActivePopup() {
  return HasAChildPopup() ? childPopups.back()->GetLastChildPopupOrActivePopup() : *this;
}

void UIPopup::AddChildPopup(UIPopup& child) {
  childPopups.emplace_back(child);
  child.SetParentPopup(this);
}

void UIPopup::RemoveLastChildPopup() {
  if (!HasAChildPopup()) return;
  // Grandchildren go first, while `back()` still reaches them; then the child's link upwards, then
  // the entry itself.
  childPopups.back()->RemoveAllChildPopups();
  childPopups.back()->RemoveParentPopup();
  childPopups.pop_back();
}

void UIPopup::RemoveAllChildPopups() {
  while (HasAChildPopup()) RemoveLastChildPopup();
}

}  // namespace Glimmet::Pexo

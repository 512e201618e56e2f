/*
 * Sweeps an image sideways in a tween whose completion starts the next one. `Init` has to run
 * before `StartEffect`, since both ends are zero until it has measured the parent.
 */
#include "game/ui/controls/effect_shine.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace Glimmet::Pexo {
namespace {

constexpr float kDelay = 3;
constexpr float kTime = 1.5f;

}  // namespace

void EffectShine::Init() {
  StopEffect();
  rightPos = {RectOf(*GetNode().Parent()).Size().x, 0};
  leftPos = -rightPos;
}

void EffectShine::StartEffect() {
  Tween::KillAll(GetNode());
  GetNode().Require<Image>().SetEnabled(true);
  ShineAnimation();
}

void EffectShine::StopEffect() {
  Tween::KillAll(GetNode());
  GetNode().Require<Image>().SetEnabled(false);
}

void EffectShine::ShineAnimation() {
  RectOf(*this).SetAnchoredPosition(leftPos);
  // For a parent 600 wide, x goes from -600 to 600 in 1.5 seconds after a 3 second wait, so a
  // round takes 4.5 seconds.
  TweenAnchoredPosition(RectOf(*this), Axis::X, rightPos.x, kTime).Delay(kDelay).OnComplete([this] {
    ShineAnimation();
  });
}

}  // namespace Glimmet::Pexo

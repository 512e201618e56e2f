/*
 * Runs one looping routine that rewrites the label every half second between enabling and
 * disabling, so the four captions take two seconds and then start again.
 */
#include "game/ui/controls/animation_three_dots.h"

#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace Glimmet::Pexo {
namespace {

constexpr float kSecondsPerDot = 0.5f;

}  // namespace

void AnimationThreeDots::OnEnable() {
  coroutine = StartRoutine(Animate());
}

Routine AnimationThreeDots::Animate() {
  while (true) {
    for (const char* caption : {"LOADING", "LOADING.", "LOADING..", "LOADING..."}) {
      GetNode().Require<Label>().SetText(caption);
      co_await WaitSeconds(kSecondsPerDot);
    }
  }
}

}  // namespace Glimmet::Pexo

/*
 * Builds a ring of fading bars and turns it by a smooth running angle that is shown only in whole
 * steps, so the ring jumps from spoke to spoke.
 */
#include "framework/monetization/iap/loading_indicator.h"

#include <cmath>

#include "engine/scene/time.h"
#include "engine/ui/ui_builder.h"

namespace Glimmet::Vorn::Ostrel::IAP::Internal {
namespace {

// Has to stay 360 / ANGLE_STEP, or the spokes leave a gap or overlap.
constexpr int kSpokes = 12;
constexpr float kFullTurn = 360;

}  // namespace

void LoadingIndicator::OnCreate() {
  _transform = GetNode();
}

void LoadingIndicator::Update() {
  _angle = std::fmod(_angle - ANGULAR_SPEED * Time::Delta(), kFullTurn);
  const float whole = std::trunc(_angle);
  // Truncation holds a step until the next is reached: -47.9 becomes -47, then -47 / 30 gives -1,
  // and the node shows -30.
  const float stepped = std::trunc(whole / ANGLE_STEP) * ANGLE_STEP;
  _transform->SetLocalRotation({0, 0, stepped});
}

Node& AddLoadingIndicator(Node& parent, float size) {
  Node& spinner = AddRect(parent, "LoadingIndicator", Place::Center(Vec2(size)));
  const Vec2 spoke{size * 0.09f, size * 0.28f};
  for (int index = 0; index < kSpokes; ++index) {
    // Each spoke sits on a pivot at the centre; the brightest leads the turn.
    Node& pivot = AddRect(spinner, "Spoke", Place::Center(Vec2(0)));
    pivot.SetLocalRotation({0, 0, -LoadingIndicator::ANGLE_STEP * static_cast<float>(index)});
    const float alpha = 1 - 0.8f * static_cast<float>(index) / kSpokes;
    AddImage(pivot, "Bar", Place::Center({0, size * 0.34f}, spoke), Color::White().WithAlpha(alpha));
  }
  spinner.Add<LoadingIndicator>();
  return spinner;
}

}  // namespace Glimmet::Vorn::Ostrel::IAP::Internal

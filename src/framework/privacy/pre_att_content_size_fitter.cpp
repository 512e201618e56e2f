#include "framework/privacy/pre_att_content_size_fitter.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/layout/linear_layout.h"

namespace Glimmet::Vorn::Ostrel::Privacy {
namespace {

constexpr int kDesignWidth = 1080;
constexpr int kDesignHeight = 1920;
constexpr float kShareOfExtra = 0.53f;

}  // namespace

float PreATTContentSizeFitter::SpacingFor(Vec2 screenSize, int childCount) {
  const int width = static_cast<int>(screenSize.x);
  const int height = static_cast<int>(screenSize.y);
  const int extra = height - width * kDesignHeight / kDesignWidth;
  if (extra < 0 || childCount <= 0) return DEFAULT_SPACING;
  const float scale = std::min(static_cast<float>(height) / kDesignHeight, static_cast<float>(width) / kDesignWidth);
  return static_cast<float>(extra) * kShareOfExtra / static_cast<float>(childCount) / scale + DEFAULT_SPACING;
}

void PreATTContentSizeFitter::OnEnable() {
  Apply(Core::OrientationManager::ScreenSize());
  // An enable after a disable keeps the one subscription that the first made.
  if (std::exchange(isSubscribed, true)) return;
  Core::OrientationManager::AddPersistentListener(Bind<&PreATTContentSizeFitter::OnOrientationChanged>(this));
}

void PreATTContentSizeFitter::OnDestroy() {
  if (isSubscribed) {
    Core::OrientationManager::RemovePersistentListener(Bind<&PreATTContentSizeFitter::OnOrientationChanged>(this));
  }
}

void PreATTContentSizeFitter::OnOrientationChanged(ScreenOrientation /*orientation*/, Vec2 screenSize) {
  Apply(screenSize);
}

void PreATTContentSizeFitter::Apply(Vec2 screenSize) {
  const Ref<LinearLayout> layout = GetNode().Get<LinearLayout>();
  if (!layout) return;
  LinearOptions options = layout->Options();
  options.spacing = SpacingFor(screenSize, GetNode().ChildCount());
  layout->SetOptions(options);
}

}  // namespace Glimmet::Vorn::Ostrel::Privacy

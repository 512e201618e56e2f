#include "framework/core/config/ui_elements.h"

#include "engine/ui/ui_builder.h"
#include "framework/core/config/resource_data.h"
#include "framework/core/config/templates.h"
#include "framework/device/media/cross_promotion_ui.h"
#include "framework/monetization/iap/loading_indicator.h"

namespace Glimmet::Vorn::Ostrel::Core::Internal {
namespace {

/// Above everything that a game draws.
constexpr int kCanvasOrder = 30000;
constexpr Color kBlockerShade = Color::Black().WithAlpha(0.5f);
constexpr float kSpinnerSize = 160;

struct Elements {
  Ref<Node> canvas;
  Ref<Node> loadingBlocker;
  Ref<Node> adminPanelButton;
  Ref<Node> screenShotButton;
  Ref<Node> headerArea;
  Ref<Node> adminPanel;
};

Slot<Elements> elements;

Node& Overlay(Ref<Node>& cached, const std::string& templateName) {
  if (!cached) cached = Templates::Instantiate(templateName, UIElements::CanvasTransform().GetNode());
  return *cached;
}

Node& BuildCanvas(Node& parent) {
  return AddCanvas(parent, "OstrelCanvas", kCanvasOrder).GetNode();
}

Node& BuildLoadingBlocker(Node& parent) {
  Node& blocker = AddImage(parent, "LoadingBlocker", Place::Stretch(), kBlockerShade).GetNode();
  CatchTouches(blocker);
  Vorn::Ostrel::IAP::Internal::AddLoadingIndicator(blocker, kSpinnerSize);
  return blocker;
}

}  // namespace

void UIElements::RegisterTemplates() {
  Templates::Register("Ostrel.Canvas", BuildCanvas);
  Templates::Register("Ostrel.LoadingBlocker", BuildLoadingBlocker);
  CrossPromotionUISetter::RegisterTemplates();
}

RectTransform& UIElements::CanvasTransform() {
  if (!elements->canvas) {
    elements->canvas = Templates::Instantiate(ResourceData::Instance().Canvas);
    elements->canvas->KeepAcrossScenes();
    Canvas::UpdateAll();
  }
  return RectOf(*elements->canvas);
}

Node& UIElements::LoadingBlocker() {
  return Overlay(elements->loadingBlocker, ResourceData::Instance().LoadingBlocker);
}

void UIElements::ShowLoadingBlocker(bool show) {
  LoadingBlocker().SetActive(show);
}

Node& UIElements::AdminPanelButton() {
  return Overlay(elements->adminPanelButton, ResourceData::Instance().AdminPanelButton);
}

Node& UIElements::ScreenShotButton() {
  return Overlay(elements->screenShotButton, ResourceData::Instance().ScreenShotButton);
}

Node& UIElements::HeaderArea() {
  return Overlay(elements->headerArea, ResourceData::Instance().HeaderArea);
}

Node& UIElements::AdminPanel() {
  if (!elements->adminPanel) Overlay(elements->adminPanel, ResourceData::Instance().AdminPanel).SetActive(false);
  return *elements->adminPanel;
}

}  // namespace Glimmet::Vorn::Ostrel::Core::Internal

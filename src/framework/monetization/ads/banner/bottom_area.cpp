/*
 * Builds and runs the strip at the bottom of the screen that makes room for the banner.
 * `BottomArea` puts two regions on the canvas, a safe area with the backdrop and penalty skin and
 * a banner area with the background and close button, and blocks touches through `BlockedArea`.
 * The banner controller calls `Activate`, then `SetBannerArea`; `Deactivate` takes the strip down.
 * Listeners, the current instance and the active flag sit in one shared state, so the static
 * methods can be called without an instance.
 */
#include "framework/monetization/ads/banner/bottom_area.h"

#include <cmath>

#include "engine/base/engine_log.h"
#include "engine/base/statics.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/config/resource_data.h"
#include "framework/core/config/templates.h"
#include "framework/core/config/ui_elements.h"
#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/locator/reflection_helper.h"
#include "framework/device/native_data/native_data.h"
#include "framework/device/views/base_bottom_area_blocker.h"
#include "framework/monetization/penalty/penalty_skin.h"

namespace Glimmet::Vorn::Ostrel::Monetization {
namespace {

using Internal::BannerSize;

struct BottomAreaState {
  BottomAreaState() { onVisibilityChanged.ClearPlainOnSceneUnload(); }

  BottomArea* instance = nullptr;
  bool isActive = false;
  ListenerPair<float, float> onVisibilityChanged;
};

BottomAreaState& State() {
  return Static<BottomAreaState>();
}

/// The device's bottom inset, in pixels.
float BottomInset() {
  return Tools::NativeData::SafeArea().y;
}

/// "#RRGGBBAA"; anything else is transparent black.
Color ParseHtmlColor(const std::string& text) {
  if (text.size() != 9 || text[0] != '#') return Color::Clear();
  unsigned value = 0;
  for (size_t i = 1; i < text.size(); ++i) {
    const char digit = text[i];
    unsigned nibble = 0;
    if (digit >= '0' && digit <= '9') {
      nibble = digit - '0';
    } else if (digit >= 'a' && digit <= 'f') {
      nibble = digit - 'a' + 10;
    } else if (digit >= 'A' && digit <= 'F') {
      nibble = digit - 'A' + 10;
    } else {
      return Color::Clear();
    }
    value = value << 4 | nibble;
  }
  // Eight hex digits fill 32 bits: the upper 24 are the colour, the low 8 the alpha. "#FF800080"
  // gives FF8000 with an alpha of 128 / 255, about half.
  return Color::Hex(value >> 8, static_cast<float>(value & 0xFF) / 255);
}

}  // namespace

namespace Internal {

// The banner spans the screen's width, as the region's canvas does: its height follows from that width.
void SizeRegion(Node& region, BannerSize size, float& relativeHeight) {
  RectTransform& rect = RectOf(region);
  region.SetLocalScale(1);
  const float width = region.Parent() ? RectOf(*region.Parent()).Size().x : static_cast<float>(Screen::Width());
  const float unitsPerPixel = width / static_cast<float>(Screen::Width());
  // A zero size is a zero strip, never a division by zero.
  const float height = size.width == 0 ? 0 : width * size.height / size.width;
  rect.SetOffsets({0, 0}, {0, height});
  // Measured before the inset is added, so `relativeHeight` is the banner's share alone. On a
  // canvas 1080 units wide and a screen of 1440 x 2560 pixels, a 320 x 48 banner becomes 162
  // units, or 216 pixels, and the share is 216 / 2560, about 0.084. An inset of 100 pixels then
  // adds 75 units.
  relativeHeight = rect.ScreenBounds().height / static_cast<float>(Screen::Height());
  rect.SetSizeDelta({rect.SizeDelta().x, rect.SizeDelta().y + BottomInset() * unitsPerPixel});
}

void SafeArea::Init(const BannerBackgroundConfig& background) {
  _softPenaltyActive = background.softPenalty;
  _hardPenaltyActive = background.hardPenalty;
}

void SafeArea::SetSize(BannerSize size) {
  SizeRegion(GetNode(), size, relativeHeight);
}

// The harsher skin is tried first; a `Red` status whose hard skin is switched off still gets the
// soft one if that is on. `ShowBackdrop` comes last because it asks whether the skin is showing.
void SafeArea::ApplySkin(Tools::Penalty status) {
  if (!_penaltySkin) return;
  if (status >= Tools::Penalty::Red && _hardPenaltyActive) {
    _penaltySkin->ActivateHardBanner();
  } else if (status >= Tools::Penalty::Yellow && _softPenaltyActive) {
    _penaltySkin->ActivateSoftBanner();
  } else {
    _penaltySkin->DeactivateAll();
  }
  ShowBackdrop();
}

void SafeArea::SetBannerPresent(bool present) {
  _bannerPresent = present;
  ShowBackdrop();
}

// The backdrop goes only when there is neither a banner nor a skin, so hiding the banner leaves a
// penalty skin its backdrop.
void SafeArea::ShowBackdrop() {
  if (!_backdrop) return;
  const bool skinShown = _penaltySkin && _penaltySkin->GetNode().IsActiveSelf();
  _backdrop->SetActive(_bannerPresent || skinShown);
}

void BannerArea::Init(const BannerBackgroundConfig& background) {
  if (_bg) _bg->SetColor(ParseHtmlColor(background.color));
  // The button shows only while somebody listens; the add and remove methods below keep to the
  // same rule.
  if (_closeButtonObj) _closeButtonObj->SetActive(!_closeButtonPress.IsEmpty());
}

void BannerArea::SetSize(BannerSize size) {
  // Handled apart because `SizeRegion` adds the bottom inset even to a zero size, while an absent
  // banner must take no height.
  if (std::abs(size.height) < 1e-6f) {
    RectTransform& rect = RectOf(GetNode());
    rect.SetOffsets({0, 0}, {0, 0});
    rect.SetSizeDelta({rect.SizeDelta().x, 0});
    return;
  }
  SizeRegion(GetNode(), size, relativeHeight);
}

void BannerArea::AddCloseButtonListener(Listener<> listener) {
  if (_closeButtonObj && !_closeButtonObj->IsActiveSelf()) _closeButtonObj->SetActive(true);
  _closeButtonPress.Add(std::move(listener));
}

void BannerArea::RemoveCloseButtonListener(const Listener<>& listener) {
  _closeButtonPress.Remove(listener);
  if (_closeButtonObj && _closeButtonObj->IsActiveSelf() && _closeButtonPress.IsEmpty()) {
    _closeButtonObj->SetActive(false);
  }
}

void BannerArea::PressClose() const {
  SafeInvoke(_closeButtonPress);
}

void BannerCloseButton::OnPointerClick(const PointerEvent& /*event*/) {
  if (area) area->PressClose();
}

// Chooses once how the height is measured; the value is computed when asked for. With
// `BannerRelativeRatio`, an inset of 100 pixels, a strip share of 0.125, a screen 2400 pixels high
// and a factor of 0.5 give 100 + 150 = 250.
BlockedArea::BlockedArea() : _blockedAreaConfig(BannerConfig::BannerBlocker()) {
  const float height = _blockedAreaConfig.height;
  switch (static_cast<BlockedAreaType>(_blockedAreaConfig.heightType)) {
    case BlockedAreaType::PixelBased:
      _getHeight = [height] { return static_cast<int>(height); };
      break;
    case BlockedAreaType::SafeAreaBased:
      _getHeight = [] { return static_cast<int>(BottomInset()); };
      break;
    case BlockedAreaType::RatioBased:
      _getHeight = [height] { return static_cast<int>(height * static_cast<float>(Screen::Height())); };
      break;
    case BlockedAreaType::BannerRelativeRatio:
      _getHeight = [height] {
        return static_cast<int>(BottomInset() +
                                BottomArea::RelativeSafeHeight() * static_cast<float>(Screen::Height()) * height);
      };
      break;
    default:
      return;
  }
  // The banner-relative height is known only once the strip is up.
  const bool relative = _blockedAreaConfig.heightType == static_cast<int>(BlockedAreaType::BannerRelativeRatio);
  // A height of 0, such as `SafeAreaBased` on a screen without a bottom inset, leaves `_blocker`
  // unset, and `SetActive` then does nothing.
  if (_getHeight() > 0 || relative) {
    _blocker = Core::Internal::ReflectionHelper::GetServiceInstance<Tools::Internal::BaseBottomAreaBlocker>();
  }
}

BlockedArea::~BlockedArea() = default;

void BlockedArea::SetActive(bool active) {
  // Repeated calls change nothing, so `Create` and `Destroy` stay paired. The height is computed
  // afresh at each showing.
  if (!_blocker || active == _isShown) return;
  _isShown = active;
  if (active) {
    _blocker->Create(_getHeight());
  } else {
    _blocker->Destroy();
  }
}

}  // namespace Internal

void BottomArea::RegisterTemplates() {
  Core::Templates::Register("Ostrel.SafeArea", Internal::BuildSafeAreaTemplate);
  Core::Templates::Register("Ostrel.BannerArea", Internal::BuildBannerAreaTemplate);
}

float BottomArea::RelativeSafeHeight() {
  const BottomArea* instance = State().instance;
  return instance && instance->_safeArea ? instance->_safeArea->relativeHeight : 0;
}

float BottomArea::RelativeBannerHeight() {
  const BottomArea* instance = State().instance;
  return instance && instance->_bannerArea ? instance->_bannerArea->relativeHeight : 0;
}

bool BottomArea::IsActive() {
  return State().isActive;
}

void BottomArea::AddListener(Listener<float, float> listener) {
  State().onVisibilityChanged.plain.Add(std::move(listener));
}

void BottomArea::RemoveListener(const Listener<float, float>& listener) {
  State().onVisibilityChanged.plain.Remove(listener);
}

void BottomArea::AddPersistentListener(Listener<float, float> listener) {
  State().onVisibilityChanged.persistent.Add(std::move(listener));
}

void BottomArea::RemovePersistentListener(const Listener<float, float>& listener) {
  State().onVisibilityChanged.persistent.Remove(listener);
}

void BottomArea::AddCloseButtonListener(Listener<> listener) {
  BottomArea* instance = State().instance;
  // The button belongs to the instance, so without one the listener is not kept. Visibility
  // listeners go to the shared state and can be added before an area exists.
  if (instance && instance->_bannerArea) instance->_bannerArea->AddCloseButtonListener(std::move(listener));
}

void BottomArea::RemoveCloseButtonListener(const Listener<>& listener) {
  BottomArea* instance = State().instance;
  if (instance && instance->_bannerArea) instance->_bannerArea->RemoveCloseButtonListener(listener);
}

// Reaches the plain listeners alone and passes 0 for both heights; the strip itself is not
// touched.
void BottomArea::TriggerVisibilityChanged() {
  EngineLog::Info("TriggerVisibilityChanged");
  SafeInvoke(State().onVisibilityChanged.plain, 0.0f, 0.0f);
}

BottomArea::BottomArea() {
  State().instance = this;
  const Internal::BannerBackgroundConfig& background = Internal::BannerConfig::BannerBackground();
  Node& canvas = Core::Internal::UIElements::CanvasTransform().GetNode();
  const Core::ResourceData& resources = Core::ResourceData::Instance();
  Node& safeArea = Core::Templates::Instantiate(resources.SafeArea, canvas);
  _safeArea = safeArea.Require<Internal::SafeArea>();
  _safeArea->Init(background);
  safeArea.SetActive(false);
  Node& bannerArea = Core::Templates::Instantiate(resources.BannerArea, canvas);
  _bannerArea = bannerArea.Require<Internal::BannerArea>();
  _bannerArea->Init(background);
  bannerArea.SetActive(false);
}

BottomArea::~BottomArea() {
  // An area made later may have become the current one, and destroying an older one must not clear
  // it.
  if (State().instance == this) State().instance = nullptr;
  // The penalty listener is attached only while the strip is up. It holds `this`, so it must not
  // outlive the area.
  if (State().isActive) Tools::PenaltyManager::RemovePersistentListener(Bind<&BottomArea::OnPenaltyChanged>(this));
}

// Returns at once while the strip is up, so a different `size` takes effect only after a
// `Deactivate`. `SetSize` must precede `Announce`, which sends the height it computes. The current
// penalty is applied by hand, because the listener is added afterwards.
void BottomArea::Activate(BannerSize size) {
  BottomAreaState& state = State();
  if (state.isActive) return;
  state.isActive = true;
  _bannerArea->GetNode().SetActive(true);
  _safeArea->GetNode().SetActive(true);
  _safeArea->SetSize(size);
  _safeArea->ApplySkin(Tools::PenaltyManager::Status());
  Announce(_safeArea->relativeHeight, _bannerArea->relativeHeight);
  Tools::PenaltyManager::AddPersistentListener(Bind<&BottomArea::OnPenaltyChanged>(this));
}

void BottomArea::Deactivate() {
  BottomAreaState& state = State();
  if (!state.isActive) return;
  state.isActive = false;
  // Brings `relativeHeight` to 0 as well, so that `RelativeSafeHeight` reports no strip.
  _safeArea->SetSize({});
  _safeArea->GetNode().SetActive(false);
  _bannerArea->GetNode().SetActive(false);
  // Nothing is left for the native strip to guard.
  _blockedArea.SetActive(false);
  Announce(0, 0);
  Tools::PenaltyManager::RemovePersistentListener(Bind<&BottomArea::OnPenaltyChanged>(this));
}

// Call it after `Activate`, which computes the height that a `BannerRelativeRatio` touch strip is
// built from. With `isActive` false the safe area stays up, and so does its backdrop while a
// penalty skin shows.
void BottomArea::SetBannerArea(bool isActive, BannerSize size) {
  _bannerArea->SetSize(size);
  _safeArea->SetBannerPresent(isActive);
  _blockedArea.SetActive(isActive);
}

void BottomArea::OnPenaltyChanged(Tools::Penalty status) {
  _safeArea->ApplySkin(status);
}

// Raises the event on the listener pair, not on its plain list alone as `TriggerVisibilityChanged`
// does.
void BottomArea::Announce(float safeHeight, float bannerHeight) {
  State().onVisibilityChanged.Raise(safeHeight, bannerHeight);
}

}  // namespace Glimmet::Vorn::Ostrel::Monetization

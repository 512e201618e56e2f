#pragma once

#include <functional>
#include <memory>

#include "engine/base/listener.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"
#include "framework/core/events/listener_pair.h"
#include "framework/monetization/ads/banner/banner_config.h"
#include "framework/monetization/penalty/penalty_manager.h"

namespace Glimmet::Vorn::Ostrel::Tools {
class PenaltySkin;
namespace Internal {
class BaseBottomAreaBlocker;
}
}  // namespace Glimmet::Vorn::Ostrel::Tools

namespace Glimmet::Vorn::Ostrel::Monetization {

namespace Internal {

/// A banner size in any unit: only the ratio of the two counts.
struct BannerSize {
  float width = 0;
  float height = 0;
};

/// The framework's own look of the two regions, in the game's style.
Node& BuildSafeAreaTemplate(Node& parent);
Node& BuildBannerAreaTemplate(Node& parent);

/// Sizes a region that is anchored along the bottom edge of its canvas, across the full width, and measures its share
/// of the screen height.
void SizeRegion(Node& region, BannerSize size, float& relativeHeight);

/// The region behind the banner, which carries the offline penalty's skin. Made from the "SafeArea" template.
class SafeArea : public Component {
 public:
  void Init(const BannerBackgroundConfig& background);
  void SetSize(BannerSize size);
  void ApplySkin(Tools::Penalty status);
  /// With the banner hidden the strip keeps its place, but shows only what lies beneath it, unless a skin is on.
  void SetBannerPresent(bool present);

  Ref<Tools::PenaltySkin> _penaltySkin;
  Ref<Node> _backdrop;
  bool _softPenaltyActive = false;
  bool _hardPenaltyActive = false;
  float relativeHeight = 0;

 private:
  void ShowBackdrop();

  bool _bannerPresent = true;
};

/// The banner's own frame: a background and a close button that shows while anyone listens to it. Made from the
/// "BannerArea" template.
class BannerArea : public Component {
 public:
  void Init(const BannerBackgroundConfig& background);
  void SetSize(BannerSize size);
  void AddCloseButtonListener(Listener<> listener);
  void RemoveCloseButtonListener(const Listener<>& listener);
  void PressClose() const;

  Ref<Node> _closeButtonObj;
  Ref<Image> _bg;
  float relativeHeight = 0;

 private:
  Event<> _closeButtonPress;
};

/// Passes a click on the close button to its banner area.
class BannerCloseButton : public Component, public PointerClickHandler {
 public:
  Ref<BannerArea> area;

 private:
  void OnPointerClick(const PointerEvent& event) override;
};

/// The native strip below the game that swallows touches in the banner's place, where the configuration asks for one.
class BlockedArea {
 public:
  BlockedArea();
  ~BlockedArea();
  void SetActive(bool active);
  bool HasBlocker() const { return _blocker != nullptr; }

 private:
  std::unique_ptr<Tools::Internal::BaseBottomAreaBlocker> _blocker;
  std::function<int()> _getHeight;
  BlockedAreaConfig _blockedAreaConfig;
  bool _isShown = false;
};

}  // namespace Internal

/// The strip at the bottom of the screen that the framework keeps for the banner: a region behind it that carries the
/// offline penalty's skin, the banner's frame, and the native strip that swallows touches there. The banner controller
/// makes one and drives it; without one there is no strip.
///
/// Screens lay themselves out above the strip from its height, as a share of the screen height, and follow its
/// changes through the visibility listeners. Main thread.
class BottomArea {
 public:
  /// Hears (the strip's share, the banner's share) of the screen height.
  using VisibilityListener = Listener<float, float>;

  /// The template names that `app/` registers for the framework's own look of the strip.
  static void RegisterTemplates();

  /// The strip's share of the screen height; 0 without one.
  static float RelativeSafeHeight();
  /// The banner's share of the screen height; 0 without a strip.
  static float RelativeBannerHeight();
  static bool IsActive();

  /// Heard with (the strip's share, the banner's share) when the strip appears and with (0, 0) when it goes. The
  /// plain listeners are dropped when a scene unloads.
  static void AddListener(VisibilityListener listener);
  static void RemoveListener(const VisibilityListener& listener);
  static void AddPersistentListener(VisibilityListener listener);
  static void RemovePersistentListener(const VisibilityListener& listener);
  /// Without a strip these do nothing.
  static void AddCloseButtonListener(Listener<> listener);
  static void RemoveCloseButtonListener(const Listener<>& listener);
  /// Tells the plain listeners (0, 0), as if the strip had gone.
  static void TriggerVisibilityChanged();

  BottomArea();
  ~BottomArea();
  BottomArea(const BottomArea&) = delete;
  BottomArea& operator=(const BottomArea&) = delete;

  void Activate(Internal::BannerSize size);
  void Deactivate();
  void SetBannerArea(bool isActive, Internal::BannerSize size);

 private:
  void OnPenaltyChanged(Tools::Penalty status);
  void Announce(float safeHeight, float bannerHeight);

  Ref<Internal::SafeArea> _safeArea;
  Ref<Internal::BannerArea> _bannerArea;
  Internal::BlockedArea _blockedArea;
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization

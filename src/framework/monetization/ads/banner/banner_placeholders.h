#pragma once

#include "engine/base/statics.h"
#include "framework/monetization/ads/ad_interfaces.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {

/// Stands in for the banner. It shows nothing, but notes what the game asked for, for the real banner to take over.
class BannerPlaceholder : public IBannerController {
 public:
  /// The game's last wishes, shared by every banner component, real or not.
  struct Wishes {
    bool ManualDestroy = false;
    bool ManualHide = true;
  };
  static inline Slot<Wishes> wishes;

  void Activate() override;
  void Deactivate() override;
  double LoadedAdEcpm() const override { return 0; }

  bool OnScreen() const override { return false; }
  void Create() override { Note(wishes->ManualDestroy, false); }
  void Destroy() override { Note(wishes->ManualDestroy, true); }
  void Show() override { Note(wishes->ManualHide, false); }
  void Hide() override { Note(wishes->ManualHide, true); }

 private:
  void Note(bool& wish, bool value) const;
  /// Ends the log line with why there is no banner.
  virtual std::string Reason() const { return {}; }
};

/// For a player without ads.
class BannerVipPlaceholder : public BannerPlaceholder {
  std::string Reason() const override { return ". (VIP)"; }
};

/// Below the banner's minimum level.
class BannerLLPlaceholder : public BannerPlaceholder {
  std::string Reason() const override;
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal

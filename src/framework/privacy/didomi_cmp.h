#pragma once

#include "framework/privacy/base_cmp.h"

namespace Glimmet::Vorn::Ostrel::Privacy {

/// The consent-management platform that the remote configuration names "didomi", through its SDK
/// (`Platform::ConsentPlatformSdk`). The SDK's events arrive on its own thread and are handed to the main thread.
class DidomiCMP final : public BaseCMP {
 public:
  static constexpr std::string_view AD_CONSENT_VENDOR = "google";
  static constexpr std::string_view ANALYTICS_CONSENT_VENDOR = "googleana-4TXnJigR";

  std::string Name() const override { return "didomi"; }
  void Load() override;
  void Show() override {}
  /// Opens the preferences; from then on their screens count as the adapter's.
  void ForceShow() override;

 private:
  void OnLoadCompleted();
  void OnConsentChanged() const;

  bool _isForced = false;
};

}  // namespace Glimmet::Vorn::Ostrel::Privacy

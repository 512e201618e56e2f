#pragma once

#include "framework/device/media/base_cross_promotion_manager.h"

namespace Glimmet::Vorn::Ostrel::Tools::Internal {

/// Opens an application's page in the store's app, or else on the store's web site; asks the package manager which
/// applications are installed. Errors of the Java side are logged.
class CrossPromotionManagerAndroid final : public BaseCrossPromotionManager {
 public:
  static constexpr std::string_view PLAY_STORE_PACKAGE = "com.android.vending";

  void ShowPopup(const std::string& bundleId) override;
  bool IsAppInstalled(const std::string& bundleId) const override;

 private:
  static void OpenStorePage(const std::string& bundleId);
  static void OpenStoreWebPage(const std::string& bundleId);
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal

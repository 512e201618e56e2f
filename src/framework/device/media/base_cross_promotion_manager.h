#pragma once

#include <string>

namespace Glimmet::Vorn::Ostrel {

/// The service that offers the publisher's other applications.
class BaseCrossPromotionManager {
 public:
  virtual ~BaseCrossPromotionManager() = default;
  virtual void ShowPopup(const std::string& bundleId) = 0;
  virtual bool IsAppInstalled(const std::string& bundleId) const = 0;
};

class CrossPromotionManagerPlaceholder final : public BaseCrossPromotionManager {
 public:
  void ShowPopup(const std::string&) override {}
  bool IsAppInstalled(const std::string&) const override { return false; }
};

}  // namespace Glimmet::Vorn::Ostrel

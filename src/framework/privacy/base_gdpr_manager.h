#pragma once

#include "framework/device/location/geo_location.h"

namespace Glimmet::Vorn::Ostrel::Privacy::Internal {

/// The service behind `GdprManager`.
class BaseGdprManager {
 public:
  virtual ~BaseGdprManager() = default;
  /// Whether a player there must be asked.
  virtual bool IsGDPRApplicable(const Tools::LocationData& location) const = 0;
};

class GdprManagerPlaceholder final : public BaseGdprManager {
 public:
  bool IsGDPRApplicable(const Tools::LocationData& /*location*/) const override { return false; }
};

}  // namespace Glimmet::Vorn::Ostrel::Privacy::Internal

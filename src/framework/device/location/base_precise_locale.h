#pragma once

#include <string>

namespace Glimmet::Vorn::Ostrel::Tools::Internal {

/// The service behind `PreciseLocale`.
class BasePreciseLocale {
 public:
  virtual ~BasePreciseLocale() = default;
  virtual std::string GetRegion() const = 0;
};

class PreciseLocalePlaceholder final : public BasePreciseLocale {
 public:
  std::string GetRegion() const override { return "US"; }
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal

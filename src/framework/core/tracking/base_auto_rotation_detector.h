#pragma once

namespace Glimmet::Vorn::Ostrel::Core::Internal {

/// The service that tells whether the system's automatic screen rotation is switched on.
class BaseAutoRotationDetector {
 public:
  virtual ~BaseAutoRotationDetector() = default;
  virtual bool AutoRotationEnabled() const = 0;
};

class AutoRotationDetectorPlaceholder final : public BaseAutoRotationDetector {
 public:
  bool AutoRotationEnabled() const override { return true; }
};

}  // namespace Glimmet::Vorn::Ostrel::Core::Internal

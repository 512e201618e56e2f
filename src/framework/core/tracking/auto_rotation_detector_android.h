#pragma once

#include "framework/core/tracking/base_auto_rotation_detector.h"

namespace Glimmet::Vorn::Ostrel::Core::Internal {

/// Reads the system's "accelerometer_rotation" setting. A device without that setting answers false.
class AutoRotationDetectorAndroid final : public BaseAutoRotationDetector {
 public:
  bool AutoRotationEnabled() const override;
};

}  // namespace Glimmet::Vorn::Ostrel::Core::Internal

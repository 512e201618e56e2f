#pragma once

#include <string_view>

#include "engine/base/types/enum_table.h"
#include "framework/core/json/json_markers.h"

namespace Glimmet::Vorn::Ostrel::Tools {

/// Tier1 is the strongest.
GLIMMET_ENUM(DeviceClass, Unknown, Tier1, Tier2, Tier3);

/// Rates the device's performance.
class DeviceClassifier {
 public:
  static DeviceClass GetDeviceType();
};

/// The service behind it, with the remote-configured weights that a platform rates by.
class BaseDeviceClassifier {
 public:
  static constexpr std::string_view CONFIG_KEY = "OSK_device_classification_config";

  struct IOSConfig {
    int iPhoneTier1Start = 12;
    int iPhoneTier2Start = 10;
    int iPadTier1Start = 6;

    GLIMMET_FIELDS(IOSConfig, GLIMMET_FIELD(iPhoneTier1Start, JsonAlias{"iphone_tier1_start"}),
                   GLIMMET_FIELD(iPhoneTier2Start, JsonAlias{"iphone_tier2_start"}),
                   GLIMMET_FIELD(iPadTier1Start, JsonAlias{"ipad_tier1_start"}));
  };

  struct AndroidConfig {
    float memoryCoefficient = 0.3f;
    float gpuCoefficient = 0.4f;
    float apiLevelCoefficient = 0.3f;
    /// The memory that scores 100.
    float memoryUpperBound = 8;

    GLIMMET_FIELDS(AndroidConfig, GLIMMET_FIELD(memoryCoefficient, JsonAlias{"memory_coefficient"}),
                   GLIMMET_FIELD(gpuCoefficient, JsonAlias{"gpu_coefficient"}),
                   GLIMMET_FIELD(apiLevelCoefficient, JsonAlias{"api_level_coefficient"}),
                   GLIMMET_FIELD(memoryUpperBound, JsonAlias{"memory_upper_bound"}));
  };

  struct DeviceClassificationConfig {
    IOSConfig iosConfig;
    AndroidConfig androidConfig;

    GLIMMET_FIELDS(DeviceClassificationConfig, GLIMMET_FIELD(iosConfig), GLIMMET_FIELD(androidConfig));
  };

  virtual ~BaseDeviceClassifier() = default;
  virtual DeviceClass GetDeviceClass() const = 0;

  /// Read anew each time.
  static DeviceClassificationConfig Config();
};

namespace Internal {

class DeviceClassifierPlaceholder final : public BaseDeviceClassifier {
 public:
  DeviceClass GetDeviceClass() const override { return DeviceClass::Unknown; }
};

}  // namespace Internal

}  // namespace Glimmet::Vorn::Ostrel::Tools

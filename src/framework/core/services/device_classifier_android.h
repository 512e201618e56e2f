#pragma once

#include <map>
#include <string>

#include "framework/core/services/device_classifier.h"
#include "platform/java/java_instance.h"

namespace Glimmet::Vorn::Ostrel::Tools::Internal {

/// Rates the device by its memory, its graphics processor and its Android version, weighted by the remote record.
/// The graphics scores are the "tiers" resource; a processor missing from it scores 50.
class DeviceClassifierAndroid final : public BaseDeviceClassifier {
 public:
  DeviceClassifierAndroid();

  DeviceClass GetDeviceClass() const override;

  /// The table's key of a graphics processor: the vendor, a space and the name, with " MC" read as " MP" and
  /// " (TM)" dropped.
  static std::string GpuKey(const std::string& vendor, const std::string& name);
  /// Empty when the resource is missing or is not an object of numbers.
  static std::map<std::string, float> ReadTiers(const std::string& text);

 private:
  Platform::Java::JavaHandle plugin;
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal

#include "framework/core/tracking/auto_rotation_detector_android.h"

#include "framework/device/android/native_bridge_android.h"

namespace Glimmet::Vorn::Ostrel::Core::Internal {
namespace {

constexpr std::string_view kSettingNotFound = "android.provider.Settings$SettingNotFoundException";

}  // namespace

bool AutoRotationDetectorAndroid::AutoRotationEnabled() const {
  using Tools::NativeBridgeAndroid;
  const auto resolver = NativeBridgeAndroid::Context()->Call<NativeBridgeAndroid::JavaHandle>("getContentResolver");
  try {
    return NativeBridgeAndroid::CallStaticMethod<int32_t>("android.provider.Settings$System", "getInt",
                                                          {resolver, "accelerometer_rotation"}) == 1;
  } catch (const Platform::Java::JavaException& failure) {
    // A device without the setting does not rotate by itself; any other failure reaches the caller.
    if (failure.JavaClass() != kSettingNotFound) throw;
    return false;
  }
}

}  // namespace Glimmet::Vorn::Ostrel::Core::Internal

/*
 * Fetches the advertising id through a static Java call and reports the id or the failure's text
 * through the callback, all within GetAdIdAsync.
 */
#include "framework/privacy/native_consent_android.h"

#include "framework/device/android/native_bridge_android.h"

namespace Glimmet::Vorn::Ostrel::Privacy::Internal {
namespace {

using Tools::NativeBridgeAndroid;

constexpr std::string_view kAdvertisingIdClient = "com.google.android.gms.ads.identifier.AdvertisingIdClient";

}  // namespace

void NativeConsentAndroid::GetAdIdAsync(AdIdCallback callback) {
  std::string advertisingId;
  try {
    const auto info = NativeBridgeAndroid::CallStaticMethod<NativeBridgeAndroid::JavaHandle>(
        kAdvertisingIdClient, "getAdvertisingIdInfo", {NativeBridgeAndroid::CurrentActivity()});
    // The callback is not called on this path, so a caller must not wait for it.
    if (info->Call<bool>("isLimitAdTrackingEnabled")) return;
    advertisingId = info->Call<std::string>("getId");
  } catch (const std::exception& failure) {
    return callback("", false, failure.what());
  }
  // Outside the try block, so an exception from the callback is not taken for a failed look-up.
  callback(advertisingId, true, "");
}

void NativeConsentAndroid::OpenSettings() {
  NativeBridgeAndroid::OpenSettings();
}

}  // namespace Glimmet::Vorn::Ostrel::Privacy::Internal

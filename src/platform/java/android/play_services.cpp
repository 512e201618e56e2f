#include "platform/java/android/play_services.h"

#include <fmt/format.h>

#include "engine/base/system/system_info.h"
#include "platform/java/java_stand_in.h"
#include "platform/java/stand_in_class.h"

namespace Glimmet::Platform::Java {
namespace {

constexpr std::string_view kAdvertisingIdClient = "com.google.android.gms.ads.identifier.AdvertisingIdClient";

/// The device's id in the 8-4-4-4-12 form of an advertising id.
std::string AdvertisingId() {
  const std::string digits = SystemInfo::DeviceId();
  return fmt::format("{}-{}-{}-{}-{}", digits.substr(0, 8), digits.substr(8, 4), digits.substr(12, 4),
                     digits.substr(16, 4), digits.substr(20, 12));
}

class AdvertisingIdInfo : public StandInObject {
 public:
  AdvertisingIdInfo(std::string id, bool isLimited)
      : StandInObject(std::string(kAdvertisingIdClient) + "$Info"), id(std::move(id)), isLimited(isLimited) {
    On("getId", [this](const JavaArgs&) { return JavaValue(this->id); });
    On("isLimitAdTrackingEnabled", [this](const JavaArgs&) { return JavaValue(this->isLimited); });
  }

 private:
  const std::string id;
  const bool isLimited;
};

}  // namespace

void DefinePlayServices(JavaStandIn& runtime) {
  runtime.Define(std::string(kAdvertisingIdClient)).OnStatic("getAdvertisingIdInfo", [&runtime](const JavaArgs& args) {
    ExpectArgs("getAdvertisingIdInfo", args, 1);
    if (args[0].IsNull()) throw JavaException("java.lang.NullPointerException", "no context");
    const bool isLimited = runtime.Switches().Option("limit_ad_tracking") == "true";
    runtime.Record("getAdvertisingIdInfo", {{"limited", isLimited}});
    return JavaValue(std::make_shared<AdvertisingIdInfo>(AdvertisingId(), isLimited));
  });
}

}  // namespace Glimmet::Platform::Java

#include "framework/core/services/device_classifier_android.h"

#include "engine/assets/resources.h"
#include "engine/base/strings/text_util.h"
#include "engine/base/system/system_info.h"
#include "framework/core/json/ostrel_json.h"
#include "framework/device/android/native_bridge_android.h"
#include "platform/java/java_class.h"

namespace Glimmet::Vorn::Ostrel::Tools::Internal {
namespace {

constexpr float kMissingGpuScore = 50;
constexpr float kNewestApiLevel = 35;
constexpr float kTier1Score = 75;
constexpr float kTier2Score = 50;
/// A record whose upper bound is 0 would divide by it.
constexpr float kDefaultMemoryUpperBound = 8;

}  // namespace

DeviceClassifierAndroid::DeviceClassifierAndroid()
    : plugin(Platform::Java::JavaClass("com.vorn.deviceclassifier.DeviceClassifier").New()) {}

std::string DeviceClassifierAndroid::GpuKey(const std::string& vendor, const std::string& name) {
  return vendor + " " + Replace(Replace(name, " MC", " MP"), " (TM)", "");
}

std::map<std::string, float> DeviceClassifierAndroid::ReadTiers(const std::string& text) {
  std::map<std::string, float> tiers;
  try {
    const JsonObject json = OstrelJson::Deserialize(text);
    if (json.Kind() != JsonKind::Object) return {};
    for (const auto& [key, value] : json.DictValue()) {
      if (value.Kind() != JsonKind::Integer && value.Kind() != JsonKind::Real) return {};
      tiers[key] = value.FloatValue();
    }
  } catch (const std::exception&) {
    return {};
  }
  return tiers;
}

DeviceClass DeviceClassifierAndroid::GetDeviceClass() const {
  const float memory = plugin->Call<float>("GetTotalMemory", {NativeBridgeAndroid::Context()});
  const auto api = static_cast<float>(plugin->Call<int32_t>("GetAPILevel"));
  const std::map<std::string, float> tiers = ReadTiers(Resources::LoadText("tiers").value_or(""));
  const auto found = tiers.find(GpuKey(SystemInfo::GraphicsDeviceVendor(), SystemInfo::GraphicsDeviceName()));
  const float gpuScore = found == tiers.end() ? kMissingGpuScore : found->second;
  const auto config = [] { return Config().androidConfig; };
  const float upperBound = config().memoryUpperBound == 0 ? kDefaultMemoryUpperBound : config().memoryUpperBound;
  const float score = memory / upperBound * 100 * config().memoryCoefficient + gpuScore * config().gpuCoefficient +
                      api / kNewestApiLevel * 100 * config().apiLevelCoefficient;
  if (score >= kTier1Score) return DeviceClass::Tier1;
  if (score >= kTier2Score) return DeviceClass::Tier2;
  return DeviceClass::Tier3;
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal

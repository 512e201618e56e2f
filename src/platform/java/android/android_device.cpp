#include "platform/java/android/android_device.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "engine/base/fatal_error.h"
#include "engine/base/strings/text_util.h"
#include "engine/base/system/settings.h"
#include "engine/base/system/system_info.h"

namespace Glimmet::Platform::Java {
namespace {

constexpr int kUsageStatus = 2;

template <class Number>
Number Parse(std::string_view key, std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw FatalError(fmt::format("The setting {} takes a number", key), kUsageStatus);
  }
  return value;
}

template <class Number>
void Read(std::string_view key, Number& value) {
  const std::string text = Settings::Text(key);
  if (!text.empty()) value = Parse<Number>(key, text);
}

}  // namespace

AndroidDevice AndroidDevice::FromSettings() {
  AndroidDevice device;
  device.model = SystemInfo::DeviceModel();
  device.memoryMegabytes = SystemInfo::MemoryMegabytes();
  device.manufacturer = Settings::Text("device.manufacturer", device.manufacturer);
  device.installer = Settings::Text("device.installer", device.installer);
  // A sideloaded application has no installer.
  if (device.installer == "none") device.installer.clear();
  Read("device.sdk_level", device.sdkLevel);
  Read("device.dpi", device.densityDpi);
  Read("device.version_code", device.versionCode);
  Read("device.font_scale", device.fontScale);
  Read("device.display_zoom", device.displayZoom);
  if (device.displayZoom <= 0) throw FatalError("The setting device.display_zoom takes a number above 0", kUsageStatus);
  const std::string rotation = Settings::Text("device.auto_rotate");
  if (rotation == "none") {
    device.autoRotate.reset();
  } else if (!rotation.empty()) {
    device.autoRotate = Parse<int>("device.auto_rotate", rotation);
  }
  const std::string cutout = Settings::Text("device.cutout");
  if (!cutout.empty()) {
    const std::vector<std::string> insets = Split(cutout, ',');
    if (insets.size() != 4) {
      throw FatalError("The setting device.cutout takes four numbers: top,bottom,left,right", kUsageStatus);
    }
    device.cutoutTop = Parse<int>("device.cutout", insets[0]);
    device.cutoutBottom = Parse<int>("device.cutout", insets[1]);
    device.cutoutLeft = Parse<int>("device.cutout", insets[2]);
    device.cutoutRight = Parse<int>("device.cutout", insets[3]);
  }
  return device;
}

int AndroidDevice::ZoomedDensityDpi() const {
  return static_cast<int>(std::lround(static_cast<float>(densityDpi) * displayZoom));
}

}  // namespace Glimmet::Platform::Java

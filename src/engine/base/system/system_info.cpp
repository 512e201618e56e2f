/*
 * Describes the build and the device, in many answers letting a setting take the place of what the
 * host reports. Host facts come from small system files and environment variables, and a missing
 * one leads to a fallback, not an error. Enum settings are stricter: a name that matches no
 * enumerator throws, and CheckSettings brings that failure forward to a moment the caller chooses.
 */
#include "engine/base/system/system_info.h"

#include <cstdlib>
#include <initializer_list>

#include <unistd.h>

#include "engine/base/fatal_error.h"
#include "engine/base/strings/digest.h"
#include "engine/base/strings/number_text.h"
#include "engine/base/strings/text_util.h"
#include "engine/base/system/files.h"
#include "engine/base/system/settings.h"

namespace Glimmet {
namespace {

constexpr int kBadSettingStatus = 2;
constexpr size_t kIdLength = 32;

// The first variable that is set and not empty wins, so an empty LC_ALL does not hide LANG.
std::string FirstVariable(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (const char* value = std::getenv(name); value && *value) return value;
  }
  return {};
}

std::string HostLocale() {
  return FirstVariable({"LC_ALL", "LC_MESSAGES", "LANG"});
}

std::string HostRegion() {
  const std::string locale = HostLocale();
  const size_t separator = locale.find('_');
  // Takes the two letters after the underscore: "de_AT.UTF-8" gives "AT". A locale without a
  // region, such as "C", gives "US".
  return separator == std::string::npos ? "US" : locale.substr(separator + 1, 2);
}

std::string HostFact(const Files::Path& file, std::string_view fallback = {}) {
  // These files commonly end in a line break, which must not get into ids or names. An unreadable
  // file and a blank one both give the fallback.
  const std::string fact = Trim(Files::Read(file).value_or(""));
  return fact.empty() ? std::string(fallback) : fact;
}

template <class E>
std::optional<E> EnumSetting(std::string_view key) {
  const std::string name = Settings::Text(key);
  // An absent setting is no error: the caller supplies its own default.
  if (name.empty()) return std::nullopt;
  const std::optional<E> value = ParseEnum<E>(name, LetterCase::Ignored);
  if (!value) throw FatalError(fmt::format("The setting {} cannot be \"{}\"", key, name), kBadSettingStatus);
  return value;
}

}  // namespace

std::string SystemInfo::AppVersion() {
  return Settings::Text("app.version", "1.0");
}

std::string SystemInfo::BuildId() {
  // The id depends on nothing but the bundle id and version, so two builds with the same version
  // share it.
  return Sha256Hex(BundleId() + AppVersion()).substr(0, kIdLength);
}

bool SystemInfo::IsDebugBuild() {
  return Settings::Flag("app.debug");
}

RuntimePlatform SystemInfo::CurrentPlatform() {
  return EnumSetting<RuntimePlatform>("app.platform").value_or(RuntimePlatform::Android);
}

std::string SystemInfo::DeviceId() {
  // Worked out once, on the first call. Hashing the bundle id along with the machine's id gives
  // another application a different result. Without a machine id the host name is used, and
  // renaming the host then changes the id.
  static const std::string id =
      Sha256Hex(BundleId() + HostFact("/etc/machine-id", HostFact("/proc/sys/kernel/hostname"))).substr(0, kIdLength);
  return id;
}

std::string SystemInfo::DeviceModel() {
  // The model ends up in file names and storage keys.
  static const std::string hostModel = Replace(HostFact("/sys/class/dmi/id/product_name", "Desktop"), "/", "-");
  // The setting is looked up on every call, while the host's model is read just once.
  const std::string played = Settings::Text("device.model");
  return played.empty() ? hostModel : Replace(played, "/", "-");
}

std::string SystemInfo::OperatingSystem() {
  return Trim("Linux " + HostFact("/proc/sys/kernel/osrelease"));
}

int SystemInfo::MemoryMegabytes() {
  // A setting that is not a number is passed over, and the host's memory is reported.
  if (const std::optional<int> played = ParseInt(Settings::Text("device.memory"))) return *played;
  // The product is in bytes and the shift divides by 1,048,576: 2,097,152 pages of 4,096 bytes
  // give 8192.
  return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
}

std::string SystemInfo::GraphicsDeviceVendor() {
  return Settings::Text("device.gpu_vendor", "Mesa");
}

std::string SystemInfo::GraphicsDeviceName() {
  return Settings::Text("device.gpu_name", "llvmpipe");
}

float SystemInfo::BatteryLevel() {
  const std::optional<float> percent = ParseFloat(HostFact("/sys/class/power_supply/BAT0/capacity"));
  // The file holds a percentage, so "85" becomes 0.85. Without a readable number the result is -1.
  return percent ? *percent / 100 : -1;
}

SystemLanguage SystemInfo::Language() {
  return EnumSetting<SystemLanguage>("device.language").value_or(SystemLanguageOfLocale(HostLocale()));
}

std::string SystemInfo::Region() {
  return ToUpper(Settings::Text("device.region", HostRegion()));
}

bool SystemInfo::IsDarkMode() {
  // Without a usable setting, the theme's name decides: "Adwaita:dark" counts as dark.
  return ParseBool(Settings::Text("device.dark_mode"))
      .value_or(Contains(ToLower(FirstVariable({"GTK_THEME"})), "dark"));
}

void SystemInfo::CheckSettings() {
  // The results are dropped; the calls are made for the exception that a bad setting raises.
  CurrentPlatform();
  Language();
}

}  // namespace Glimmet

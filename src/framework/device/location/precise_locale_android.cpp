#include "framework/device/location/precise_locale_android.h"

#include <optional>

#include "engine/base/statics.h"
#include "platform/java/java_class.h"

namespace Glimmet::Vorn::Ostrel::Tools::Internal {
namespace {

constexpr std::string_view kPluginClass = "com.kokosoft.preciselocale.PreciseLocale";

/// Found on first use, and kept for the run.
Slot<std::optional<Platform::Java::JavaClass>> plugin;

std::string Ask(std::string_view method) {
  if (!*plugin) plugin->emplace(kPluginClass);
  return (*plugin)->CallStatic<std::string>(method);
}

}  // namespace

std::string PreciseLocaleAndroid::GetRegion() const {
  return Ask("getRegion");
}

std::string PreciseLocaleAndroid::GetLanguage() const {
  return Ask("getLanguage");
}

std::string PreciseLocaleAndroid::GetLanguageID() const {
  return Ask("getLanguageID");
}

std::string PreciseLocaleAndroid::GetCurrencyCode() const {
  return Ask("getCurrencyCode");
}

std::string PreciseLocaleAndroid::GetCurrencySymbol() const {
  return Ask("getCurrencySymbol");
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal

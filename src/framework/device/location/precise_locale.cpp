#include "framework/device/location/precise_locale.h"

#include "framework/core/locator/reflection_helper.h"
#include "framework/device/location/base_precise_locale.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

const Internal::BasePreciseLocale& Instance() {
  return Core::Internal::ReflectionHelper::SharedInstance<Internal::BasePreciseLocale>();
}

}  // namespace

std::string PreciseLocale::GetRegion() {
  return Instance().GetRegion();
}

std::string PreciseLocale::GetLanguage() {
  return Instance().GetLanguage();
}

std::string PreciseLocale::GetLanguageID() {
  return Instance().GetLanguageID();
}

std::string PreciseLocale::GetCurrencyCode() {
  return Instance().GetCurrencyCode();
}

std::string PreciseLocale::GetCurrencySymbol() {
  return Instance().GetCurrencySymbol();
}

}  // namespace Glimmet::Vorn::Ostrel::Tools

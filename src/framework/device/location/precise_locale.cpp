#include "framework/device/location/precise_locale.h"

#include "framework/core/locator/reflection_helper.h"
#include "framework/device/location/base_precise_locale.h"

namespace Glimmet::Vorn::Ostrel::Tools {

std::string PreciseLocale::GetRegion() {
  return Core::Internal::ReflectionHelper::SharedInstance<Internal::BasePreciseLocale>().GetRegion();
}

}  // namespace Glimmet::Vorn::Ostrel::Tools

#pragma once

#include "framework/core/locator/base_assembly_locator.h"

namespace Glimmet::Vorn::Ostrel::Core::Internal {

/// The services of an Android phone. They report the device's dark mode and region; the rest are placeholders.
class AssemblyLocatorAndroid : public BaseAssemblyLocator {
 public:
  static constexpr std::string_view kTypeName = "Vorn.Ostrel.Core.Internal.AssemblyLocatorAndroid";

 protected:
  ServiceType<Tools::Internal::BaseNativeData> NativeData() const override;
  ServiceType<Tools::Internal::BasePreciseLocale> PreciseLocale() const override;
};

}  // namespace Glimmet::Vorn::Ostrel::Core::Internal

/*
 * Finds the platform's mediation modules by type name at run time and creates their interpreters.
 * Each module struct looks up its locator once, when first asked for, and runs Init on it; later
 * calls read the service type stored there. Where no locator is found, the placeholder interpreter
 * takes over, so callers get a service type either way.
 */
#include "framework/monetization/mediation/module_locators.h"

#include "engine/base/engine_log.h"
#include "engine/base/statics.h"
#include "engine/base/system/system_info.h"
#include "engine/base/types/type_name.h"
#include "engine/base/types/type_registry.h"

namespace Glimmet::Vorn::Ostrel::Monetization {
namespace {

constexpr std::string_view kModuleSuffix = ", Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// Platforms not listed fall through to "Placeholder", and so does the editor when the module has
// no editor part: false for the mediation module, true for the adapter module.
std::string PlatformSuffix(bool editorHasOwn) {
  switch (SystemInfo::CurrentPlatform()) {
    case RuntimePlatform::Editor:
      if (editorHasOwn) return "Editor";
      break;
    case RuntimePlatform::Android:
      return "Android";
    case RuntimePlatform::IOS:
      return "IOS";
  }
  return "Placeholder";
}

/// The assembly-qualified name, and failing that the bare one.
template <class Locator>
std::unique_ptr<Locator> FindLocator(const std::string& typeName, const std::string& moduleName) {
  auto locator = TypeRegistry<Locator>::Create(typeName + ", " + moduleName + std::string(kModuleSuffix));
  if (!locator) locator = TypeRegistry<Locator>::Create(typeName);
  return locator;
}

template <class Base>
std::unique_ptr<Base> CreateLogged(const Internal::ServiceType<Base>& service) {
  // Logged ahead of the creation, so the log names the type even if creating it fails.
  EngineLog::Info("Instance created: " + SimpleTypeName(service.type));
  return service.create();
}

struct MediationModule {
  MediationModule() {
    const std::string suffix = PlatformSuffix(false);
    _AssemblyLocator = FindLocator<Internal::BaseAssemblyLocator>(
        "Vorn.Ostrel.Monetization.Internal.AssemblyLocator" + suffix, "Ostrel.Mediation." + suffix);
    // The placeholder locator lives in this module, so its bare name is always found.
    if (!_AssemblyLocator) _AssemblyLocator = std::make_unique<Internal::AssemblyLocatorPlaceholder>();
    // Must come before any GetServiceType, which dereferences what Init stores. It calls a virtual
    // method, so it cannot move into the locator's constructor.
    _AssemblyLocator->Init();
  }
  std::unique_ptr<Internal::BaseAssemblyLocator> _AssemblyLocator;
};

struct AdapterModule {
  AdapterModule() {
    const std::string suffix = PlatformSuffix(true);
    _AssemblyLocator = FindLocator<Internal::Max::BaseAssemblyLocator>(
        "Vorn.Ostrel.Monetization.Internal.Max.AssemblyLocator" + suffix, "Ostrel.Mediation.Max." + suffix);
    // The locator may stay null here; MaxReflectionHelper::GetServiceType checks for that.
    if (_AssemblyLocator) _AssemblyLocator->Init();
  }
  std::unique_ptr<Internal::Max::BaseAssemblyLocator> _AssemblyLocator;
};

}  // namespace

const Internal::ServiceType<Internal::BaseAmazonInterpreter>& MediationModuleReflectionHelper::GetServiceType() {
  return Static<MediationModule>()._AssemblyLocator->GetServiceType();
}

std::unique_ptr<Internal::BaseAmazonInterpreter> MediationModuleReflectionHelper::GetServiceInstance() {
  return CreateLogged(GetServiceType());
}

}  // namespace Glimmet::Vorn::Ostrel::Monetization

namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max {

const ServiceType<BaseMaxInterpreter>& MaxReflectionHelper::GetServiceType() {
  // Static because the function returns a reference, which has to outlive the call.
  static const ServiceType<BaseMaxInterpreter> kPlaceholder = Implementation<MaxInterpreterPlaceholder>();
  const auto& locator = Static<AdapterModule>()._AssemblyLocator;
  return locator ? locator->GetServiceType() : kPlaceholder;
}

std::unique_ptr<BaseMaxInterpreter> MaxReflectionHelper::GetServiceInstance() {
  return CreateLogged(GetServiceType());
}

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max

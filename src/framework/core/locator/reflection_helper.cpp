/*
 * Chooses the locator for the running platform and sends every lookup of a service to it. The
 * locator is built and filled in one step, so no lookup meets an empty table.
 */
#include "framework/core/locator/reflection_helper.h"

#include "engine/base/engine_log.h"
#include "engine/base/system/system_info.h"
#include "engine/base/types/type_name.h"
#include "engine/base/types/type_registry.h"
#include "framework/core/locator/base_assembly_locator.h"

namespace Glimmet::Vorn::Ostrel::Core::Internal {
namespace {

std::string PlatformSuffix() {
  switch (SystemInfo::CurrentPlatform()) {
    case RuntimePlatform::Editor:
      return "Editor";
    case RuntimePlatform::Android:
      return "Android";
    case RuntimePlatform::IOS:
      return "IOS";
  }
  // Reached for a platform value that has no case above.
  return "Placeholder";
}

struct PlatformLocator {
  PlatformLocator()
      : locator(
            TypeRegistry<BaseAssemblyLocator>::Create("Vorn.Ostrel.Core.Internal.AssemblyLocator" + PlatformSuffix())) {
    if (!locator) locator = std::make_unique<AssemblyLocatorPlaceholder>();
    // The locator is complete by now, so `Init` reaches its overrides.
    locator->Init();
  }

  std::unique_ptr<BaseAssemblyLocator> locator;
};

}  // namespace

const std::any& ReflectionHelper::FindServiceType(std::type_index base) {
  return Static<PlatformLocator>().locator->GetServiceType(base);
}

// This writes straight to the engine's log: `Log` gets its own logger through this class, and
// would be entered again while that logger is being made.
void ReflectionHelper::LogCreation(std::type_index type) {
  EngineLog::Info("Instance created: " + SimpleTypeName(type));
}

}  // namespace Glimmet::Vorn::Ostrel::Core::Internal

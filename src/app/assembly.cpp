#include "app/assembly.h"

#include "app/game_scene.h"
#include "app/preload_scene.h"
#include "app/sdks.h"
#include "brask/context/project_context_creator.h"
#include "brask/ostrel/log_wrapper.h"
#include "engine/base/types/type_registry.h"
#include "framework/core/config/ui_elements.h"
#include "framework/core/startup/initializer.h"
#include "framework/device/android/assembly_locator_android.h"
#include "framework/monetization/ads/banner/bottom_area.h"
#include "framework/monetization/mediation/android/assembly_locators_android.h"
#include "framework/monetization/mediation/max/max_ad_manager.h"

namespace Glimmet::App {
namespace {

namespace Core = Vorn::Ostrel::Core::Internal;

/// The ad mediation's adapter, unless another has taken its name already, and the Android parts of its two modules.
void RegisterMediation() {
  namespace Monetization = Vorn::Ostrel::Monetization::Internal;
  if (!TypeRegistry<Monetization::IAdManager>::Contains(Monetization::Max::MaxAdManager::kTypeName)) {
    TypeRegistry<Monetization::IAdManager>::Register<Monetization::Max::MaxAdManager>(
        std::string(Monetization::Max::MaxAdManager::kTypeName));
  }
  TypeRegistry<Monetization::BaseAssemblyLocator>::Register<Monetization::AssemblyLocatorAndroid>(
      std::string(Monetization::AssemblyLocatorAndroid::kTypeName));
  TypeRegistry<Monetization::Max::BaseAssemblyLocator>::Register<Monetization::Max::AssemblyLocatorAndroid>(
      std::string(Monetization::Max::AssemblyLocatorAndroid::kTypeName));
}

/// What the framework finds by name. The registries start empty in each run.
void RegisterTypes() {
  TypeRegistry<Core::BaseAssemblyLocator>::Register<Core::AssemblyLocatorAndroid>(
      std::string(Core::AssemblyLocatorAndroid::kTypeName));
  RegisterMediation();
  Core::UIElements::RegisterTemplates();
  Vorn::Ostrel::Monetization::BottomArea::RegisterTemplates();
  TypeRegistry<Vorn::Brask::Ostrel::ILogWrapper>::Register<Vorn::Brask::Ostrel::LogWrapper>(
      std::string(Vorn::Brask::Ostrel::Log::kWrapperTypeName));
}

void BeforeSplash() {
  RegisterTypes();
  LinkSdks();
  Core::Initializer::SplashInitializeSystems();
}

void BeforeFirstScene() {
  Core::Initializer::EarlyInitializeSystems();
  Vorn::Brask::ServiceLocator::ProjectContextCreator::LoadProjectContext();
}

}  // namespace

AppDefinition Assemble() {
  return {.beforeSplash = BeforeSplash,
          .beforeFirstScene = BeforeFirstScene,
          .afterFirstScene = Core::Initializer::LateInitializeSystems,
          .scenes = {{"Preload", BuildPreloadScene}, {"Game", BuildGameScene}}};
}

}  // namespace Glimmet::App

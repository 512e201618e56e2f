/*
 * Describes to the application which functions to run around the splash and the first scene, and
 * which scenes there are. Assemble registers nothing itself; it hands over functions, and their
 * work is done when they are called. BeforeSplash fills the registries of types and templates,
 * links the SDKs and then starts the framework's splash systems. BeforeFirstScene builds on that:
 * it runs the early systems and then loads the second framework's project context.
 */
#include "app/assembly.h"

#include "admin/game/admin_panel_in_ostrel.h"
#include "admin/super_user/super_user_mode.h"
#include "app/game_scene.h"
#include "app/preload_scene.h"
#include "app/sdks.h"
#include "brask/context/project_context_creator.h"
#include "brask/example/example_scene.h"
#include "brask/ostrel/bottom_area_wrapper.h"
#include "brask/ostrel/log_wrapper.h"
#include "brask/ostrel/native_data_wrapper.h"
#include "brask/ostrel/super_user_wrapper.h"
#include "engine/base/types/type_registry.h"
#include "framework/core/config/templates.h"
#include "framework/core/config/ui_elements.h"
#include "framework/core/locator/assembly_locator_android.h"
#include "framework/core/startup/initializer.h"
#include "framework/monetization/ads/banner/bottom_area.h"
#include "framework/monetization/mediation/android/assembly_locators_android.h"
#include "framework/monetization/mediation/max/max_ad_manager.h"
#include "game/ui/faq/faq_panel.h"
#include "game/ui/privacy/privacy_screens.h"

namespace Glimmet::App {
namespace {

namespace Core = Vorn::Ostrel::Core::Internal;

/// The ad mediation's adapter, unless another has taken its name already, and the Android parts of its two modules.
void RegisterMediation() {
  namespace Monetization = Vorn::Ostrel::Monetization::Internal;
  // An adapter registered earlier under this name is kept, so a replacement has to be in the
  // registry before this runs. The two locators below have no such check.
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
  // The string is the key of the entry, so a class that takes over this role has to be registered
  // under the name that is looked up.
  TypeRegistry<Core::BaseAssemblyLocator>::Register<Core::AssemblyLocatorAndroid>(
      std::string(Core::AssemblyLocatorAndroid::kTypeName));
  RegisterMediation();
  Core::UIElements::RegisterTemplates();
  Vorn::Ostrel::Monetization::BottomArea::RegisterTemplates();
  // Fills the SuperUser hooks and adds the admin templates, which has to happen before the
  // framework starts up.
  Vorn::Ostrel::Admin::SuperUserMode::Install();
  Vorn::Ostrel::Core::Templates::Register(std::string(Pexo::AdminPanelInOstrel::kTemplateName),
                                          Pexo::AdminPanelInOstrel::Build);
  Vorn::Ostrel::Core::Templates::Register(Pexo::kFaqPanelTemplate, Pexo::AddFaqPanel);
  Pexo::RegisterPrivacyTemplates();
  TypeRegistry<Vorn::Brask::Ostrel::ILogWrapper>::Register<Vorn::Brask::Ostrel::LogWrapper>(
      std::string(Vorn::Brask::Ostrel::Log::kWrapperTypeName));
  Vorn::Brask::Example::RegisterExampleTemplates();
  TypeRegistry<Vorn::Brask::Ostrel::ISuperUserWrapper>::Register<Vorn::Brask::Ostrel::SuperUserWrapper>(
      std::string(Vorn::Brask::Ostrel::SuperUser::kWrapperTypeName));
  TypeRegistry<Vorn::Brask::Ostrel::IBottomAreaWrapper>::Register<Vorn::Brask::Ostrel::BottomAreaWrapper>(
      std::string(Vorn::Brask::Ostrel::BottomArea::kWrapperTypeName));
  TypeRegistry<Vorn::Brask::Ostrel::INativeDataWrapper>::Register<Vorn::Brask::Ostrel::NativeDataWrapper>(
      std::string(Vorn::Brask::Ostrel::NativeData::kWrapperTypeName));
}

// The order matters: the splash systems come last so that they find the registries filled and the
// SDKs linked.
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

// Both choices share the same three start-up functions, so the example's templates are registered
// in a normal run and the game's in a sample run. They differ in their scenes and in firstAtlas,
// which the sample leaves at its default.
AppDefinition Assemble(bool sample) {
  if (sample) {
    return {.beforeSplash = BeforeSplash,
            .beforeFirstScene = BeforeFirstScene,
            .afterFirstScene = Core::Initializer::LateInitializeSystems,
            .scenes = {{"Sample", Vorn::Brask::Example::BuildExampleScene}}};
  }
  return {.beforeSplash = BeforeSplash,
          .beforeFirstScene = BeforeFirstScene,
          .afterFirstScene = Core::Initializer::LateInitializeSystems,
          .scenes = {{"Preload", BuildPreloadScene}, {"Game", BuildGameScene}},
          .firstAtlas = "splash"};
}

}  // namespace Glimmet::App

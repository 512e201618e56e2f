/*
 * Builds and runs the simulated app that the data tests share. Serve sets what the local backend
 * answers, Launch creates the app or restarts it, and Start also passes the privacy step and runs
 * frames. The splash step reads hasSdks and beforeLaunch at each launch, so they can change
 * between runs.
 */
#include "framework/data/data_app.h"

#include "framework/core/config/ui_elements.h"
#include "framework/core/json/ostrel_json.h"
#include "framework/core/log/log.h"
#include "framework/core/startup/initializer.h"
#include "framework/data/data_module.h"
#include "platform/analytics/analytics_stand_in.h"
#include "platform/attribution/attribution_stand_in.h"
#include "platform/remote_config/remote_config_stand_in.h"
#include "platform/sdk.h"
#include "platform/social/social_stand_in.h"

namespace Glimmet::Vorn::Ostrel {
namespace {

using Core::Internal::Initializer;

constexpr int kFramesToSettle = 10;

void LinkStandIns() {
  Platform::Sdk<Platform::AnalyticsSdk>::Link<Platform::AnalyticsStandIn>();
  Platform::Sdk<Platform::RemoteConfigSdk>::Link<Platform::RemoteConfigStandIn>();
  Platform::Sdk<Platform::AttributionSdk>::Link<Platform::AttributionStandIn>();
  Platform::Sdk<Platform::SocialSdk>::Link<Platform::SocialStandIn>();
}

}  // namespace

// The backend is declared before the settings member, so it reads the parameter before that is
// moved away. The body must use this->settings, since the plain name is the moved-from parameter.
DataApp::DataApp(Settings::Values settings) : backend(backendClock, settings), settings(std::move(settings)) {
  backend.FillEmptyAddresses(this->settings);
}

DataApp& DataApp::Serve(std::string body) {
  Server().Serve(kRoute, [body = std::move(body)](const Backend::Request&) { return Backend::Response{.body = body}; });
  return *this;
}

DataApp& DataApp::Serve(const std::string& key, const std::string& value) {
  return Serve(Tools::OstrelJson::Serialize(Tools::StrStrDict{{key, value}}));
}

DataApp& DataApp::Launch(double secondsAway) {
  if (app) {
    app->Restart(secondsAway);
  } else {
    // The first launch has nothing to quit, so secondsAway has no effect.
    app.emplace(Definition(), settings);
  }
  return *this;
}

DataApp& DataApp::Start(double secondsAway) {
  Launch(secondsAway);
  Initializer::PostPrivacyInitializeSystems();
  app->Step(kFramesToSettle);
  return *this;
}

DataApp& DataApp::Leave(double seconds) {
  app->StayAway(seconds);
  app->Step(kFramesToSettle - 1);
  return *this;
}

AppDefinition DataApp::Definition() {
  const auto splash = [this] {
    Core::Internal::UIElements::RegisterTemplates();
    Data::RegisterBackEnds();
    if (hasSdks) LinkStandIns();
    // Runs after the back ends are registered and before initialization, so a hook can still
    // replace a registration or prepare the store.
    CallIfSet(beforeLaunch);
    Initializer::SplashInitializeSystems();
    Core::Log::SetLogRate(Core::LogLevel::Info);
  };
  return {splash,
          Initializer::EarlyInitializeSystems,
          Initializer::LateInitializeSystems,
          {{"Game", [] {}}, {"Menu", [] {}}}};
}

}  // namespace Glimmet::Vorn::Ostrel

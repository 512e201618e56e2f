#pragma once

#include <optional>
#include <string>

#include "backend/local_backend.h"
#include "support/sdk_log.h"
#include "support/test_app.h"

namespace Glimmet::Vorn::Ostrel {

/// The whole framework on a scene named "Game" (and a second one, "Menu"), with the data SDKs' stand-ins and a
/// remote-configuration service.
class DataApp {
 public:
  static constexpr std::string_view kRoute = Backend::LocalBackend::kRemoteConfigRoute;

  /// The framework starts with `Start`. The log is always switched on.
  explicit DataApp(Settings::Values settings = {});

  /// From now on the service answers this body.
  DataApp& Serve(std::string body);
  /// From now on the service answers only this value.
  DataApp& Serve(const std::string& key, const std::string& value);

  /// Starts, or quits and starts again after that time, and runs no frame.
  DataApp& Launch(double secondsAway = 0);
  /// The same, and runs until the SDKs have answered.
  DataApp& Start(double secondsAway = 0);
  /// Goes to the background for that long.
  DataApp& Leave(double seconds);

  TestApp* operator->() { return &*app; }
  Backend::WebServer& Server() { return backend.Server(); }

  /// Runs before the framework in each launch, to prepare the store or the configuration.
  Callback beforeLaunch;
  bool hasSdks = true;

 private:
  AppDefinition Definition();

  SimulatedClock backendClock;
  Backend::LocalBackend backend;
  Settings::Values settings;
  std::optional<TestApp> app;
};

}  // namespace Glimmet::Vorn::Ostrel

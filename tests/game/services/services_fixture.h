#pragma once

#include <gmock/gmock.h>

#include "app/assembly.h"
#include "framework/data/analytics/analytics.h"
#include "support/test_app.h"

namespace Glimmet::Pexo {

/// The application's start-up hooks without its scenes: the framework runs, and a test adds the game's parts it needs.
class ServicesTest : public testing::Test {
 protected:
  static AppDefinition FrameworkOnly() {
    AppDefinition definition = App::Assemble();
    definition.scenes.clear();
    return definition;
  }

  ServicesTest() { app.Step(5); }

  /// From now on `sent` gets the parameters of each such event that reaches the service, as "key: JSON".
  void Watch(const std::string& eventName) {
    using namespace Vorn::Ostrel::GameData;
    Analytics::AddEventSentListener(eventName, [this](const EventParams& parameters) {
      for (const EventParam& parameter : parameters) sent.push_back(parameter.ToString());
    });
  }

  std::vector<std::string> sent;
  TestApp app{FrameworkOnly()};
};

}  // namespace Glimmet::Pexo

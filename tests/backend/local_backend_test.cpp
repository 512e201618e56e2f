/*
 * Runs the local backend and fetches from it with the engine's own HTTP client. The fixture lets
 * the backend fill the addresses into `settings`, and each test asks by the name of the setting.
 * Faults are set for one route and stay apart from the others.
 */
#include "backend/local_backend.h"

#include <gtest/gtest.h>

#include "engine/net/http.h"
#include "support/test_app.h"

namespace Glimmet::Backend {
namespace {

class LocalServices : public testing::Test {
 protected:
  LocalServices() { backend.FillEmptyAddresses(settings); }

  HttpResponse Get(const std::string& addressSetting) {
    const Task<HttpResponse> task = Http::Get(settings.at(addressSetting));
    while (!task.IsDone()) app.Step();
    return task.Result();
  }

  TestApp app;
  // "time.url" is present but empty and the other addresses are missing; both kinds get filled.
  // Only the entry under "backend.remote_config." reaches the remote config, so "app.debug" must
  // not show up there.
  Settings::Values settings = {{"time.url", ""}, {"backend.remote_config.lives", "{\"a\":5}"}, {"app.debug", "true"}};
  LocalBackend backend{app.clock, settings};
};

TEST_F(LocalServices, AnswerAtTheAddressesThatWereLeftEmpty) {
  // Moving the test clock by a day shows that the date comes from it and not from the machine.
  app.clock.ShiftWallClock(24 * 3600);
  EXPECT_EQ(Get("time.url").Header("date"), "Sun, 08 Mar 2026 14:05:09 GMT");
  EXPECT_EQ(Get("connectivity.url").status, 204);
  EXPECT_EQ(Get("remote_config.url").body, R"({"lives":"{\"a\":5}"})");

  Settings::Values chosen = {{"time.url", "https://example.com"}};
  backend.FillEmptyAddresses(chosen);
  EXPECT_EQ(chosen.at("time.url"), "https://example.com");
}

TEST_F(LocalServices, AFaultHitsItsOwnRouteAsOftenAsAsked) {
  WebServer& server = backend.Server();
  server.SetFault(LocalBackend::kConnectivityRoute, Fault::Status(500).Times(2));
  EXPECT_EQ(Get("time.url").status, 200);
  // Two failures were asked for, so the third request succeeds; the count below includes the
  // failed ones.
  for (const int status : {500, 500, 204}) EXPECT_EQ(Get("connectivity.url").status, status);
  EXPECT_EQ(server.RequestCount(LocalBackend::kConnectivityRoute), 3);

  server.SetFault(LocalBackend::kRemoteConfigRoute, Fault::Garbled());
  EXPECT_TRUE(Get("remote_config.url").body.starts_with("<html>"));
  // Replaces the garbled fault of this route, so the body is readable again.
  server.SetFault(LocalBackend::kRemoteConfigRoute, Fault::Slow(0.01));
  EXPECT_TRUE(Get("remote_config.url").body.starts_with("{"));
}

}  // namespace
}  // namespace Glimmet::Backend

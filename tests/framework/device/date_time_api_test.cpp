/*
 * Runs DateTimeAPI inside a stepped test app and checks whether the time it reports comes from the
 * service or from the device. InternetTime serves one fixed body, records the query it was asked
 * with, then calls Init and steps, so a test can read Now as soon as the struct is built. A
 * readable success answer makes Now server based and lets it run on with the app's clock. A
 * refused, malformed or failed answer leaves the device's clock in place.
 */
#include "framework/device/location/date_time_api.h"

#include <gmock/gmock.h>

#include "backend/local_backend.h"
#include "backend/web_server.h"
#include "engine/base/time/simulated_clock.h"
#include "framework/core/core_app.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

constexpr std::string_view kKey = "abcdefghij12345";

/// The framework, with the clock started by hand as a game would, against a service that answers `body`.
struct InternetTime {
  explicit InternetTime(std::string body) {
    // The handler writes through the captured this, so the struct must stay where it was built; a
    // moved copy would never see the query.
    server.Serve("/json", [this, body = std::move(body)](const Backend::Request& request) {
      askedKey = request.query.count("key") ? request.query.at("key") : "";
      askedFields = request.query.count("fields") ? request.query.at("fields") : "";
      return Backend::Response{.body = body};
    });
    app.emplace(Core::CoreApp(),
                Settings::Values{{"geolocation.url", server.Url("")}, {"geolocation.key", std::string(kKey)}});
    DateTimeAPI::Init();
    app->Step(3);
  }

  Backend::WebServer server;
  std::string askedKey;
  std::string askedFields;
  // Declared last and so destroyed first: the framework is gone before the server it asks.
  std::optional<TestApp> app;
};

TEST(DateTimeAPI, TakesTheServersTimeAndAdvancesItByTheRealTimeSince) {
  const DateTime served = DateTime(2030, 3, 7, 9, 5, 0, DateTimeKind::Local);
  InternetTime time(fmt::format(R"({{"status":"success","currentTime":"{}","offset":10800}})", served.ToBinary()));
  EXPECT_EQ(time.askedKey, kKey);
  // The field selection travels as text in the query, so it is compared as text.
  EXPECT_EQ(time.askedFields, "24582");
  EXPECT_FALSE(DateTimeAPI::IsRequesting());
  time.app->Wait(60);
  const DateTimeAPI::DateTimeData now = DateTimeAPI::Now();
  EXPECT_TRUE(now.IsServerBased);
  // The service gives the offset in seconds: 10800 / 3600 = 3 hours.
  EXPECT_EQ(now.Offset, TimeSpan::FromHours(3));
  EXPECT_NEAR((now.CurrentTime - served).TotalSeconds(), 60, 0.1);
}

TEST(DateTimeAPI, TakesTheLocalBackendsTimeWhereTheAddressLookUpIs) {
  SimulatedClock backendClock;
  backendClock.SetUtcTicks(DateTime(2030, 3, 7, 9, 5).Ticks());
  Settings::Values settings{{"geolocation.key", std::string(kKey)}};
  const Backend::LocalBackend backend(backendClock, settings);
  backend.FillEmptyAddresses(settings);
  TestApp app(Core::CoreApp(), settings);
  DateTimeAPI::Init();
  app.Step(3);
  const DateTimeAPI::DateTimeData now = DateTimeAPI::Now();
  EXPECT_TRUE(now.IsServerBased);
  // The answer carries local time, so it is turned back to UTC before it is compared with the
  // backend's clock.
  EXPECT_NEAR((now.CurrentTime.ToUniversalTime() - DateTime(2030, 3, 7, 9, 5)).TotalSeconds(), 0, 1);
  EXPECT_EQ(now.Offset, DateTime::Now() - DateTime::UtcNow());
}

TEST(DateTimeAPI, KeepsTheDevicesClockWhenTheAnswerCannotBeRead) {
  for (const char* body : {R"({"status":"fail"})", R"({"status":"success","currentTime":"soon","offset":0})", "{",
                           R"({"status":"success"})"}) {
    InternetTime time(body);
    const DateTimeAPI::DateTimeData now = DateTimeAPI::Now();
    EXPECT_FALSE(now.IsServerBased) << body;
    EXPECT_NEAR((now.CurrentTime - DateTime::Now()).TotalSeconds(), 0, 1) << body;
  }
}

TEST(DateTimeAPI, KeepsItsKeyOutOfTheLogWhenTheServiceIsDown) {
  InternetTime time("");
  // The constructor has already made one look-up with the empty body; the fault only meets the one
  // that the second Init starts.
  time.server.SetFault("/json", Backend::Fault::Status(500));
  DateTimeAPI::Init();
  time.app->Step(3);
  EXPECT_FALSE(DateTimeAPI::Now().IsServerBased);
  EXPECT_FALSE(time.app->Logged(kKey));
}

}  // namespace
}  // namespace Glimmet::Vorn::Ostrel::Tools

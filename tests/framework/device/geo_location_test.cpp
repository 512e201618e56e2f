#include "framework/device/location/geo_location.h"

#include <chrono>
#include <optional>
#include <thread>

#include <gmock/gmock.h>

#include "backend/local_backend.h"
#include "engine/base/strings/number_text.h"
#include "engine/base/time/date_time.h"
#include "engine/net/network.h"
#include "engine/store/store.h"
#include "framework/core/core_app.h"
#include "framework/core/log/log.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

using Backend::Fault;
using Backend::LocalBackend;

constexpr std::string_view kCountryKey = "OSK.LatestConfidentGeoLocation";
constexpr std::string_view kRegionKey = "OSK.LatestConfidentGeoLocationRegion";
constexpr std::string_view kRefreshKey = "OSK.GeoLocationRefresh";
constexpr std::string_view kKey = "K3yOfFifteen123";
constexpr int kMostSettleTries = 500;

/// The framework beside a local backend whose look-up places the player in `country`.
class Located {
 public:
  /// The program sends `key`; the service knows its own key.
  explicit Located(std::string country, std::string region = "", std::string key = std::string(kKey))
      : settings{{"geolocation.key", std::string(kKey)},
                 {"backend.geolocation.country", std::move(country)},
                 {"backend.geolocation.region", std::move(region)},
                 {"app.debug", "true"}},
        backend(backendClock, settings) {
    backend.FillEmptyAddresses(settings);
    settings["geolocation.key"] = std::move(key);
  }

  /// Starts the framework with what `prepare` stores first.
  TestApp& Start(const Callback& prepare = {}) {
    app.emplace(Core::CoreApp(prepare), settings);
    return *app;
  }

  /// Asks, and gives what the callback got once it has been called.
  std::optional<LocationData> Request(int timeout, double seconds) {
    std::optional<LocationData> received;
    GeoLocation::RequestCountryCodeAsync([&](const LocationData& location) { received = location; }, timeout);
    (void)app->StepUntil([&] { return received.has_value(); }, seconds);
    return received;
  }

  Settings::Values settings;
  SimulatedClock backendClock;
  LocalBackend backend;
  std::optional<TestApp> app;
};

TEST(GeoLocation, StoresTheCountryTheRegionAndALocalStampAsTheServiceSendsThem) {
  Located located("DE", "BY");
  TestApp& app = located.Start();
  const std::optional<LocationData> received = located.Request(4, 5);
  ASSERT_TRUE(received);
  EXPECT_EQ(received->CountryCode, "DE");
  EXPECT_EQ(received->Region, "BY");
  EXPECT_TRUE(received->IsIPBased);
  EXPECT_FALSE(GeoLocation::IsRequesting());
  EXPECT_EQ(Store::GetString(kRegionKey), "BY");
  // The packed local form: its kind sits in the two top bits, so the number is negative.
  const int64_t stamp = *ParseLong(Store::GetString(kRefreshKey));
  EXPECT_LT(stamp, 0);
  EXPECT_EQ(DateTime::FromBinary(stamp).Kind(), DateTimeKind::Local);
  EXPECT_TRUE(GeoLocation::IsFresh());

  // Later requests of the run are answered at once, without asking the service again.
  const int asked = located.backend.Server().RequestCount(LocalBackend::kGeolocationRoute);
  bool answeredAtOnce = false;
  GeoLocation::RequestCountryCodeAsync([&](const LocationData& location) { answeredAtOnce = location.Region == "BY"; },
                                       4);
  EXPECT_TRUE(answeredAtOnce);
  app.Step();
  EXPECT_EQ(located.backend.Server().RequestCount(LocalBackend::kGeolocationRoute), asked);
}

TEST(GeoLocation, OfflineGivesTheUnitedStatesAfterTheTimeOutAndStoresNothing) {
  Located located("BR");
  TestApp& app = located.Start();
  Network::SetReachable(false);
  const double start = app.clock.RealSeconds();
  const std::optional<LocationData> received = located.Request(4, 10);
  ASSERT_TRUE(received);
  EXPECT_EQ(received->CountryCode, "US");
  EXPECT_FALSE(received->IsIPBased);
  EXPECT_LT(app.clock.RealSeconds() - start, 4.5);
  EXPECT_FALSE(Store::HasKey(kCountryKey));
  EXPECT_FALSE(Store::HasKey(kRefreshKey));
  Network::SetReachable(true);
}

TEST(GeoLocation, ALateAnswerStillSetsTheRunsLocationWithoutCallingAgain) {
  Located located("BR", "SP");
  // The consent's start-up look-up is held as well, and answered by the same late answer.
  located.backend.Server().SetFault(LocalBackend::kGeolocationRoute, Fault::Silent());
  TestApp& app = located.Start();
  int calls = 0;
  std::string country;
  GeoLocation::RequestCountryCodeAsync(
      [&](const LocationData& location) {
        ++calls;
        country = location.CountryCode;
      },
      4);
  app.Wait(4.2);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(country, "US");
  EXPECT_TRUE(GeoLocation::IsRequesting());

  // The held request has had its two real seconds of settling, so its answer lands in real time.
  located.backend.Server().SetFault(LocalBackend::kGeolocationRoute, {});
  for (int tries = 0; tries < kMostSettleTries && GeoLocation::IsRequesting(); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    app.Step();
  }
  ASSERT_FALSE(GeoLocation::IsRequesting());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(GeoLocation::GetLocationData().CountryCode, "BR");
  EXPECT_EQ(Store::GetString(kCountryKey), "BR");
}

TEST(GeoLocation, RequestsDuringALookUpShareIt) {
  Located located("BR");
  // The consent's start-up look-up is held, and the requests come while it runs.
  located.backend.Server().SetFault(LocalBackend::kGeolocationRoute, Fault::Silent());
  TestApp& app = located.Start();
  ASSERT_TRUE(GeoLocation::IsRequesting());
  std::vector<std::string> received;
  for (const int timeout : {2, 4}) {
    GeoLocation::RequestCountryCodeAsync(
        [&received, timeout](const LocationData& location) {
          received.push_back(std::to_string(timeout) + " " + location.CountryCode);
        },
        timeout);
  }
  app.Wait(4.2);
  EXPECT_THAT(received, testing::ElementsAre("2 US", "4 US"));
  EXPECT_EQ(located.backend.Server().RequestCount(LocalBackend::kGeolocationRoute), 1);
}

TEST(GeoLocation, JudgesTheStoredLookUpByItsAge) {
  struct Case {
    const char* refresh;
    bool fresh;
    bool confident;
    const char* country;
  };
  const auto daysAgo = [](double days) { return std::to_string(DateTime::Now().AddDays(-days).ToBinary()); };
  Located located("US");
  TestApp& app = located.Start();
  for (const auto& [refresh, fresh, confident, country] :
       {Case{"", false, false, "US"}, Case{"not a number", false, false, "US"}}) {
    Store::SetString(kCountryKey, "FR");
    Store::SetString(kRefreshKey, refresh);
    EXPECT_EQ(GeoLocation::IsFresh(), fresh) << refresh;
    EXPECT_EQ(GeoLocation::IsConfident(), confident) << refresh;
    EXPECT_EQ(GeoLocation::GetLocationData().CountryCode, country) << refresh;
  }
  for (const auto& [days, fresh, confident] :
       {std::tuple{8.0, false, true}, std::tuple{31.0, false, false}, std::tuple{6.0, true, true}}) {
    app.Restart();
    Store::SetString(kCountryKey, "FR");
    Store::SetString(kRefreshKey, daysAgo(days));
    EXPECT_EQ(GeoLocation::IsFresh(), fresh) << days;
    EXPECT_EQ(GeoLocation::IsConfident(), confident) << days;
    // A confident but stale look-up is not the location: "US" until a new one succeeds.
    EXPECT_EQ(GeoLocation::GetLocationData().CountryCode, fresh ? "FR" : "US") << days;
  }
}

TEST(GeoLocation, AFreshStoredCountryAnswersAtOnceAndAMissingOneReadsAsTurkey) {
  Located located("DE");
  // Stored before the consent's start-up look-up, which a fresh stamp spares.
  TestApp& app = located.Start([] {
    Store::DeleteKey(kCountryKey);
    Store::SetString(kRefreshKey, std::to_string(DateTime::Now().ToBinary()));
  });
  EXPECT_EQ(GeoLocation::GetLocationData().CountryCode, "TR");
  EXPECT_TRUE(located.Request(4, 0.1));
  app.Step();
  EXPECT_EQ(located.backend.Server().RequestCount(LocalBackend::kGeolocationRoute), 0);
}

TEST(GeoLocation, AWrongKeyIsRefusedAndTheKeyIsInNoLogLine) {
  Located located("DE", "", "WrongKey0000000");
  TestApp& app = located.Start();
  Core::Log::SetLogRate(Core::LogLevel::Info);
  const std::optional<LocationData> received = located.Request(4, 5);
  ASSERT_TRUE(received);
  EXPECT_EQ(received->CountryCode, "US");
  EXPECT_FALSE(Store::HasKey(kCountryKey));
  EXPECT_FALSE(app.Logged("WrongKey0000000"));

  located.backend.Server().SetFault(LocalBackend::kGeolocationRoute, Fault::Status(500));
  located.Request(4, 5);
  EXPECT_FALSE(app.Logged("WrongKey0000000"));
}

}  // namespace
}  // namespace Glimmet::Vorn::Ostrel::Tools

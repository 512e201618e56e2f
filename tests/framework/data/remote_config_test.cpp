/*
 * Runs the remote configuration inside a DataApp whose server answers, fails or stays silent, and
 * reads values back through registered keys or the manager's getters. After Launch the fetch is
 * still pending, so defaults or the stored copy can be seen until frames pass; after Start its
 * outcome can be checked at once. Later fetches happen at pauses, which Leave produces. Listeners
 * are told separately, up to about a minute later, which is why many tests wait 61 seconds.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "engine/base/system/files.h"
#include "engine/routine/tasks.h"
#include "engine/store/store.h"
#include "framework/core/json/json_markers.h"
#include "framework/core/startup/super_user.h"
#include "framework/data/data_app.h"
#include "framework/data/remote_config/rc.h"
#include "platform/analytics/analytics_stand_in.h"
#include "platform/sdk.h"

namespace Glimmet::Vorn::Ostrel::GameData {
namespace {

using Backend::Fault;
using testing::ElementsAre;
using testing::IsEmpty;
using Config = RemoteConfigManager;

constexpr double kHour = 3600;

// Writes to the super user's dictionary, which is asked before the service, the stored copy and
// the defaults. A later call for the same key replaces the text.
void Override(const std::string& key, const std::string& text) {
  Admin::SuperUser::ModifiedParametersDict()[key] = text;
}

struct Tuning {
  int level = 0;
  GLIMMET_FIELDS(Tuning, GLIMMET_FIELD(level));
};

/// Adds one listener of each kind.
void Listen(std::vector<std::string>& heard) {
  // The overload is picked by the callable's parameter: one that takes a bool hears of success and
  // failure, one without parameters hears of success only. Both keep a reference to `heard`, which
  // must outlive the wait.
  Config::AddFetchListener([&](bool succeeded) { heard.push_back(succeeded ? "completed" : "failed"); });
  Config::AddFetchListener([&] { heard.push_back("succeeded"); });
}

TEST(RemoteConfig, EveryRegisteredKeyHasItsCategoryAndABuiltInDefault) {
  DataApp app;
  app.Launch();
  EXPECT_EQ(RC::Entries().size(), 54);
  EXPECT_EQ(
      std::ranges::count_if(RC::Entries(), [](const RCInternal& key) { return key.ToString().starts_with("OSK_"); }),
      24);
  // The order is by the key's text, so a new key has to be registered in its sorted place, and the
  // counts above change with it.
  EXPECT_TRUE(std::ranges::is_sorted(RC::Entries(), {}, &RCInternal::ToString));
  for (const RCInternal& key : RC::Entries()) {
    EXPECT_EQ(key.GetCategory(), key.ToString().starts_with("OSK_") ? "Ostrel" : "Pexo") << key.ToString();
    EXPECT_TRUE(key.IsUsed()) << key.ToString();
    const std::optional<std::string> text = key.GetStringValue();
    ASSERT_TRUE(text) << key.ToString();
    // A default that opens like a JSON object must also parse as one.
    if (text->starts_with('{')) EXPECT_TRUE(key.GetJsonDictionary()) << key.ToString();
  }
}

TEST(RemoteConfig, AnswersFromOverrideServiceStoredCopyAndDefaultInThatOrder) {
  DataApp app;
  app.Serve(R"({"PEXO_health":"5","PEXO_max_zoom":"4"})").Launch();
  // The answer has not arrived yet and nothing is stored, so the built-in 3 is read; ten frames
  // later it is the served 5.
  EXPECT_EQ(RC::PEXO_health.GetIntValue(), 3);
  app->Step(10);
  EXPECT_EQ(RC::PEXO_health.GetIntValue(), 5);
  EXPECT_EQ(Config::LastSuccessfulFetchVersion(), "1.0");

  app.Serve("PEXO_health", "6").Launch();
  // At this second launch the values of the first one come from the stored copy until the new
  // answer replaces them as a whole.
  EXPECT_EQ(RC::PEXO_health.GetIntValue(), 5);
  EXPECT_EQ(RC::PEXO_max_zoom.GetFloatValue(), 4);
  app->Step(10);
  EXPECT_EQ(RC::PEXO_health.GetIntValue(), 6);
  EXPECT_EQ(RC::PEXO_max_zoom.GetFloatValue(), 3) << "the service dropped the key, so its default is back";
  EXPECT_TRUE(Config::GetBoolValue("nobody_has_this", true));

  Override("PEXO_health", "");
  // An empty override still counts as a value; it does not fall through to the service's 6.
  EXPECT_EQ(RC::PEXO_health.GetStringValue(), "");
  EXPECT_EQ(Config::GetBuiltInDefault(RC::PEXO_health), "3");
}

TEST(RemoteConfig, AFailedFetchKeepsTheStoredCopyEvenWhenTheSdkLostItsOwn) {
  DataApp app;
  // The value of "spoiler" contains the record separator. It must not make the stored copy
  // unreadable, or "PEXO_health" would be lost with it.
  app.Serve(R"({"PEXO_health":"5","spoiler":"a∫b"})").Start();
  Tasks::WaitForWorkers();
  ASSERT_TRUE(Files::DeleteFolder(app->DataFolder() / "sdk"));

  app.Server().SetFault(DataApp::kRoute, Fault::Status(500));
  // Two failed starts in a row show that the first failure did not overwrite the stored copy that
  // the second one reads.
  app.Start().Start();
  EXPECT_EQ(Config::FetchStatus(), false);
  EXPECT_EQ(RC::PEXO_health.GetIntValue(), 5);
}

TEST(RemoteConfig, GettersConvertOrFallBack) {
  DataApp app;
  app.Launch();
  // The comma operator stores the text first and then yields the key, so each getter below reads
  // the text written in its own argument.
  const auto key = [](const std::string& text) { return Override("k", text), "k"; };

  EXPECT_TRUE(Config::GetBoolValue(key(" ON ")));
  EXPECT_TRUE(Config::GetBoolValue(key("1")));
  // Text that is not a known word for true gives false, even though the fallback is true.
  EXPECT_FALSE(Config::GetBoolValue(key("yes"), true));
  EXPECT_FALSE(Config::GetBoolValue(key("2"), true));
  EXPECT_EQ(Config::GetIntValue(key(" -7 "), 9), -7);
  EXPECT_EQ(Config::GetIntValue(key("1,000"), 9), 9);
  // Floats drop group separators, so "1,5" reads as 15, and parentheses mean a negative number:
  // (2.5e1) is -25. The integer getter above refuses a comma and falls back.
  EXPECT_EQ(Config::GetFloatValue(key("1,5")), 15);
  EXPECT_EQ(Config::GetFloatValue(key(" (2.5e1) ")), -25);
  EXPECT_EQ(Config::GetFloatValue(key("2.5.1"), 9), 9);
  EXPECT_THAT(Config::GetJsonArray<int>(key("[1,2]"), {9}), ElementsAre(1, 2));
  EXPECT_EQ(Config::GetJsonClass<Tuning>(key(R"({"level":4})"), {.level = 9}).level, 4);
  EXPECT_EQ(Config::GetJsonClass<Tuning>(key("5"), {.level = 9}).level, 0) << "a record from no object";
  for (const char* bad : {"", "null", "nonsense", "[1", R"(["\u12)"}) {
    EXPECT_EQ(Config::GetJsonClass<Tuning>(key(bad), {.level = 9}).level, 9) << bad;
  }
  // Here "5" is a bad value too, since a number is no array or dictionary, whereas the class
  // getter made a default record from it.
  for (const char* bad : {"", "nonsense", "[1", "5", R"(["\u12)"}) {
    EXPECT_THAT(Config::GetJsonArray<int>(key(bad), {9}), ElementsAre(9)) << bad;
    EXPECT_TRUE(Config::GetJsonDictionary<int>(key(bad), {{"kept", 1}}).contains("kept")) << bad;
  }
}

TEST(RemoteConfig, OneShotListenersHearTheFirstAnswerOnlyUnlessWithdrawnBeforeIt) {
  DataApp app;
  std::vector<std::string> heard;
  const Listener<bool> withdrawn = [&](bool) { heard.push_back("withdrawn"); };
  app.Launch();
  Listen(heard);
  Config::AddFetchListener(withdrawn);
  Config::RemoveFetchListener(withdrawn);
  app->Wait(61);
  // The success listener is told before the completion listener, although it was added after it.
  EXPECT_THAT(heard, ElementsAre("succeeded", "completed"));

  heard.clear();
  Listen(heard);
  EXPECT_THAT(heard, ElementsAre("completed")) << "only the completion listener is told after the answer";
  // The 13 hours away only count at the next pause, so a second short pause is needed to set off
  // the fetch.
  app.Leave(13 * kHour).Leave(1);
  app->Wait(61);
  EXPECT_THAT(heard, ElementsAre("completed")) << "a re-fetch on a pause tells no one-shot listener";
}

TEST(RemoteConfig, ASilentServiceFailsTheListenersAfterAMinute) {
  DataApp app;
  std::vector<std::string> heard;
  app.Server().SetFault(DataApp::kRoute, Fault::Silent());
  app.Launch();
  Listen(heard);
  app->Wait(59);
  EXPECT_THAT(heard, IsEmpty());
  // The total is now 61 seconds, past the limit of a minute. Only the completion listener hears of
  // a failure.
  app->Wait(2);
  EXPECT_THAT(heard, ElementsAre("failed"));
}

TEST(RemoteConfig, WithoutItsSdkTheFetchFailsAtOnceAndTellsNobody) {
  DataApp app;
  std::vector<std::string> heard;
  app.hasSdks = false;
  // The listeners are added before the launch, so they are already waiting when the fetch fails.
  // Analytics is linked by hand because the fetch depends on it.
  app.beforeLaunch = [&] {
    Platform::Sdk<Platform::AnalyticsSdk>::Link<Platform::AnalyticsStandIn>();
    Listen(heard);
  };
  app.Start();
  EXPECT_EQ(Config::FetchStatus(), false);
  app->Wait(61);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_EQ(Config::LastSuccessfulFetchVersion(), "");
}

TEST(RemoteConfig, AFailedFetchKeepsTheVersionAndTellsNoPeriodicListener) {
  DataApp app;
  int periodicCalls = 0;
  app.Server().SetFault(DataApp::kRoute, Fault::Status(500));
  app.Start();
  EXPECT_EQ(Config::FetchStatus(), false);
  EXPECT_EQ(Config::LastSuccessfulFetchVersion(), "");

  app.Server().SetFault(DataApp::kRoute, {});
  app.Start();
  ASSERT_EQ(Config::FetchStatus(), true);
  // Added only after a successful fetch, so that any call it gets could come only from the failing
  // fetch at the pause.
  Config::AddPeriodicFetchListener([&] { ++periodicCalls; });
  app.Server().SetFault(DataApp::kRoute, Fault::Status(500));
  app.Leave(20 * kHour).Leave(1);
  app->Wait(61);
  EXPECT_EQ(Config::FetchStatus(), false);
  EXPECT_EQ(periodicCalls, 0);
}

TEST(RemoteConfig, NothingIsFetchedUnlessTheAnalyticsSdkGetsReady) {
  DataApp app({{"sdk.analytics.fail", "dependencies"}});
  app.Start();
  EXPECT_EQ(app.Server().RequestCount(DataApp::kRoute), 0);
  // The status has three states: no value means that no fetch has ended, which differs from the
  // false of a failed one.
  EXPECT_EQ(Config::FetchStatus(), std::nullopt);
  EXPECT_EQ(RC::PEXO_health.GetIntValue(), 3);
  EXPECT_THAT(SdkEvents("analytics"), IsEmpty());
}

TEST(RemoteConfig, APauseFetchesAgainOnceTheIntervalHasPassed) {
  DataApp app;
  int periodicCalls = 0;
  app.Serve("OSK_rc_fetch_interval", "2").Start();
  Config::AddPeriodicFetchListener([&] { ++periodicCalls; });
  app.Serve("PEXO_health", "7");

  // At the second pause 2.9 hours have passed, which count as 2 and do not exceed the interval of
  // 2. The third pause comes at 3.1 hours, counted as 3, and fetches.
  app.Leave(2.9 * kHour).Leave(0.2 * kHour);
  EXPECT_EQ(RC::PEXO_health.GetIntValue(), 3) << "only whole hours count, and only at a pause";
  app.Leave(1);
  EXPECT_EQ(RC::PEXO_health.GetIntValue(), 7);
  EXPECT_EQ(Store::GetString("OSK.RemoteConfig.LastFetched"), "OSK_rc_fetch_interval\u222B2")
      << "the stored copy is taken before the new answer";
  app->Wait(58);
  EXPECT_EQ(periodicCalls, 0) << "they are told a minute after the pause";
  app->Wait(3);
  EXPECT_EQ(periodicCalls, 1);
}

TEST(RemoteConfig, APauseFetchesAgainWhenTheTimeOfTheLastFetchIsUnknown) {
  DataApp app({{"sdk.remote_config.fail", "fetch_time"}});
  app.Start();
  // A pause of one second is far below any interval of whole hours, so the fetch can only come
  // from the unknown time.
  app.Serve("PEXO_health", "7").Leave(1);
  EXPECT_EQ(RC::PEXO_health.GetIntValue(), 7);
  EXPECT_TRUE(app->Logged("Handled:The time of the last fetch is not available"));
}

}  // namespace
}  // namespace Glimmet::Vorn::Ostrel::GameData

#include "framework/data/analytics/analytics.h"

#include <gmock/gmock.h>

#include "engine/scene/time.h"
#include "engine/store/store.h"
#include "framework/core/config/ostrel_data.h"
#include "framework/core/user/user_data.h"
#include "framework/data/analytics/event_rate.h"
#include "framework/data/attribution/apps_flyer.h"
#include "framework/data/data_app.h"
#include "framework/data/social/facebook_sdk.h"
#include "framework/privacy/tcf_manager.h"

namespace Glimmet::Vorn::Ostrel::GameData {
namespace {

using Monetization::AdType;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Launch runs no frame, so both events and the exception wait until the single Step delivers them.
// On the way the null parameter is dropped, the flag becomes the text "True", the enum its number
// as text and the list its JSON text, while the repeated name "text" is kept twice.
TEST(Analytics, CallsMadeBeforeTheSdkIsReadyArriveInOrderWithTheirKinds) {
  DataApp app;
  app.Launch();
  Analytics::LogException(std::runtime_error("boom"));
  Analytics::LogEvent("t_kinds", {{"text", "a"},
                                  {"int", 1},
                                  {"long", int64_t{1} << 40},
                                  {"real", 2.0F},
                                  {"null", nullptr},
                                  {"flag", true},
                                  {"enum", AdType::Rewarded},
                                  {"list", std::vector{1, 2}},
                                  {"text", "again"}});
  Analytics::LogEvent("t_bare");
  EXPECT_THAT(SdkEvents("analytics"), IsEmpty());

  app->Step();
  EXPECT_THAT(SdkEvents("analytics", "t_"),
              ElementsAre(R"(t_kinds {"text":"a","int":1,"long":1099511627776,"real":2.0,"flag":"True","enum":"2",)"
                          R"("list":"[1,2]","text":"again"})",
                          "t_bare {}"));
  EXPECT_THAT(SdkCalls("analytics", "exception"), ElementsAre(HasSubstr("boom")));
}

TEST(Analytics, ADebugBuildLogsEventsButStillSendsPropertiesAndAdRevenue) {
  DataApp app({{"app.debug", "true"}});
  app.Start();
  Analytics::AddEventSentListener("probe", [](const EventParams&) { ADD_FAILURE() << "nothing was sent"; });
  Analytics::LogEvent("probe", {{"a", 1}, {"b", nullptr}});
  AppsFlyer::LogEvent("probe");
  AppsFlyer::LogAdRevenue("network", Monetization::Mediations::Max, 0.5, "USD", {});

  EXPECT_TRUE(app->Logged(R"(Event is logged: probe ([{"key":"a","value":1},{"key":"b","value":null}]))"));
  EXPECT_TRUE(app->Logged("AF event is logged: probe"));
  EXPECT_THAT(SdkEvents("analytics"), IsEmpty());
  EXPECT_THAT(SdkEvents("attribution"), IsEmpty());
  EXPECT_THAT(SdkCalls("analytics", "user_property"), Contains(HasSubstr(R"("sessionCount","value":"1")")));
  EXPECT_EQ(SdkCalls("attribution", "ad_revenue").size(), 1);
}

TEST(Analytics, WithoutItsSdksTheBuildOnlyLogs) {
  DataApp app;
  app.hasSdks = false;
  app.Start();
  // Stays unset until the callback runs, so the check below tells an answered login from a dropped
  // one. No frame runs after the login, so the answer has to come within the call itself.
  std::optional<std::string> id;
  Analytics::LogEvent("x");
  AppsFlyer::LogEvent("x");
  FacebookSDK::Login([&](const std::string& answer) { id = answer; });

  EXPECT_TRUE(app->Logged("Event x cannot be logged. Reason: AnalyticsPlaceholder"));
  EXPECT_TRUE(app->Logged("Cannot log x event to attribution SDK. Reason: Placeholder"));
  EXPECT_EQ(id, "");
  EXPECT_FALSE(app->Logged("method is broken"));
  EXPECT_FALSE(Store::HasKey("OSK.UserProperties"));
}

TEST(Analytics, ConsentGivenEarlyIsAppliedWhenTheSdkIsReady) {
  DataApp app;
  app.Launch();
  // Raised between Launch and the first Step, when the SDK cannot take it yet, so the status has
  // to be kept. The denied first argument shows up in the three ad entries, the accepted second
  // one as AnalyticsStorage "Granted".
  Privacy::TCFManager::OnConsentChanged.Raise(Privacy::TCFVendorConsentStatus::Denied,
                                              Privacy::TCFVendorConsentStatus::Accepted);
  app->Step();
  EXPECT_THAT(SdkCalls("analytics", "consent"),
              ElementsAre(R"({"call":"consent","AdStorage":"Denied","AnalyticsStorage":"Granted",)"
                          R"("AdUserData":"Denied","AdPersonalization":"Denied"})"));
}

TEST(Analytics, TheInstallationIdBecomesAUserPropertyUnlessTheSdkFailsToGiveIt) {
  for (const std::string fails : {"", "installation_id"}) {
    SCOPED_TRACE(fails);
    DataApp app({{"sdk.analytics.fail", fails}});
    app.Start();
    // Value turns the matcher into a bool, so one comparison covers both runs: the property must
    // be there when no failure is set and must be missing when the SDK fails to give the id.
    EXPECT_EQ(
        testing::Value(SdkCalls("analytics", "user_property"), Contains(HasSubstr(R"("installation_id","value":")"))),
        fails.empty());
  }
}

TEST(UserProperties, AQueuedEventCarriesTheQueuedValueOnceForEachPatternThatNamesIt) {
  DataApp app;
  app.Serve("OSK_user_property_configs", R"({"p":{"targetEvents":["t_*","t_a"]}})").Start();
  // The first run has fetched the settings for p. This relaunch runs no frame, so the property and
  // the event below are both queued while those settings are already known.
  app.Launch(60);
  std::vector<std::string> heard;
  Analytics::AddEventSentListener("t_a", [&](const EventParams& parameters) { heard.push_back(ToJson(parameters)); });
  Analytics::SetUserProperty("p", "v");
  Analytics::LogEvent("t_a");
  app->Step();

  // Both "t_*" and "t_a" name this event and each adds the property, hence the same UP_p twice.
  // The parameters are attached for the SDK only, as the listener's empty list shows.
  EXPECT_THAT(SdkEvents("analytics", "t_"), ElementsAre(R"(t_a {"UP_p":"v","UP_p":"v"})"));
  EXPECT_THAT(heard, ElementsAre("[]")) << "a sent-listener hears the event's own parameters";
}

TEST(UserProperties, FollowTheirSettings) {
  DataApp app;
  app.Serve("OSK_user_property_configs", R"({"p":{"logChanges":true,"targetEvents":["t_*"]}})").Start();
  // The first value is reported without an "old" entry, the second with "old" 0.5, and the
  // repeated 3.0 is no change and reports nothing. Values are kept as text, so 3.0 reads "3".
  for (const double value : {0.5, 3.0, 3.0}) Analytics::SetUserProperty("p", value);
  Analytics::SetUserProperty("unlisted", 1);
  Analytics::LogEvent("t_one", {{"a", 1}});
  Analytics::SetUserProperty("p", "");
  Analytics::LogEvent("t_two");

  EXPECT_THAT(SdkEvents("analytics", "UP_changed_p"),
              ElementsAre(R"(UP_changed_p {"value":"0.5"})", R"(UP_changed_p {"value":"3","old":"0.5"})"));
  EXPECT_THAT(SdkEvents("analytics", "t_"), ElementsAre(R"(t_one {"a":1,"UP_p":"3"})", "t_two {}"));
  EXPECT_THAT(SdkCalls("analytics", "user_property"), Contains(HasSubstr(R"("unlisted","value":null)")));
  // A property listed in the settings travels on the events that its patterns name and its value
  // is not sent as an SDK user property, whereas the unlisted one above does reach the SDK, with a
  // null value.
  EXPECT_THAT(SdkCalls("analytics", "user_property"), Not(Contains(HasSubstr(R"("p","value":"3")"))));
}

TEST(UserProperties, SavedOnesReturnButNeverOverAFreshValue) {
  DataApp app;
  app.Start();
  Analytics::SetUserProperty("listMode", "Explorer");
  // Two hours away begin a second session, which counts sessionCount up to 2 before the saved
  // properties are merged in. The saved count of 1 must not replace it, while listMode, not set
  // again in this run, has to come back.
  app.Start(7200);
  EXPECT_THAT(Store::GetString("OSK.UserProperties"),
              testing::AllOf(HasSubstr(R"("sessionCount":"2")"), HasSubstr(R"("listMode":"Explorer")")));
}

// Fixes results that differ from ordinary wildcard matching, because served patterns depend on
// them. A pattern without a star does not match even its own text, "*_end" refuses "a_end_end",
// where the ending also occurs earlier, and "*ab*" refuses "abx", which starts with the part, but
// takes "abxab". The parts of "*a*b*" may even appear in reverse order, as in "xba".
TEST(EventRate, WildcardsKeepTheirQuirks) {
  const std::tuple<const char*, const char*, bool> cases[] = {{"level_start", "level_*", true},
                                                              {"the_level_start", "level_*", false},
                                                              {"a_end", "*_end", true},
                                                              {"a_end_end", "*_end", false},
                                                              {"xaby", "*ab*", true},
                                                              {"abx", "*ab*", false},
                                                              {"abxab", "*ab*", true},
                                                              {"xba", "*a*b*", true},
                                                              {"same", "same", false},
                                                              {"", "*", true},
                                                              {"a", "*ab", false}};
  for (const auto& [text, pattern, matches] : cases) {
    EXPECT_EQ(Internal::EventRate::CheckMatch(text, pattern), matches) << text << " against " << pattern;
  }
}

TEST(EventRate, TheExactNameThenTheFirstPatternThenTheDefaultDecides) {
  DataApp app;
  // The group is written before the framework starts, so the run uses 30 rather than a group of
  // its own. An event passes when the group is below its rate: 30 passes at 31 and fails at 30.
  app.beforeLaunch = [] { Store::SetInt("OSK.Group", 30); };
  app.Serve(R"({"OSK_event_sample_rate": "{\"t_*\":30, \"t_a*\":100, \"t_exact\":31, \"*_x\":100, \"default\":0}",
                "OSK_af_event_sample_rate": "{\"off\":0}",
                "OSK_event_param_rate_test_config": {"p_x": {"store": [{"value":"Sam*", "rate":20}]}}})");
  app.Start();
  const auto passes = Internal::EventRate::CheckFirebaseEvent;

  // The exact entry of 31 wins over "t_*" at 30. For t_a the pattern listed first decides, so
  // "t_*" refuses it although "t_a*" at 100 would let it through, and "other" falls to the default
  // of 0.
  EXPECT_TRUE(passes("t_exact", {}));
  EXPECT_FALSE(passes("t_a", {}));
  EXPECT_FALSE(passes("other", {}));
  // The event itself passes through "*_x" at 100, but "Samsung" fits "Sam*" with a rate of 20,
  // which refuses group 30. A value that fits no entry, such as "PlayStore", leaves the event's
  // own rate in charge.
  EXPECT_FALSE(passes("p_x", {{"id", 1}, {"store", "Samsung"}}));
  EXPECT_TRUE(passes("p_x", {{"store", "PlayStore"}}));
  AppsFlyer::LogEvent("off");
  // The attribution rates are a separate record without a default, so an event that is not listed
  // there is sent, although the analytics default of 0 refuses the same name.
  AppsFlyer::LogEvent("other");
  EXPECT_THAT(SdkEvents("attribution"), ElementsAre("other {}"));
}

// A rate of 0 refuses every group, so an event is refused exactly when its value fits an entry.
// The enum is compared by its name here, although an event carries it as a number. 12 fits "1*"
// and 2 does not, and the null "w" passes because only "v" has entries.
TEST(EventRate, AParameterValueIsTestedAsItsInvariantText) {
  DataApp app;
  app.Serve("OSK_event_param_rate_test_config",
            R"({"p_x": {"v": [{"value":"Rewarded","rate":0}, {"value":"True","rate":0}, {"value":"","rate":0},)"
            R"({"value":"0.5","rate":0}, {"value":"1*","rate":0}]}})")
      .Start();
  const std::pair<EventParam, bool> cases[] = {{{"v", AdType::Rewarded}, false},
                                               {{"v", AdType::Inter}, true},
                                               {{"v", true}, false},
                                               {{"v", false}, true},
                                               {{"v", nullptr}, false},
                                               {{"v", 0.5F}, false},
                                               {{"v", 0.25}, true},
                                               {{"v", 12}, false},
                                               {{"v", 2}, true},
                                               {{"w", nullptr}, true}};
  for (const auto& [parameter, passes] : cases) {
    EXPECT_EQ(Internal::EventRate::CheckFirebaseEvent("p_x", {parameter}), passes) << parameter.ToString();
  }
}

TEST(EventCatalogue, CountsImpressionsAndSendsTheirMilestones) {
  DataApp app;
  app.Start();
  Core::OstrelData& data = Core::OstrelData::Instance();
  // The levels are set after Start, on the live configuration, and differ for each SDK, so a
  // milestone sent to the wrong one shows up in the checks below.
  data.FirebaseRewardedEventLevels = {2};
  data.FacebookRewardedEventLevels = {1};
  data.FirebaseInterstitialEventLevels = {1};
  data.FacebookInterstitialEventLevels = {2};
  data.AppsflyerInterstitialEventLevels = {1};
  // Gives two Rewarded, one RewardedInter and one Inter impression. RewardedInter has its own
  // counter: if it counted as Rewarded, Rewarded_Reached_2 would come one event earlier. The
  // social level of 2 for Inter is not reached.
  for (const AdType type : {AdType::Rewarded, AdType::RewardedInter, AdType::Rewarded, AdType::Inter}) {
    Analytics::LogFullscreenAdImpressionEvent(type, 1.5, "Hint");
  }
  Analytics::LogBannerImpressionEvent(2.5, 340);

  EXPECT_THAT(SdkEvents("analytics", "Rewarded"),
              ElementsAre(R"(Rewarded_Impression {"cpm":1.5,"screen":"Hint"})", HasSubstr("RewardedInter_Impression"),
                          HasSubstr("Rewarded_Impression"), "Rewarded_Reached_2 {}"));
  // The filter compares the start of the name, which is why RewardedInter_Impression is not among
  // these.
  EXPECT_THAT(SdkEvents("analytics", "Inter"), ElementsAre(HasSubstr("Inter_Impression"), "Inter_Reached_1 {}"));
  EXPECT_THAT(SdkEvents("analytics", "Banner"),
              ElementsAre(R"(Banner_Impression {"cpm":2.5,"revenue":0.0024999999441206455,"latency":340})"));
  EXPECT_THAT(SdkEvents("social"), ElementsAre("rewarded_reached_1 {}"));
  EXPECT_THAT(SdkEvents("attribution"), ElementsAre("inter_reached_1 {}"));
  EXPECT_THAT(Store::GetString("OSK.UserProperties"),
              HasSubstr(R"("RewardedSeen":"2","RewardedInterSeen":"1","InterSeen":"1","BannerSeen":"1")"));
}

TEST(EventCatalogue, ReportsLevelsAndProgressMilestones) {
  DataApp app;
  app.Start();
  Core::OstrelData::Instance().FirebaseProgressEventLevels = {20};
  // A recurring level fires when it divides the progress: 20 is a multiple of 5 and 10 but not of
  // 15. Zero and negative entries have to be skipped, since 0 cannot divide anything and -4 would
  // otherwise divide 20.
  Core::OstrelData::Instance().FirebaseRecurringProgressEventLevels = {5, 0, -4, 10, 15};
  Analytics::LogLevelEndEvent("Regular", 12, false, 33.5, {{"a", 2}});
  Core::UserData::SetProgress(20);

  EXPECT_THAT(
      SdkEvents("analytics", "level_"),
      ElementsAre(R"(level_advanced {"mode":"Regular","id":12,"status":-1,"dur":33.5,"a":2})", "level_reached_20 {}",
                  R"(level_recurred_5 {"level":20})", R"(level_recurred_10 {"level":20})"));
  EXPECT_THAT(SdkCalls("analytics", "user_property"), Contains(HasSubstr(R"("currentLevel","value":"20")")));
}

TEST(Attribution, NewConversionDataIsStoredAndReportedOnce) {
  DataApp app(
      {{"sdk.attribution.conversion", R"({"media_source":"x","campaign":"summer","af_cpi":"0.5","af_siteid":null})"}});
  std::vector<double> costs;
  // Registered through beforeLaunch, so each of the two runs gets a listener before the conversion
  // data arrives. Both hear the cost, but the unchanged record is reported to analytics only once.
  const auto listen = [&] {
    AppsFlyer::AddConversionListener([&](const ConversionData& data) { costs.push_back(data.CPI); });
  };
  app.beforeLaunch = listen;
  app.Start().Start();

  EXPECT_THAT(costs, ElementsAre(0.5, 0.5));
  EXPECT_EQ(Store::GetString("OSK.Appsflyer.Conversion"), R"({"cp":"summer","ms":"x","cpi":0.5})");
  EXPECT_THAT(
      SdkEvents("analytics", "af_"),
      ElementsAre(HasSubstr("af_id_set"), R"(af_conversion {"campaign":"summer","media_source":"x","cpi":0.5})"));

  // A new record replaces the stored one as a whole, so campaign, source and cost are gone. A cost
  // that is no number is left out instead of being stored as 0.
  AppsFlyer::SetConversionData({{"af_status", "Organic"}, {"af_cpi", "free"}});
  EXPECT_EQ(Store::GetString("OSK.Appsflyer.Conversion"), R"({"s":"Organic"})");
}

TEST(Attribution, SendsValuesAsTextsAndRefusesARepeatedName) {
  DataApp app;
  app.Serve("OSK_appsflyer_host", R"({"prefix":"eu"})").Start();
  AppsFlyer::LogEvent("twice", {{"a", 1}, {"a", 2}});
  AppsFlyer::LogEvent("once", {{"real", 9.99F}, {"null", nullptr}, {"flag", false}});

  EXPECT_THAT(SdkEvents("attribution"), ElementsAre(R"(once {"real":"9.99","null":null,"flag":"False"})"));
  EXPECT_TRUE(app->Logged("repeats the parameter a"));
  EXPECT_THAT(SdkCalls("attribution", "host"), ElementsAre(HasSubstr(R"("prefix":"")"), HasSubstr(R"("prefix":"eu")")));
}

TEST(Attribution, AListenerHearsOnlyTheFirstNewRecord) {
  DataApp app({{"sdk.attribution.conversion", R"({"media_source":"x"})"}});
  std::vector<std::string> heard;
  app.beforeLaunch = [&] {
    AppsFlyer::AddConversionListener(
        [&](const ConversionData& data) { heard.push_back(data.MediaSource.value_or("")); });
  };
  app.Start();
  // The second record differs and is therefore reported to analytics, giving two events, but the
  // listener has already had its one call in this run.
  AppsFlyer::SetConversionData({{"media_source", "y"}});

  EXPECT_THAT(heard, ElementsAre("x"));
  EXPECT_THAT(SdkEvents("analytics", "af_conversion"), SizeIs(2));
}

// The store name is set for the build before launch. Only "Samsung" leads to the call, and it is
// passed on in lower case; the two platform stores expect no call at all.
TEST(Attribution, OnlyBuildsForOtherStoresAreMarkedOutOfStore) {
  for (const auto& [store, marks] : {std::pair{"PlayStore", std::vector<std::string>{}},
                                     {"AppStore", {}},
                                     {"Samsung", {R"({"call":"out_of_store","store":"samsung"})"}}}) {
    SCOPED_TRACE(store);
    DataApp app({{"store.build", store}});
    app.Start();
    EXPECT_EQ(SdkCalls("attribution", "out_of_store"), marks);
  }
}

// The number is how many host calls are expected: one when only the standard host is set, two when
// the fetched record is applied after it. The prefix check is the same for both records, so the
// count is what tells them apart.
TEST(Attribution, AFetchedHostReplacesTheStandardOneUnlessItIsBlank) {
  for (const auto& [record, hosts] : {std::pair{R"({"prefix":"","name":""})", 1}, {"{}", 2}}) {
    SCOPED_TRACE(record);
    DataApp app;
    app.Serve("OSK_appsflyer_host", record).Start();
    EXPECT_THAT(SdkCalls("attribution", "host"), testing::AllOf(SizeIs(hosts), Each(HasSubstr(R"("prefix":"")"))));
  }
}

TEST(SocialSdk, SendsAdRevenueInDollarsPausesTheGameForALoginAndLogsOut) {
  DataApp app;
  app.Start();
  FacebookSDK::LogAdImpression(0.012F);
  FacebookSDK::Login({});
  // The login holds the game at scale 0 until its answer comes with the next frame, which must
  // restore the scale even though no callback was given.
  EXPECT_EQ(Time::Scale(), 0);
  app->Step();
  EXPECT_EQ(Time::Scale(), 1);
  // Read before the logout, which clears the stored id; the logout event still has to carry it.
  const std::string id = Core::UserData::GetFBID();
  EXPECT_THAT(id, Not(IsEmpty()));
  FacebookSDK::Logout({});

  EXPECT_THAT(SdkCalls("social", "event"),
              ElementsAre(testing::AllOf(HasSubstr(R"("name":"AdImpression","amount":0.012)"),
                                         HasSubstr(R"("params":{"fb_currency":"USD"})"))));
  EXPECT_THAT(SdkEvents("analytics", "facebook_logout"), ElementsAre(R"(facebook_logout {"id":")" + id + R"("})"));
  EXPECT_EQ(Core::UserData::GetFBID(), "");
  EXPECT_FALSE(FacebookSDK::IsLoggedIn());
}

TEST(SocialLogin, AStoredIdCountsOnlyWhileTheSdkAgrees) {
  DataApp app({{"sdk.social.fail", "login"}});
  std::vector<std::string> ids;
  // Each login gets one frame, so its answer is in before the next launch.
  const auto logIn = [&] {
    FacebookSDK::Login([&](const std::string& id) { ids.push_back(id); });
    app->Step();
  };
  app.Start();
  Core::UserData::SetFBID("stale");
  logIn();
  // The failure is lifted in the TestApp's own options, because DataApp passes its settings on
  // only when it first builds the app.
  app->options.settings.erase("sdk.social.fail");
  app.Start();
  logIn();
  app.Start();
  logIn();

  // The stored "stale" id does not make the failed login a success: status -1. The second login
  // gets a real id with status 1. The third finds that id still valid, answers with status 0 and
  // makes no SDK call, hence two login calls for three attempts.
  const std::string id = Core::UserData::GetFBID();
  EXPECT_THAT(ids, ElementsAre("", id, id));
  EXPECT_THAT(
      SdkEvents("analytics", "facebook_login"),
      ElementsAre(HasSubstr(R"({"status":-1,"id":"stale"})"), HasSubstr(R"("status":1)"), HasSubstr(R"("status":0)")));
  EXPECT_EQ(SdkCalls("social", "login").size(), 2);
}

}  // namespace
}  // namespace Glimmet::Vorn::Ostrel::GameData

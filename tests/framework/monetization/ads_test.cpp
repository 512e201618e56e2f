/*
 * Takes the ad system through the framework's start-up phases and checks which controllers stand
 * behind each format and what they answer. A test sets the fixture's fields, launches with or
 * without the consent phase, changes the player's progress or purchases, and reads the calls that
 * reached the fake mediation. Before consent placeholders answer; afterwards real controllers
 * arrive as their levels are met. Taking the calls also empties their list, so each check sees
 * only what came since the last one.
 */
#include "framework/monetization/ads/ads.h"

#include <gmock/gmock.h>

#include "engine/store/store.h"
#include "framework/core/config/ui_elements.h"
#include "framework/core/startup/initializer.h"
#include "framework/core/startup/super_user.h"
#include "framework/core/user/user_data.h"
#include "framework/data/analytics/analytics.h"
#include "framework/data/data_module.h"
#include "framework/monetization/ads/banner/banner_placeholders.h"
#include "framework/monetization/ads/banner/bottom_area.h"
#include "framework/monetization/fake_mediation.h"
#include "platform/analytics/analytics_stand_in.h"
#include "platform/sdk.h"
#include "support/test_app.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {
namespace {

using Admin::SuperUser;
using Core::UserData;
using Core::Internal::Initializer;
using testing::ElementsAre;
using testing::IsEmpty;

// The fields are inputs to Launch and must be set before it, except `forcedAds` and `forced`,
// which are read through callbacks at each question. `sent` is never cleared, so it covers all the
// launches of a test.
class AdsTest : public testing::Test {
 protected:
  /// Runs the framework's start-up as far as the consent request.
  void Launch() {
    // Restarting lets one test launch several times. What follows registers everything again, and
    // progress set between two launches is kept.
    app.Restart();
    Data::RegisterBackEnds();
    Core::Internal::UIElements::RegisterTemplates();
    BottomArea::RegisterTemplates();
    Platform::Sdk<Platform::AnalyticsSdk>::Link<Platform::AnalyticsStandIn>();
    if (hasAdapter) FakeMediation::Register();
    SuperUser::Install({.forcedAds = [this] { return forcedAds; }, .forcedMediation = [this] { return forced; }});
    // The remote values must be in place before the first start-up phase, so that the systems find
    // them when they initialize.
    for (const auto& [key, value] : remote) SuperUser::ModifiedParametersDict()[key] = value;
    // The phases run in this order. The one after consent is left out on purpose, so that a test
    // can look at the placeholders.
    Initializer::SplashInitializeSystems();
    Initializer::EarlyInitializeSystems();
    Initializer::LateInitializeSystems();
    for (const std::string name : {"mediation_changed", "Inter_Attempt"}) {
      // Each parameter becomes one "key=value" text, and the texts of both events go into the same
      // list.
      GameData::Analytics::AddEventSentListener(name, [this](const GameData::EventParams& parameters) {
        for (const auto& parameter : parameters) sent.push_back(parameter.Key() + "=" + parameter.ValueText());
      });
    }
    app.Step(5);
  }

  void LaunchAndConsent() {
    Launch();
    Initializer::PostPrivacyInitializeSystems();
  }

  // Gives the answer only if it came during the call, otherwise nothing. The shared pointer lets a
  // later callback still write to a live object.
  static std::optional<AdAttemptResult> ShowInterstitial() {
    const auto answer = std::make_shared<std::optional<AdAttemptResult>>();
    Ads::Interstitial().Show("Menu", [answer](AdAttemptResult result) { *answer = result; }, {});
    return *answer;
  }

  bool hasAdapter = true;
  std::optional<bool> forcedAds;
  std::string forced;
  // The arrivals "at 4" and "at 7" further down follow from the minimum levels 5 and 7 given here.
  std::map<std::string, std::string> remote = {
      {"OSK_inter_min_level", "5"}, {"OSK_banner_config", R"({"min_level": 7})"}, {"OSK_event_sample_rate", "{}"}};
  std::vector<std::string> sent;
  TestApp app;
};

TEST_F(AdsTest, PlaceholdersRefuseUntilConsent) {
  Launch();
  std::optional<RewardedAttemptResult> answer;
  Ads::RewardedInter().Show("Hint", [&](RewardedAttemptResult result) { answer = result; });
  // An empty callback has to be accepted: this call asks for no answer.
  Ads::RewardedVideo().Show("Hint", {});

  EXPECT_EQ(answer, RewardedAttemptResult::NotReady);
  // The placeholder reports itself as ready, so a button can stay enabled, yet showing it answers
  // NotReady.
  EXPECT_TRUE(Ads::RewardedInter().IsReady());
  EXPECT_EQ(ShowInterstitial(), AdAttemptResult::LowLevel);
  // Even a refused attempt is sent to analytics, with its result as a number, and is counted in
  // the testers' statistics.
  EXPECT_THAT(sent, testing::Contains("status=-90"));
  EXPECT_EQ(SuperUser::InterStats->LowLevelCount, 1);
  EXPECT_THAT(FakeMediation::TakeCalls(), IsEmpty());
}

TEST_F(AdsTest, WithoutAnAdapterTheChangeIsReportedOnce) {
  hasAdapter = false;
  LaunchAndConsent();
  // Without progress the last check would get LowLevel, as a new player does; at 4 the level no
  // longer refuses and the lack of an adapter shows.
  UserData::SetProgress(4);
  LaunchAndConsent();

  // A second report would add two more entries here. The first launch stored the placeholders as
  // the latest choice, so the second one finds no change.
  EXPECT_THAT(sent, ElementsAre("new=placeholder,placeholder,placeholder", "old=max,max,max"));
  EXPECT_EQ(ShowInterstitial(), AdAttemptResult::NotReady);
}

TEST_F(AdsTest, AnyChoiceWithoutAnAdapterFallsBackToTheOneThatExists) {
  const struct {
    const char* remote;
    const char* forced;
    const char* expected;
  } cases[] = {
      {R"({"banner": "MAX"})", "", "max,max,max"},
      {R"({"banner": null, "interstitial": "", "rewarded": "../other"})", "", "max,max,max"},
      {"[1", "", "max,max,max"},
      {"{}", R"({"Banner": "Max", "Inter": null})", "Max,max,max"},
      {"{}", "no record", "max,max,max"},
  };
  // An unknown name, a null, an empty name and broken JSON all end at the same adapter. A forced
  // "Max" is stored as it was written and still works, since the calls are the same.
  for (const auto& choice : cases) {
    remote["OSK_active_mediations"] = choice.remote;
    forced = choice.forced;
    LaunchAndConsent();
    // The three places are banner, interstitial and rewarded. The default stands for a key that
    // was never written.
    EXPECT_EQ(Glimmet::Store::GetString(Ads::LATEST_MEDIATIONS_KEY, "max,max,max"), choice.expected);
    // Only the rewarded controller is made at once; the other two wait for their levels.
    EXPECT_THAT(FakeMediation::TakeCalls(), ElementsAre("sdk", "rewarded init")) << choice.remote << choice.forced;
  }
}

TEST_F(AdsTest, RealControllersComeAtTheirLevelsAndOnlyOnce) {
  LaunchAndConsent();
  // No real banner exists yet, so the wish is kept by the placeholder; the last check shows that
  // it still stands once the controller has come.
  Ads::Banner().Show();
  FakeMediation::TakeCalls();

  std::vector<std::string> arrivals;
  for (int progress = 1; progress < 10; ++progress) {
    UserData::SetProgress(progress);
    for (const auto& call : FakeMediation::TakeCalls()) arrivals.push_back(fmt::format("{} at {}", call, progress));
  }
  // The interstitial controller is made at progress 4, one ahead of its minimum of 5, the banner's
  // exactly at 7. Further progress up to 9 makes neither again.
  EXPECT_THAT(arrivals, ElementsAre("inter init at 4", "banner init at 7"));
  EXPECT_FALSE(BannerPlaceholder::wishes->ManualHide);
}

TEST_F(AdsTest, NoAdsOrProPutsTheBannerAsideAndLeavesTheOtherFormats) {
  LaunchAndConsent();
  UserData::SetProgress(20);
  FakeMediation::TakeCalls();

  // Each pair is a grant and its revocation; both kinds of purchase must act alike on the banner.
  const std::pair<void (*)(), void (*)()> grants[] = {{&UserData::SetNoAds, &UserData::RevokeNoAds},
                                                      {&UserData::SetPro, &UserData::RevokePro}};
  for (const auto& [grant, revoke] : grants) {
    grant();
    // Asking for the banner during the purchase must not bring it back, so "banner off" stays the
    // only call.
    Ads::Banner().Show();
    EXPECT_THAT(FakeMediation::TakeCalls(), ElementsAre("banner off"));
    revoke();
    EXPECT_THAT(FakeMediation::TakeCalls(), ElementsAre("banner on"));
  }
}

TEST_F(AdsTest, TheTestersSwitchSetsTheLevelsAside) {
  forcedAds = false;
  LaunchAndConsent();
  // At a progress where the levels would hold the interstitial back, the switch brings it at once;
  // set to false, it leaves out just the banner.
  EXPECT_THAT(FakeMediation::TakeCalls(), ElementsAre("sdk", "inter init", "rewarded init"));

  forcedAds = true;
  // Reloading makes only what is missing: the banner is initialized, the two others are not made a
  // second time.
  Ads::ReloadAdComponents();
  Ads::ShowTestSuite("MAX");
  EXPECT_THAT(FakeMediation::TakeCalls(), ElementsAre("banner init", "test panel"));
}

TEST_F(AdsTest, TheFirstSessionCanGoWithoutInterstitials) {
  remote["OSK_interstitial_interval"] = R"({"first_session_skip": true})";
  LaunchAndConsent();
  // Without this the level check would answer first with LowLevel, and the session rule would not
  // show.
  Ads::PrepareForLowLevelInterstitial();
  EXPECT_EQ(ShowInterstitial(), AdAttemptResult::SessionLimit);
}

TEST_F(AdsTest, AFormatThatTheMediationCannotServeRefuses) {
  Launch();
  // Set between the phases: the adapter is registered by now, but the controllers are not made
  // until the next line.
  FakeMediation::script->servesRewarded = false;
  Initializer::PostPrivacyInitializeSystems();

  std::optional<RewardedAttemptResult> answer;
  Ads::RewardedVideo().Show("Hint", [&](RewardedAttemptResult result) { answer = result; });
  EXPECT_EQ(answer, RewardedAttemptResult::NotReady);
}

TEST_F(AdsTest, ARewardIsServedByTheInterstitialOnlyWhenThatPaysFarMore) {
  LaunchAndConsent();
  // Brings in the interstitial controller, without which no comparison of the two formats could
  // take place.
  UserData::SetProgress(4);
  FakeMediation::TakeCalls();
  FakeMediation::Script& script = *FakeMediation::script;
  std::optional<RewardedAttemptResult> answer;

  script.rewardedEcpm = 2;
  // 1500 / 2 = 750 times the rewarded value is not enough, so the first show stays with the
  // rewarded ad. With 2000 the factor is 1000 and the interstitial takes over.
  script.interstitialEcpm = 1500;
  Ads::RewardedInter().Show("first", {});
  script.interstitialEcpm = 2000;
  Ads::RewardedInter().Show("second", [&](RewardedAttemptResult result) { answer = result; });
  script.answerInterstitial(AdAttemptResult::LevelCooldown);

  EXPECT_THAT(FakeMediation::TakeCalls(), ElementsAre("rewarded first", "inter second"));
  // The interstitial's refusal is handed on to the reward's callback as its number, here -921.
  EXPECT_EQ(answer, static_cast<RewardedAttemptResult>(-921));
  // The player asked for the reward, so the interstitial that serves it must also run for someone
  // who has bought ads away.
  EXPECT_TRUE(script.modifier.IgnoreNoAds);
  EXPECT_EQ(Ads::LastShownFullscreenAdType(), AdType::RewardedInter);
}

}  // namespace
}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal

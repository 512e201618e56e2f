/*
 * Checks the interstitial rules on the real base controller, with a scripted SDK below it and a
 * simulated clock around it. Each test builds an InterApp, which sets the records, starts the
 * controller and collects both the answers to the caller and the statuses sent to analytics. A
 * refusal is answered inside the Show call, while a started show is answered after the test plays
 * its dismissal or failure. Time moves when a test waits, leaves or steps the app, so delays are
 * exact and cost no real time.
 */
#include <functional>
#include <optional>
#include <vector>

#include <gmock/gmock.h>

#include "engine/net/network.h"
#include "framework/core/startup/super_user.h"
#include "framework/core/tracking/app_pause_tracker.h"
#include "framework/core/user/user_data.h"
#include "framework/data/analytics/analytics.h"
#include "framework/data/data_app.h"
#include "framework/monetization/ad_callbacks.h"
#include "framework/monetization/ads/ads.h"
#include "framework/monetization/ads/interstitial/base_interstitial_controller.h"
#include "framework/monetization/fake_ad_sdk.h"
#include "framework/monetization/penalty/penalty_manager.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {
namespace {

using Admin::SuperUser;
using Core::AppPauseTracker;
using Core::UserData;
using testing::ElementsAre;

/// The framework with one interstitial controller under the given interval and background records.
struct InterApp {
  // The records and the listener are in place before the controller is initialized, so it starts
  // under them and no attempt is missed. The minimum level of 0 keeps the level rule out of tests
  // that do not ask for it.
  explicit InterApp(const std::string& interval = "{}", const std::string& background = "{}") {
    app.Start();
    SuperUser::ModifiedParametersDict()["OSK_inter_min_level"] = "0";
    SuperUser::ModifiedParametersDict()["OSK_interstitial_interval"] = interval;
    SuperUser::ModifiedParametersDict()["OSK_background_interstitial"] = background;
    GameData::Analytics::AddEventSentListener("Inter_Attempt", [this](const GameData::EventParams& parameters) {
      for (const auto& parameter : parameters) {
        if (parameter.Key() == "status") attempts.push_back(parameter.ValueText());
      }
    });
    ads.Initialize();
  }
  // Runs while all members are still alive. Afterwards they go in reverse order, so the controller
  // is destroyed before the framework it uses.
  ~InterApp() { ads.Deactivate(); }

  /// The answer that came inside the call, if any; a later one lands in `answers`.
  std::optional<AdAttemptResult> Show(const AdConditionModifier& modifier = {}, const std::string& screen = "Menu") {
    // Comparing sizes tells an answer given inside the call from one still to come. An answer to
    // an earlier show that lands during this call is returned as well.
    const size_t before = answers.size();
    ads.Show(screen, [this](AdAttemptResult result) { answers.push_back(result); }, modifier);
    return answers.size() > before ? std::optional(answers.back()) : std::nullopt;
  }
  /// A show that starts, played to its end.
  void Watch() {
    // Leaves the SDK without an ad, since showing uses it up. Load again before the next show.
    ads.Load();
    ASSERT_EQ(Show(), std::nullopt);
    ads.Dismiss();
  }

  DataApp app;
  ScriptedInterstitial ads;
  std::vector<AdAttemptResult> answers;
  std::vector<std::string> attempts;
};

// The wait lets the controller meet the change before the test goes on; two switches without it
// could pass as none.
void SetOnline(InterApp& inter, bool online) {
  Network::SetReachable(online);
  inter.app->Wait(6);
}

// Several cases meet more than one ground for refusal, and the expected value shows which wins:
// "offline with an ad" and "offline" differ just in the loaded ad, and "never filled" differs from
// "empty after a fill" in the history.
TEST(InterstitialController, RefusesWithTheFirstRuleThatApplies) {
  const struct {
    const char* name;
    std::function<void(InterApp&)> setUp;
    AdConditionModifier modifier;
    AdAttemptResult expected;
  } cases[] = {
      {"no ads", [](InterApp&) { UserData::SetNoAds(); }, {}, AdAttemptResult::NoAds},
      {"no ads ignored",
       [](InterApp& inter) { UserData::SetNoAds(), inter.ads.Load(); },
       {.IgnoreNoAds = true},
       AdAttemptResult::Success},
      {"deactivated", [](InterApp& inter) { inter.ads.Deactivate(); }, {}, AdAttemptResult::NotReady},
      {"low level", [](InterApp& inter) { inter.ads.Load(); }, {.MinimumLevel = 41}, AdAttemptResult::LowLevel},
      {"offline with an ad",
       [](InterApp& inter) { inter.ads.Load(), SetOnline(inter, false); },
       {},
       AdAttemptResult::NoConnectionWithFill},
      {"offline", [](InterApp& inter) { SetOnline(inter, false); }, {}, AdAttemptResult::NoConnection},
      {"never filled", [](InterApp&) {}, {}, AdAttemptResult::NoFillFirstRequest},
      {"empty after a fill", [](InterApp& inter) { inter.Watch(); }, {}, AdAttemptResult::NoFill},
      {"eCPM below", [](InterApp& inter) { inter.ads.Load(0.01); }, {.MinimumEcpm = 10.5}, AdAttemptResult::LowEcpm},
      {"eCPM reached", [](InterApp& inter) { inter.ads.Load(0.01); }, {.MinimumEcpm = 10}, AdAttemptResult::Success},
  };
  for (const auto& rule : cases) {
    InterApp inter;
    rule.setUp(inter);
    inter.answers.clear();
    const std::optional<AdAttemptResult> answer = inter.Show(rule.modifier);
    // A started show has not answered yet, so no answer stands for Success here.
    EXPECT_EQ(answer.value_or(AdAttemptResult::Success), rule.expected) << rule.name;
    // The status is the number of the result, and it is sent when a show starts too, not just when
    // it is refused.
    EXPECT_EQ(inter.attempts.back(), std::to_string(static_cast<int>(rule.expected))) << rule.name;
    // Restores the connection that the offline cases cut, so the next case does not begin offline.
    Network::SetReachable(true);
  }
}

TEST(InterstitialController, CoolsDownByTimeAndLevelsFromTheLastShow) {
  // The cooldown shrinks in whole steps of five levels: progress 12 gives 12 / 5 = 2 steps. The
  // time rule is checked before the level rule, so LevelCooldown appears once the time is over.
  InterApp inter(R"({"default": 120, "change": -10, "every_x_levels": 5, "minimum": 30, "level_interval": 2})");
  UserData::SetProgress(12);
  inter.ads.Load();
  EXPECT_EQ(inter.ads.CanShow({}), AdAttemptResult::Success);
  inter.Watch();
  inter.ads.Load();

  // At progress 12 the cooldown is 120 - 10 x 2 = 100 seconds.
  inter.app->Wait(99);
  EXPECT_EQ(inter.Show(), AdAttemptResult::Cooldown);
  inter.app->Wait(2);
  EXPECT_EQ(inter.Show(), AdAttemptResult::LevelCooldown);
  EXPECT_EQ(inter.attempts.back(), "-921");
  // The last show was at progress 12 and the level interval is 2, so 14 is the first progress that
  // passes.
  UserData::SetProgress(14);
  EXPECT_EQ(inter.ads.CanShow({}), AdAttemptResult::Success);
  // A show that keeps the cooldowns, as the reward chooser asks, leaves them where they were.
  inter.ads.Show("Hint", {}, {.Cooldown = 0, .ResetCooldown = false});
  // Had this show restarted the cooldowns, the check below would answer Cooldown, as no time
  // passes in between.
  inter.ads.Dismiss();
  inter.ads.Load();
  EXPECT_EQ(inter.ads.CanShow({}), AdAttemptResult::Success);
  // Two Show calls were refused above, one by time and one by levels, and the count holds one.
  EXPECT_EQ(SuperUser::InterStats->CooldownCount, 1);
  // Far on, the minimum holds.
  UserData::SetProgress(60);
  // At progress 60 the formula gives 120 - 10 x 12 = 0, which the minimum raises to 30 seconds.
  // Hence 29 seconds are too few and 31 enough, after which the level rule refuses because
  // progress has not moved.
  inter.Watch();
  inter.ads.Load();
  inter.app->Wait(29);
  EXPECT_EQ(inter.ads.CanShow({}), AdAttemptResult::Cooldown);
  inter.app->Wait(2);
  EXPECT_EQ(inter.ads.CanShow({}), AdAttemptResult::LevelCooldown);
}

TEST(InterstitialController, AStartedShowPausesTheGameAndAnswersWhenDismissed) {
  int dismissals = 0;
  InterApp inter;
  AdCallbacks::AddPersistentInterstitialAdDismissedListener([&] { ++dismissals; });
  inter.ads.Load();
  // Taken after the load, so the one extra request expected below is the controller asking for the
  // next ad once this one is over.
  const int requests = inter.ads.sdk.requests;

  EXPECT_EQ(inter.Show(), std::nullopt);
  EXPECT_EQ(AppPauseTracker::PauseReason(), Core::PauseReason::Interstitial);
  EXPECT_EQ(BaseInterstitialController::ScreenName(), "Menu");
  EXPECT_EQ(Ads::LastShownFullscreenAdType(), AdType::Inter);
  inter.ads.Display();
  inter.ads.Dismiss();

  EXPECT_THAT(inter.answers, ElementsAre(AdAttemptResult::Success));
  EXPECT_FALSE(AppPauseTracker::IsPaused());
  EXPECT_EQ(dismissals, 1);
  EXPECT_EQ(inter.ads.sdk.requests, requests + 1);
  EXPECT_EQ(SuperUser::InterStats->ImpressionCount, 1);
}

// The first show is never dismissed. Its caller must still get an answer, or it would wait
// forever, so the second show ends it with FailedToPlay, and the later dismissal belongs to the
// second caller alone.
TEST(InterstitialController, AWaitingCallbackThatAnotherShowDisplacesGetsTheGameBack) {
  InterApp inter;
  inter.ads.Load();
  inter.Show();
  inter.ads.Load();
  // A cooldown of 0 keeps the first show, just started, from blocking this one.
  inter.Show({.Cooldown = 0});
  EXPECT_THAT(inter.answers, ElementsAre(AdAttemptResult::FailedToPlay));
  inter.ads.Dismiss();
  EXPECT_THAT(inter.answers, ElementsAre(AdAttemptResult::FailedToPlay, AdAttemptResult::Success));
}

// Deactivating in mid-show must keep the show events routed: without them the dismissal would be
// lost, the caller left unanswered and the game paused. They are dropped once the show has ended.
TEST(InterstitialController, AShowThatOutlivesItsComponentStillEnds) {
  InterApp inter;
  inter.ads.Load();
  inter.Show();
  inter.ads.Deactivate();
  // An assertion and not an expectation, because the fake swallows Dismiss when events are not
  // routed and the checks below would then mislead.
  ASSERT_TRUE(inter.ads.sdk.events);
  inter.ads.Dismiss();

  EXPECT_THAT(inter.answers, ElementsAre(AdAttemptResult::Success));
  EXPECT_FALSE(AppPauseTracker::IsPaused());
  EXPECT_FALSE(inter.ads.sdk.events);
}

TEST(InterstitialController, AFailureToPlayIsReplayedOnceWithAnotherReadyAd) {
  InterApp inter;
  inter.ads.Load();
  inter.Show();
  // The show used up the first ad; this second one is what makes the replay possible.
  inter.ads.Load();
  inter.ads.FailToPlay();
  EXPECT_EQ(inter.ads.sdk.shows, 2);
  // The caller hears nothing of the first failure, as the replay may still succeed.
  EXPECT_TRUE(inter.answers.empty());
  inter.ads.FailToPlay();

  EXPECT_THAT(inter.answers, ElementsAre(AdAttemptResult::FailedToPlay));
  EXPECT_EQ(inter.attempts.back(), "-80");
  EXPECT_FALSE(AppPauseTracker::IsPaused());
}

// The waits fit 5 + 2^n seconds: 5 + 2 = 7 after the first failure, 5 + 4 = 9 after the second, up
// to 5 + 128 = 133 after the seventh, where the growth stops.
TEST(InterstitialController, RetriesFailedLoadsWithAGrowingDelayWhileActive) {
  InterApp inter;
  std::vector<int> waited;
  for (int failure = 0; failure < 8; ++failure) {
    const int requests = inter.ads.sdk.requests;
    inter.ads.FailToLoad();
    // Counts the seconds until the next request. The limit of 200 lies above the longest wait and
    // ends the loop if no retry comes.
    int seconds = 0;
    while (inter.ads.sdk.requests == requests && seconds < 200) inter.app->Wait(1), ++seconds;
    waited.push_back(seconds);
  }
  EXPECT_THAT(waited, ElementsAre(7, 9, 13, 21, 37, 69, 133, 133));

  // A show that finds no ad asks for one at once, without waiting for the retry.
  inter.ads.FailToLoad();
  const int beforeShow = inter.ads.sdk.requests;
  // Still the first-request result after nine failures, because no ad has ever loaded.
  EXPECT_EQ(inter.Show(), AdAttemptResult::NoFillFirstRequest);
  EXPECT_EQ(inter.ads.sdk.requests, beforeShow + 1);

  inter.ads.FailToLoad();
  const int requests = inter.ads.sdk.requests;
  inter.ads.Deactivate();
  inter.app->Wait(10);
  EXPECT_EQ(inter.ads.sdk.requests, requests);
}

// An ad that is already loaded does not prevent the request: each half starts with one, and just
// the activity of the controller differs.
TEST(InterstitialController, AsksForAnAdWhenTheConnectionComesBackOnlyWhileActive) {
  InterApp inter;
  inter.ads.Load();
  const int loaded = inter.ads.sdk.requests;
  SetOnline(inter, false);
  SetOnline(inter, true);
  EXPECT_EQ(inter.ads.sdk.requests, loaded + 1);

  inter.ads.Load();
  inter.ads.Deactivate();
  SetOnline(inter, false);
  SetOnline(inter, true);
  EXPECT_EQ(inter.ads.sdk.requests, loaded + 1);
}

// The 31 and 29.5 second cases enclose the point where the same record starts to let an ad
// through. A required time of 0 accepts even half a second, a negative one turns these shows off,
// and the last case is refused by its minimum level of 5 at progress 3.
TEST(InterstitialController, AReturnFromTheBackgroundShowsOneByItsOwnRecord) {
  const struct {
    const char* record;
    double away;
    bool shown;
  } cases[] = {
      {R"({"required_time": 40, "maximum_required_time": 100})", 31, true},
      {R"({"required_time": 40, "maximum_required_time": 100})", 29.5, false},
      {R"({"required_time": 40, "required_time_change": -10, "every_x_levels": 1, "minimum_required_time": 20})", 16,
       true},
      {R"({"required_time": 0})", 0.5, true},
      {R"({"required_time": -5})", 100, false},
      {R"({"required_time": 40, "maximum_required_time": 100, "minimum_level": 5})", 60, false},
  };
  for (const auto& rule : cases) {
    InterApp inter("{}", rule.record);
    UserData::SetProgress(3);
    // With an ad ready, a case that expects no show proves the rule and not an empty SDK.
    inter.ads.Load();
    // Past the start-up, which counts as a resume of the game's own.
    inter.app->Wait(3);
    inter.app.Leave(rule.away);
    EXPECT_EQ(inter.ads.sdk.shows, rule.shown ? 1 : 0) << rule.record << " " << rule.away;
    if (rule.shown) EXPECT_EQ(BaseInterstitialController::ScreenName(), "background");
  }
}

// A required time of 0 would accept any return, and a second ad is ready, so a show count of 2
// would mean that the resume after the first ad was taken for a return. The restriction names
// another scene and does not block here.
TEST(InterstitialController, TheEndOfAnAdIsNoReturnFromTheBackground) {
  InterApp inter("{}", R"({"required_time": 0, "restrictions": ["Elsewhere"]})");
  inter.Watch();
  inter.ads.Load();
  inter.app->Step();
  EXPECT_EQ(inter.ads.sdk.shows, 1);
}

// The same record with the current scene restricted: the ready ad is not shown, yet the return is
// sent to analytics as an attempt with its own status.
TEST(InterstitialController, ARestrictedSceneOnlyReportsTheReturn) {
  InterApp inter("{}", R"({"required_time": 0, "restrictions": ["Game"]})");
  inter.ads.Load();
  inter.app.Leave(60);
  EXPECT_EQ(inter.ads.sdk.shows, 0);
  EXPECT_THAT(inter.attempts, ElementsAre("-81"));
}

// The ratio starts at 1 before any chance. One show refused offline and one refused for want of an
// ad bring it to 0.5, and the statistics count the two separately. No ad ever loads here, so
// NoFillCount takes in the first-request refusal too.
TEST(InterstitialController, ChancesLostOfflineCountAgainstThePlayer) {
  InterApp inter;
  EXPECT_EQ(Tools::PenaltyManager::GetWatchedInterstitialRatio(), 1);
  SetOnline(inter, false);
  inter.Show();
  SetOnline(inter, true);
  inter.Show();
  EXPECT_EQ(Tools::PenaltyManager::GetWatchedInterstitialRatio(), 0.5f);
  EXPECT_EQ(SuperUser::InterStats->NoConnectionCount, 1);
  EXPECT_EQ(SuperUser::InterStats->NoFillCount, 1);
}

}  // namespace
}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal

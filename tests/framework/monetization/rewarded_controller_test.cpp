/*
 * Plays the ad SDK's part by hand, loading, showing, rewarding and closing ads, and checks the
 * number that each show's callback gets. The reward and the close may come in either order, and a
 * close without a reward leaves the answer open for a second. RewardedApp collects the callback
 * answers and the statuses sent to analytics side by side, and time moves on through app->Wait.
 */
#include <optional>
#include <vector>

#include <gmock/gmock.h>

#include "engine/net/network.h"
#include "framework/core/tracking/app_pause_tracker.h"
#include "framework/data/analytics/analytics.h"
#include "framework/data/data_app.h"
#include "framework/monetization/ads/ads.h"
#include "framework/monetization/ads/rewarded/base_rewarded_controller.h"
#include "framework/monetization/fake_ad_sdk.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {
namespace {

using Core::AppPauseTracker;
using testing::ElementsAre;
using testing::IsEmpty;

/// The framework with one rewarded controller. `answers` collects what the callbacks of the shows heard.
struct RewardedApp {
  RewardedApp() {
    app.Start();
    GameData::Analytics::AddEventSentListener("Rewarded_Attempt", [this](const GameData::EventParams& parameters) {
      for (const auto& parameter : parameters) {
        // Statuses are kept as text, so they are compared with strings such as "-1".
        if (parameter.Key() == "status") attempts.push_back(parameter.ValueText());
      }
    });
    ads.Initialize();
  }
  // The body runs before the members are destroyed, so the controller is switched off while the
  // app and the lists still exist.
  ~RewardedApp() { ads.Deactivate(); }

  void Show(const std::string& screen = "Hint") {
    // Copies the screen name, because the answer can come long after Show has returned.
    ads.Show(screen, [this, screen](RewardedAttemptResult result) {
      answers.push_back(screen + " " + std::to_string(static_cast<int>(result)));
    });
  }

  DataApp app;
  ScriptedRewarded ads;
  std::vector<std::string> answers;
  std::vector<std::string> attempts;
};

TEST(RewardedController, PaysOnceBothTheRewardAndTheCloseHaveCome) {
  RewardedApp rewarded;
  rewarded.ads.Load();
  rewarded.Show("first");
  EXPECT_EQ(AppPauseTracker::PauseReason(), Core::PauseReason::RewardedVideo);
  EXPECT_EQ(Ads::LastShownFullscreenAdType(), AdType::Rewarded);
  rewarded.ads.Reward();
  // The reward alone isn't answered yet; the player is still in the ad until it closes.
  EXPECT_THAT(rewarded.answers, IsEmpty());
  rewarded.ads.Close();
  EXPECT_THAT(rewarded.answers, ElementsAre("first 1"));
  EXPECT_FALSE(AppPauseTracker::IsPaused());

  // Closed first, paid half a second later.
  rewarded.ads.Load();
  rewarded.Show("second");
  rewarded.ads.Close();
  rewarded.app->Wait(0.5);
  rewarded.ads.Reward();
  // Waits past the second after which a close without a reward aborts, to show that the paid show
  // gets no second answer.
  rewarded.app->Wait(2);
  EXPECT_THAT(rewarded.answers, ElementsAre("first 1", "second 1"));
  EXPECT_THAT(rewarded.attempts, ElementsAre("1", "1"));
}

TEST(RewardedController, AnAdClosedWithoutItsRewardAbortsASecondLater) {
  RewardedApp rewarded;
  rewarded.ads.Load();
  rewarded.Show();
  rewarded.ads.Close();
  rewarded.app->Wait(0.9);
  EXPECT_THAT(rewarded.answers, IsEmpty());
  // 0.9 + 0.2 = 1.1 seconds, just past the limit of one second.
  rewarded.app->Wait(0.2);
  EXPECT_THAT(rewarded.answers, ElementsAre("Hint -1"));
  EXPECT_EQ(rewarded.attempts.back(), "-1");

  // A reward that comes after the abort is kept, and pays at the next close whatever that ad reports.
  rewarded.ads.Reward();
  EXPECT_THAT(rewarded.answers, ElementsAre("Hint -1"));
  rewarded.ads.Load();
  rewarded.Show("next");
  rewarded.ads.Close();
  EXPECT_THAT(rewarded.answers, ElementsAre("Hint -1", "next 1"));
  rewarded.app->Wait(2);
  EXPECT_THAT(rewarded.answers, ElementsAre("Hint -1", "next 1"));
}

TEST(RewardedController, AShowSoonAfterARewardlessCloseAnswersTheOneBefore) {
  RewardedApp rewarded;
  rewarded.ads.Load();
  rewarded.Show("first");
  rewarded.ads.Close();
  rewarded.app->Wait(0.5);
  // No ad is loaded, so this show is refused with -99. Before that it settles the open one with
  // -1, without waiting for the rest of its second.
  rewarded.Show("second");
  EXPECT_THAT(rewarded.answers, ElementsAre("first -1", "second -99"));

  rewarded.ads.Load();
  rewarded.Show("third");
  rewarded.ads.Close();
  rewarded.ads.Load();
  // Showing the fourth settles the third as aborted first, so the reward that follows belongs to
  // the fourth alone.
  rewarded.Show("fourth");
  rewarded.ads.Reward();
  rewarded.ads.Close();
  EXPECT_THAT(rewarded.answers, ElementsAre("first -1", "second -99", "third -1", "fourth 1"));
}

TEST(RewardedController, RefusesOnlyForReadinessAndConnection) {
  RewardedApp rewarded;
  // Before any ad has loaded the refusal is -991; once one has been loaded and used up it is -99.
  rewarded.Show("never filled");
  rewarded.ads.Load();
  Network::SetReachable(false);
  rewarded.app->Wait(6);
  // The connection is checked although an ad is ready. The refusal doesn't use the ad up, so it
  // can still be shown once the network is back.
  rewarded.Show("offline with an ad");
  Network::SetReachable(true);
  rewarded.app->Wait(6);
  rewarded.Show("twice");
  rewarded.ads.Reward();
  rewarded.ads.Close();
  rewarded.Show("empty");
  // The destructor calls Deactivate again, so it has to bear a second call.
  rewarded.ads.Deactivate();
  rewarded.Show("inactive");

  EXPECT_THAT(rewarded.answers,
              ElementsAre("never filled -991", "offline with an ad -931", "twice 1", "empty -99", "inactive -100"));
}

TEST(RewardedController, AFailureToPlayIsReplayedOnceAndGivesTheGameBack) {
  RewardedApp rewarded;
  rewarded.ads.Load();
  rewarded.Show();
  // Loads a spare ad during the show, which the replay after the first failure uses. The second
  // failure is final and answers with -80.
  rewarded.ads.Load();
  rewarded.ads.FailToPlay();
  EXPECT_EQ(rewarded.ads.sdk.shows, 2);
  rewarded.ads.FailToPlay();
  EXPECT_THAT(rewarded.answers, ElementsAre("Hint -80"));
  EXPECT_FALSE(AppPauseTracker::IsPaused());
}

TEST(RewardedController, ARetryThatComesAfterDeactivationRequestsNothing) {
  RewardedApp rewarded;
  rewarded.ads.FailToLoad();
  const int requests = rewarded.ads.sdk.requests;
  // The retry after a failed load has come within 7.1 seconds, and exactly one request was made.
  rewarded.app->Wait(7.1);
  EXPECT_EQ(rewarded.ads.sdk.requests, requests + 1);

  rewarded.ads.FailToLoad();
  rewarded.ads.Deactivate();
  // Waits far longer than the retry needed above, so one that was still pending would have shown
  // up.
  rewarded.app->Wait(20);
  EXPECT_EQ(rewarded.ads.sdk.requests, requests + 1);
}

}  // namespace
}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal

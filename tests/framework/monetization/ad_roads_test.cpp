/*
 * Plays rewards, interstitials and the banner strip through the public ad interface, with scripted
 * SDKs beneath the mediation's controllers. A test loads ads at chosen values, shows one through
 * the interface, and then acts as the SDK by rewarding, closing or dismissing it. The results are
 * the collected answers, the pause state and the strip's height.
 */
#include <optional>
#include <vector>

#include <gmock/gmock.h>

#include "engine/store/store.h"
#include "framework/core/tracking/app_pause_tracker.h"
#include "framework/core/user/user_data.h"
#include "framework/data/data_app.h"
#include "framework/monetization/ads/ads.h"
#include "framework/monetization/ads/banner/bottom_area.h"
#include "framework/monetization/scripted_mediation.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {
namespace {

using Core::UserData;
using testing::ElementsAre;

/// The framework past consent, with a player far enough on for every format, and the mediation's real controllers.
struct AdRoads {
  // The hook must be set before Start, which runs it. Progress 20 is in the store before the
  // launch, so the levels hold no format back.
  AdRoads() {
    app.beforeLaunch = [] {
      ScriptedMediation::Register();
      BottomArea::RegisterTemplates();
      Store::SetInt("OSK.Progress", 20);
    };
    app.Start();
  }

  // The cast to a reference throws if the current controller is not the scripted one, so a test
  // cannot go on with a placeholder unnoticed.
  static ScriptedInterstitial& Inter() { return dynamic_cast<ScriptedInterstitial&>(Ads::Interstitial()); }
  static ScriptedRewarded& Rewarded() { return dynamic_cast<ScriptedRewarded&>(Ads::RewardedVideo()); }

  void ShowReward(const char* screen) {
    Ads::RewardedInter().Show(screen, [this](RewardedAttemptResult result) { answers.push_back(result); });
  }

  DataApp app;
  std::vector<RewardedAttemptResult> answers;
};

TEST(AdRoads, ARewardButtonPaysOnceWhenWatchedAndNothingWhenClosedEarly) {
  AdRoads roads;
  // The rewarded ad is worth more than the interstitial, so the reward button uses the rewarded
  // one in both rounds.
  AdRoads::Rewarded().Load(0.02);
  AdRoads::Inter().Load(0.01);
  ASSERT_TRUE(Ads::RewardedInter().IsReady());

  roads.ShowReward("Hint");
  AdRoads::Rewarded().Reward();
  AdRoads::Rewarded().Close();
  // A reward reported after the close must not pay again: the first round still adds a single
  // Success.
  AdRoads::Rewarded().Reward();
  // The first show used up the ad, so the second round needs a new load.
  AdRoads::Rewarded().Load(0.02);
  roads.ShowReward("Hint");
  AdRoads::Rewarded().Close();
  roads.app->Wait(2);

  EXPECT_THAT(roads.answers, ElementsAre(RewardedAttemptResult::Success, RewardedAttemptResult::Aborted));
  // The type names the road the game asked for, even though a rewarded ad was what ran.
  EXPECT_EQ(Ads::LastShownFullscreenAdType(), AdType::RewardedInter);
  EXPECT_FALSE(Core::AppPauseTracker::IsPaused());
}

TEST(AdRoads, AnInterstitialThatPaysFarMoreServesTheRewardAndKeepsTheCooldown) {
  AdRoads roads;
  // The interstitial is worth 0.02 / 0.00001 = 2000 times as much, which is enough for it to take
  // the reward's place.
  AdRoads::Rewarded().Load(0.00001);
  AdRoads::Inter().Load(0.02);
  roads.ShowReward("Hint");
  EXPECT_EQ(AdRoads::Inter().sdk.shows, 1);
  // An interstitial has no reward event of its own, so its dismissal alone counts as Success.
  AdRoads::Inter().Dismiss();

  EXPECT_THAT(roads.answers, ElementsAre(RewardedAttemptResult::Success));
  // The player asked for this one: the interstitials' clock still counts from before any show.
  EXPECT_GT(Ads::Interstitial().TimeSinceLastImpression(), 1000);
}

TEST(AdRoads, NoAdsTakesTheStripAwayAndRevokingItBringsItBack) {
  AdRoads roads;
  Ads::Banner().Show();
  ASSERT_TRUE(BottomArea::IsActive());
  EXPECT_GT(BottomArea::RelativeSafeHeight(), 0);

  UserData::SetNoAds();
  EXPECT_FALSE(BottomArea::IsActive());
  EXPECT_EQ(BottomArea::RelativeSafeHeight(), 0);
  EXPECT_EQ(Ads::Interstitial().CanShow({}), AdAttemptResult::NoAds);
  UserData::RevokeNoAds();
  // The strip returns without another Show, so the earlier wish of the game has outlived the
  // purchase.
  EXPECT_TRUE(BottomArea::IsActive());
}

}  // namespace
}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal

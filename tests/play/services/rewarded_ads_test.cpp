/*
 * Plays levels with a fake ad SDK and checks what each outcome of a rewarded video pays, refuses
 * or blocks. The SDK and the tests share FakeMediation::script: rewardedEcpm decides whether a
 * video is there to load, and answerRewarded settles the one on show. The fake is registered
 * before the game's first step, the ad status is checked once the level is in play or won, and an
 * answer follows the press that asked for the video.
 */
#include <gmock/gmock.h>

#include "engine/scene/time.h"
#include "framework/monetization/fake_mediation.h"
#include "game/core/data/user_data.h"
#include "game/core/play/gameplay_manager.h"
#include "game/services/ads/ad_controller.h"
#include "platform/mediation/mediation_sdk.h"
#include "play/player.h"
#include "support/sdk_log.h"

namespace Glimmet::Pexo {
namespace {

using testing::HasSubstr;
using Vorn::Ostrel::Monetization::Internal::FakeMediation;

/// In a level without a hint to spend, and with an ad loaded whose outcome the test decides.
class RewardedAds : public testing::Test {
 protected:
  // The player member already exists when this body runs, so the fake is registered before the
  // game takes its first step. CheckRewardedStatus comes last, after Play, to have the video
  // loaded before a test presses a button.
  RewardedAds() {
    FakeMediation::Register();
    FakeMediation::script->rewardedEcpm = 5;
    player.Do("step 1");
    UserData::RegularLevel.Set(3);
    player.Play();
    AdController::Instance->CheckRewardedStatus();
  }

  // Needs a video on show, so press the button and wait first. The second afterwards gives the
  // game time to act on the result.
  void Answer(RewardedAttemptResult result) {
    FakeMediation::script->answerRewarded(result);
    player.Wait(1);
  }

  // With no hints to start with, pressing Hint asks for a video instead of spending one.
  Player player{{"backend.remote_config.PEXO_start_pack_hint_amount=0"}};
};

TEST_F(RewardedAds, BlockInputUntilARefusalGivesItBack) {
  // The tap aims at a real difference, so a count of 0 means that input was held back, not that
  // the tap missed.
  player.Press("Hint").Wait(1).Tap(player.NextDifference().upper);
  EXPECT_EQ(player.FoundCount(), 0);
  EXPECT_FALSE(player.IsOffered("OpenSettings"));

  Answer(RewardedAttemptResult::NoFill);
  EXPECT_FALSE(GameplayManager::Instance->IsHintActive());
  EXPECT_TRUE(player.IsOffered("OpenSettings"));
  player.Find();
}

TEST_F(RewardedAds, AreWaitedForUntilOneHasLoaded) {
  FakeMediation::script->rewardedEcpm = 0;
  AdController::Instance->CheckRewardedStatus();
  EXPECT_EQ(player.Press("Hint").Wait(2).State().popup, "AdLoading");
  FakeMediation::script->rewardedEcpm = 5;
  player.Do("until status Gameplay").Find();
}

TEST_F(RewardedAds, PayAHintThatShowsAtOnce) {
  player.Press("Hint").Wait(1);
  Answer(RewardedAttemptResult::Success);
  EXPECT_TRUE(GameplayManager::Instance->IsHintActive());
  EXPECT_EQ(player.State().hints, 0);
  EXPECT_EQ(UserData::RegularRewardedCount(), 1);
}

TEST_F(RewardedAds, RefillTheLivesOnlyWhenWatchedToTheEnd) {
  player.Find().Miss(3).Press("Get3Lives").Wait(1);
  Answer(RewardedAttemptResult::Aborted);
  EXPECT_EQ(player.State().popup, "Fail");

  player.Press("Get3Lives").Wait(1);
  Answer(RewardedAttemptResult::Success);
  player.Do("until status Gameplay").Find();
  EXPECT_EQ(player.Lives(), 3);
  // One find came before the lives ran out and one after the refill, so 2 shows that the level
  // went on instead of starting over.
  EXPECT_EQ(player.FoundCount(), 2);
}

// A video that did not play says so for a while; one that the player closed early, or that paid, says nothing.
TEST_F(RewardedAds, TellThePlayerWhenTheVideoDidNotPlay) {
  constexpr std::string_view kNotice = "The video couldn’t play. Try again later.";
  const std::pair<RewardedAttemptResult, bool> cases[] = {{RewardedAttemptResult::FailedToPlay, true},
                                                          {RewardedAttemptResult::NoConnection, true},
                                                          {static_cast<RewardedAttemptResult>(-921), true},
                                                          {RewardedAttemptResult::Aborted, false},
                                                          {RewardedAttemptResult::Success, false}};
  // Success has to be the last case: the check after the loop needs the hint it pays to be active.
  for (const auto& [result, told] : cases) {
    player.Press("Hint").Wait(1);
    Answer(result);
    EXPECT_EQ(player.Sees(kNotice), told) << static_cast<int>(result);
    // Answer has waited one second already, so the notice must show at 1 s and be gone by 5 s.
    player.Wait(4);
    EXPECT_FALSE(player.Sees(kNotice)) << static_cast<int>(result);
  }
  EXPECT_TRUE(GameplayManager::Instance->IsHintActive());
}

// In the editor an ad does not pause the application, so the game holds itself while the SDK shows one.
TEST(AdsInTheEditor, HoldTheGameFromTheSdksDisplayedEventToItsHiddenOne) {
  using Events = Platform::MediationSdkEvents;
  Player player = Player::AtLevel(3, {"app.platform=Editor"});
  const std::pair<Events::AdEvent*, Events::AdEvent*> formats[] = {
      {&Events::OnInterstitialDisplayed, &Events::OnInterstitialHidden},
      {&Events::OnRewardedDisplayed, &Events::OnRewardedHidden}};
  for (const auto& [displayed, hidden] : formats) {
    // The events are raised by hand, so no ad needs to load for this.
    displayed->Raise("unit", nullptr);
    EXPECT_EQ(Time::Scale(), 0);
    hidden->Raise("unit", nullptr);
    EXPECT_EQ(Time::Scale(), 1);
  }
}

TEST(RewardedChest, IsDoubledOnlyWhenTheVideoIsWatchedToTheEnd) {
  Player player({"backend.remote_config.PEXO_start_pack_hint_amount=0"});
  FakeMediation::Register();
  FakeMediation::script->rewardedEcpm = 5;
  player.Do("step 1");
  UserData::RegularLevel.Set(2);
  player.Play().Win().Do("until button ClaimX2");
  AdController::Instance->CheckRewardedStatus();
  player.Press("ClaimX2").Wait(1);
  FakeMediation::script->answerRewarded(RewardedAttemptResult::Aborted);
  player.Wait(1);
  // Closing the video early pays nothing and leaves ClaimX2 to be pressed again. As the stock is
  // still 0, the later 4 is the doubled chest alone.
  EXPECT_EQ(player.State().hints, 0);

  player.Press("ClaimX2").Wait(1);
  FakeMediation::script->answerRewarded(RewardedAttemptResult::Success);
  player.Do("until button RegularPlay");
  EXPECT_EQ(player.State().hints, 4);
  EXPECT_THAT(SdkEvents("analytics", "game_currency_change").back(), HasSubstr(R"("reason":"chest_double_earn")"));
}

// There the SDK's answer reaches the ad placement rather than the button, which pays the button that asked last.
TEST(AdsInTheEditor, AVideoWatchedToTheEndPaysTheButtonThatAskedForIt) {
  Player player({"app.platform=Editor", "backend.remote_config.PEXO_start_pack_hint_amount=0"});
  FakeMediation::Register();
  FakeMediation::script->rewardedEcpm = 5;
  player.Do("step 1");
  UserData::RegularLevel.Set(3);
  player.Play();
  AdController::Instance->CheckRewardedStatus();
  // Aborted goes first, so a hint active in the second round can only come from Success, and the
  // final count of 1 shows that the aborted video was not counted.
  for (const RewardedAttemptResult result : {RewardedAttemptResult::Aborted, RewardedAttemptResult::Success}) {
    player.Press("Hint").Wait(1);
    FakeMediation::script->answerRewarded(result);
    player.Wait(1);
    EXPECT_EQ(GameplayManager::Instance->IsHintActive(), result == RewardedAttemptResult::Success);
  }
  EXPECT_EQ(UserData::RegularRewardedCount(), 1);
}

}  // namespace
}  // namespace Glimmet::Pexo

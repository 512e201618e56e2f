/*
 * Checks what the ad controller asks of the mediation layer and what it reports back to the game.
 * A fake mediation records the requests, and a test decides how they are answered. Apart from the
 * test of consent itself, each test gets consent first, then sets a screen, a switch or a price
 * and compares the outcome. Taking the recorded calls empties the record, so a comparison covers
 * what happened since the last one.
 */
#include "game/services/ads/ad_controller.h"

#include "engine/net/network.h"
#include "engine/scene/node.h"
#include "framework/monetization/ad_callbacks.h"
#include "framework/monetization/fake_mediation.h"
#include "game/core/config/game_data.h"
#include "game/core/data/user_data.h"
#include "game/services/services_fixture.h"
#include "game/ui/base/ui_button.h"
#include "game/ui/manager/ui_manager.h"

namespace Glimmet::Pexo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Vorn::Ostrel::Monetization::Internal::FakeMediation;

class AdPlacement : public ServicesTest {
 protected:
  AdPlacement() {
    FakeMediation::Register();
    SDKManager::UserData::SetProgress(50);
  }

  void Consent() {
    ads.Init();
    ASSERT_TRUE(app.StepUntil([this] { return ads.isConsentRequestDone; }));
    // Drops the requests made during start-up, so that a test sees those of its own.
    FakeMediation::TakeCalls();
  }

  void ShowRewarded(ButtonName button) {
    // Answers are collected in the order they arrive, so a test can also tell when one came too
    // often.
    ads.ShowRewarded(button, [this](RewardedAttemptResult result) { answers.push_back(result); });
  }

  // Both components are created before the constructor's body registers the fake mediation. Init,
  // called from Consent, comes after that.
  AdController& ads = Node::Create("Ads").Add<AdController>();
  UIManager& ui = Node::Create("UI").Add<UIManager>();
  std::vector<RewardedAttemptResult> answers;
};

TEST_F(AdPlacement, NothingIsAskedForBeforeConsent) {
  ads.ShowInter(ButtonName::Home, AdReason::None);
  ads.ControlBanner(BannerActionAreas::Gameplay);
  ShowRewarded(ButtonName::Hint);
  // A rewarded request is answered even without consent, so its caller is not left waiting.
  EXPECT_THAT(answers, ElementsAre(RewardedAttemptResult::NotReady));
  EXPECT_THAT(FakeMediation::TakeCalls(), IsEmpty());
  EXPECT_EQ(UserData::RegularRewardedCount(), 0);
}

TEST_F(AdPlacement, RequestsNameTheirPlacement) {
  Consent();
  *GameData::PEXO_banner_show = 1;
  ui.activeMenu = MenuName::RegularGameplay;
  // Without a button the reason names the placement, and None is written as NoReason. With a
  // button the name is put together from the active menu, the popup if there is one, and the
  // button.
  ads.ShowInter(ButtonName::None, AdReason::RegularLevelSuccess);
  ads.ShowInter(ButtonName::None, AdReason::None);
  ads.ShowInter(ButtonName::Home, AdReason::None);
  ui.activePopup = PopupName::Fail;
  ShowRewarded(ButtonName::Get3Lives);
  EXPECT_THAT(FakeMediation::TakeCalls(),
              ElementsAre("inter RegularLevelSuccess", "inter NoReason", "inter RegularGameplayMenu_HomeButton",
                          "rewarded RegularGameplayMenu_FailPopup_Get3LivesButton"));
}

TEST_F(AdPlacement, ARefusedAdPaysNothingAndGivesInputBack) {
  Consent();
  ShowRewarded(ButtonName::Hint);
  EXPECT_TRUE(UIButton::IsRewardedInAction());

  // Input is held from the request until this answer. A refusal has to release it just as a
  // success would, but without counting a reward.
  FakeMediation::script->answerRewarded(RewardedAttemptResult::NoFill);
  EXPECT_FALSE(UIButton::IsRewardedInAction());
  EXPECT_THAT(answers, ElementsAre(RewardedAttemptResult::NoFill));
  EXPECT_EQ(UserData::RegularRewardedCount(), 0);
}

TEST_F(AdPlacement, TheTestersSwitchSkipsEveryAd) {
  Consent();
  UserData::TurnOffAds.Set(true);
  ads.ShowInter(ButtonName::Home, AdReason::None);
  ads.ControlBanner(BannerActionAreas::Gameplay);
  ShowRewarded(ButtonName::Continue);
  // With ads switched off the reward is granted at once, and the mediation is not asked.
  EXPECT_THAT(answers, ElementsAre(RewardedAttemptResult::Success));
  EXPECT_THAT(FakeMediation::TakeCalls(), IsEmpty());
}

TEST_F(AdPlacement, TheBannerFollowsItsModeFromScreenToScreen) {
  Consent();
  // By mode: the main menu, a level, another screen, an interstitial.
  const std::string expected[] = {"hide show hide hide ", "hide show - - ", "show show - - ", "- show - - "};
  // The controller is not reset between the modes, so each row starts with the banner as the row
  // before left it.
  for (int mode = 0; mode < std::ssize(expected); ++mode) {
    *GameData::PEXO_banner_show = mode;
    std::string effects;
    for (const BannerActionAreas area : EnumValues<BannerActionAreas>()) {
      ads.ControlBanner(area);
      const auto calls = FakeMediation::TakeCalls();
      // Keeps what follows the space in the first call, or a dash if there was no call. In mode 1
      // this gives hide for the main menu, show for a level, and a dash for each of the other two.
      effects += (calls.empty() ? "-" : calls[0].substr(calls[0].find(' ') + 1)) + " ";
    }
    EXPECT_EQ(effects, expected[mode]) << mode;
  }
}

TEST_F(AdPlacement, ALoadedAdMakesTheRewardedButtonsReady) {
  Consent();
  FakeMediation::script->rewardedEcpm = 5;
  // The new price alone changes nothing; the status is read again when the loaded event arrives.
  // The price is per thousand views, so 5 is 0.005 for one ad.
  EXPECT_EQ(*AdController::GlobalRewardedStatus, GlobalRewardedStatus::NotReady);
  Vorn::Ostrel::Monetization::AdCallbacks::Lists().OnRewardedInterstitialAdLoaded.Raise(0.005f);
  EXPECT_EQ(*AdController::GlobalRewardedStatus, GlobalRewardedStatus::Ready);
}

TEST_F(AdPlacement, EveryChangeOfConnectionRereadsTheRewardedReadiness) {
  Consent();
  // Both values are read before the loop touches the connection, so the first pass flips it and
  // the second restores it. There is a price while offline and none while online, so the result
  // can't come from the connection itself, only from asking the mediation again.
  for (const bool reachable : {!Network::IsReachable(), Network::IsReachable()}) {
    FakeMediation::script->rewardedEcpm = reachable ? 0 : 5;
    Network::SetReachable(reachable);
    app.Step(6 * 60);
    EXPECT_EQ(*AdController::GlobalRewardedStatus,
              reachable ? GlobalRewardedStatus::NotReady : GlobalRewardedStatus::Ready)
        << reachable;
  }
}

}  // namespace
}  // namespace Glimmet::Pexo

/*
 * Checks when the no-ads button and popup may open, given the remote levels, the player's level
 * and two stored states. CanOpen is asked again after each change, and the later steps build on
 * the state that the earlier ones leave, so their order matters.
 */
#include "game/services/store/iap_controller.h"

#include "game/core/config/game_data.h"
#include "game/core/data/user_data.h"
#include "game/services/ads/ad_controller.h"
#include "game/services/services_fixture.h"

namespace Glimmet::Pexo {
namespace {

using NoAdsOffer = ServicesTest;

TEST_F(NoAdsOffer, FollowsTheRemoteLevelsAndEndsOnceOwned) {
  struct Case {
    int rule;
    int position;
    bool button;
    bool popup;
  };
  // No interstitial has been seen here, so 0 offers nothing yet; -2 waits for the interstitials' own level.
  for (const Case& test : std::vector<Case>{{5, 4, false, false},
                                            {5, 5, true, true},
                                            {0, 9, false, false},
                                            {-1, 99, false, false},
                                            {-2, AdController::InterMinLevel(), true, false},
                                            {-2, AdController::InterMinLevel() - 1, false, false},
                                            {-3, 99, false, false}}) {
    // With rule 5, position 4 is too early and 5 is enough; -1 and -3 offer nothing even at 99.
    SCOPED_TRACE(fmt::format("rule {} at {}", test.rule, test.position));
    *GameData::PEXO_no_ads = {.buttonLevel = test.rule, .popupLevel = test.rule};
    UserData::RegularLevel.Set(test.position);
    EXPECT_EQ(IAPController::CanOpen(ButtonName::NoAds), test.button);
    EXPECT_EQ(IAPController::CanOpen(PopupName::NoAds), test.popup);
  }

  *GameData::PEXO_no_ads = {.buttonLevel = 5, .popupLevel = 5};
  // The position is still 99 from the last case, so level 5 is reached and only this flag can
  // close the popup.
  UserData::NoAdsShown.Set(true);
  EXPECT_FALSE(IAPController::CanOpen(PopupName::NoAds));
  EXPECT_TRUE(IAPController::CanOpen(ButtonName::NoAds));
  // Ownership ends the button too, which the flag alone left open.
  SDKManager::UserData::SetNoAds();
  EXPECT_FALSE(IAPController::CanOpen(ButtonName::NoAds));
}

TEST_F(NoAdsOffer, OtherNamesAreRefused) {
  EXPECT_FALSE(IAPController::CanOpen(PopupName::Settings));
  EXPECT_FALSE(IAPController::CanOpen(ButtonName::Rate));
  EXPECT_TRUE(app.Logged("Settings is not a valid IAP popup name."));
  EXPECT_TRUE(app.Logged("Rate is not a valid IAP button name."));
}

}  // namespace
}  // namespace Glimmet::Pexo

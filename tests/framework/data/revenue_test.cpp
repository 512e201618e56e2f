/*
 * Drives ad and purchase revenue, progress and ad fills through a started DataApp, then reads the
 * events sent to each SDK and the values left in the store. Revenue feeds the milestones, the user
 * class and, on iOS, a conversion value built from progress, purchase and revenue. Settings in
 * OstrelData that are read at startup go into beforeLaunch, which runs at each start. A second
 * Start on the same app shows what survives a restart.
 */
#include <gmock/gmock.h>

#include "engine/store/store.h"
#include "framework/core/config/ostrel_data.h"
#include "framework/core/startup/super_user.h"
#include "framework/core/user/user_data.h"
#include "framework/data/data_app.h"
#include "framework/data/remote_config/remote_config_manager.h"
#include "framework/data/revenue/revenue_tracker.h"
#include "framework/data/revenue/user_classification.h"
#include "framework/monetization/ad_callbacks.h"

namespace Glimmet::Vorn::Ostrel::GameData {
namespace {

using Core::OstrelData;
using Monetization::AdCallbacks;
using Monetization::AdType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr double kDay = 86'400;

// The tracker takes a thousand times the dollars earned, so Earn(0.5) passes 500.
void Earn(float dollars, AdType type = AdType::Inter) {
  RevenueTracker::AddAdRevenue(dollars * 1000, type);
}

TEST(Revenue, EachMilestoneIsSentOnceWhenItIsReached) {
  DataApp app;
  app.Start();
  // Clears the whole configuration first, so that the only milestones are those set below.
  OstrelData& data = OstrelData::Instance() = {};
  // The amounts are sums of powers of two, which floats hold exactly, so the totals can be
  // compared without a tolerance. The event name keeps whole cents: 0.125 becomes 12.
  data.FirebaseRevenueEventLevels = {0.125, 0.5};
  // Levels of zero and below must send nothing; only the 1 recurs.
  data.FirebaseRecurringRevenueEventLevels = {0, -1, 1};
  data.FirebaseRevenueWithRewardedEventLevels = {0.25, 2};
  data.RevenueEqualizerFactors = {4};
  data.FirebaseEqualizedRevenueEventLevels = {{"Top", 2}};
  data.FacebookRevenueEventLevels = {0.5};
  data.AppsflyerRevenueEventLevels = {0.125};
  data.AppsflyerRecurringRevenueEventLevels = {1};
  data.AppsflyerRevenueWithRewardedEventLevels = {0.25, 2};
  data.AppsflyerEqualizedRevenueEventLevels = {{"Top", 2}};
  data.AppsflyerEqualizedFilteredRevenueEventLevels = {{"Mid", 0.5}};

  // Negative and NaN amounts are ignored. Had one been added, the total of 3.25 checked below
  // would not come out.
  Earn(-1);
  Earn(std::nanf(""));
  // This passes 0.125 and 0.5 at once. Multiplied by the factor 4 it is 2, which also reaches the
  // equalized "Top".
  Earn(0.5);
  // The total goes from 0.5 to 3.25 and passes several multiples of 1, yet the recurring event is
  // sent once. The rewarded level 0.25 sends nothing, as the interstitial had already passed it; 2
  // is passed now.
  Earn(2.75, AdType::Rewarded);
  EXPECT_THAT(SdkEvents("analytics", "Revenue_"),
              ElementsAre("Revenue_Reached_12 {}", "Revenue_Reached_50 {}", "Revenue_Reached_Top_Eq0 {}",
                          R"(Revenue_Recurred_100 {"revenue":3.25})", "Revenue_Reached_200_Rwd {}"));
  EXPECT_THAT(SdkEvents("social", "Revenue_"), ElementsAre("Revenue_Reached_50 {}"));
  EXPECT_THAT(SdkEvents("attribution", "Revenue_"),
              ElementsAre("Revenue_Reached_12 {}", "Revenue_Reached_Top_Eq0 {}", "Revenue_Reached_Mid_Eq3 {}",
                          "Revenue_Recurred_100 {}", "Revenue_Reached_200_Rwd {}"));

  app.Start();
  EXPECT_EQ(RevenueTracker::GetTotalRevenue(), 3.25);
  EXPECT_EQ(Store::GetFloat("OSK.AdRevenue.Inter_Eq0"), 2);
  // Index 3 has no factor in a list of one, so the amount is kept as it is: 0.5 times 1.
  EXPECT_EQ(Store::GetFloat("OSK.AdRevenue.Inter_Eq3"), 0.5) << "past the end of the factors";
}

TEST(Revenue, PurchasesAreReportedAtTheFirstOneAndAtTheThreshold) {
  DataApp app;
  app.beforeLaunch = [] { OstrelData::Instance().SKAdNetworkIAPRevenueThreshold = 4.99F; };
  app.Start();
  RevenueTracker::AddIAPRevenue(2.5);
  EXPECT_THAT(SdkEvents("analytics", "first_iap"), IsEmpty());
  // The purchases now add up to 5, which reaches 4.99 and sends first_iap to all three SDKs. The
  // third purchase brings 7.5 and must not send it again.
  RevenueTracker::AddIAPRevenue(2.5);
  RevenueTracker::AddIAPRevenue(2.5);

  EXPECT_THAT(SdkEvents("analytics", "time_to"),
              ElementsAre(R"(time_to_first_purchase {"SinceFirstOpen":0,"SinceFirstOpenActive":"0.00"})"));
  for (const char* sdk : {"analytics", "social", "attribution"})
    EXPECT_EQ(SdkEvents(sdk, "first_iap").size(), 1) << sdk;
  EXPECT_THAT(Store::GetString("OSK.UserProperties"), HasSubstr(R"("totalPurchased":"7.5")"));
  // This test sets neither the iOS platform nor IsSKANActive, so no conversion value is stored.
  EXPECT_FALSE(Store::HasKey("OSK.SKAdConversionValue"));
  app.Start();
  EXPECT_EQ(UserClassification::EarlyClass(), EarlyUserClass::Buyer);
}

TEST(Revenue, OnlyAnInstallThatStartedWithTheTrackerReportsItsFirstPurchase) {
  DataApp app;
  // Makes the install look as if it began with a version before the present one; its earlier
  // purchases are unknown, so a first purchase cannot be claimed.
  app.beforeLaunch = [] { Store::SetString("OSK.Version.First", "0.9"); };
  app.Start();
  RevenueTracker::AddIAPRevenue(2.5);
  EXPECT_THAT(SdkEvents("analytics", "time_to"), IsEmpty());
}

// Conversion values add 1 for the progress level, 2 for the purchase threshold and 4 for each
// revenue level exceeded. The tests below differ in the revenue levels they pass.
void SwitchOnConversionValues(std::vector<float> revenueLevels) {
  OstrelData& data = OstrelData::Instance();
  data.IsSKANActive = true;
  data.SKAdNetworkProgressThreshold = 3;
  data.SKAdNetworkIAPRevenueThreshold = 1;
  data.SKAdNetworkRevenueLevels = std::move(revenueLevels);
}

TEST(ConversionValue, GrowsWithProgressAndWithEachRevenueThresholdExceeded) {
  DataApp app({{"app.platform", "IOS"}});
  app.beforeLaunch = [] { SwitchOnConversionValues({0.5, 1, 2}); };
  app.Start();
  Earn(1);
  // A total of 1 exceeds 0.5 but only equals the level 1, so one level counts: 4.
  EXPECT_EQ(Store::GetInt("OSK.SKAdConversionValue"), 4);
  Earn(0.25);
  Core::UserData::SetProgress(3);
  // The total of 1.25 exceeds two levels, giving 8, and progress 3 adds 1.
  EXPECT_EQ(Store::GetInt("OSK.SKAdConversionValue"), 9);
}

TEST(ConversionValue, CountsThePurchaseEvenWithoutRevenueThresholdsButNotAJumpPastTheProgressLevel) {
  DataApp app({{"app.platform", "IOS"}});
  app.beforeLaunch = [] { SwitchOnConversionValues({}); };
  app.Start();
  // Progress goes straight to 4 without ever being 3, so its bit is not earned; the 2 below comes
  // from the purchase alone.
  Core::UserData::SetProgress(4);
  RevenueTracker::AddIAPRevenue(5);
  EXPECT_EQ(Store::GetInt("OSK.SKAdConversionValue"), 2);
}

TEST(ConversionValue, TheProgressBitIsEarnedOnceAlsoWhenATesterSetsTheProgressBack) {
  DataApp app({{"app.platform", "IOS"}});
  app.beforeLaunch = [] { SwitchOnConversionValues({0.5}); };
  app.Start();
  Admin::SuperUser::Install({.isUnlocked = [] { return true; }});
  // Progress reaches 3 twice. Adding the bit a second time would give 2 instead of 1.
  for (const int progress : {3, 1, 3}) Core::UserData::SetProgress(progress);
  EXPECT_EQ(Store::GetInt("OSK.SKAdConversionValue"), 1);
}

TEST(ConversionValue, AnInstallKeepsTheThresholdsThatItStartedWith) {
  DataApp app({{"app.platform", "IOS"}});
  app.beforeLaunch = [] { SwitchOnConversionValues({0.5}); };
  app.Start();
  // None of these new thresholds would be met by the amounts below, so the expected 7 can only
  // come from the set kept at the first start.
  app.beforeLaunch = [] {
    SwitchOnConversionValues({2});
    OstrelData::Instance().SKAdNetworkProgressThreshold = 5;
    OstrelData::Instance().SKAdNetworkIAPRevenueThreshold = 10;
  };
  app.Start();
  Earn(1);
  Core::UserData::SetProgress(3);
  RevenueTracker::AddIAPRevenue(1);
  EXPECT_EQ(Store::GetInt("OSK.SKAdConversionValue"), 4 + 1 + 2);
}

TEST(UserClassification, OnlyTheFirstFillOfEachTypeCounts) {
  DataApp app;
  app.Start();
  AdCallbacks::Lists().OnInterstitialAdLoaded.Raise(0.064F);
  AdCallbacks::Lists().OnInterstitialAdLoaded.Raise(1);
  // The restart shows that the first fill is remembered across sessions: the later fill of 1
  // changes nothing.
  app.Start();
  AdCallbacks::Lists().OnInterstitialAdLoaded.Raise(1);
  EXPECT_EQ(UserClassification::EarlyClass(), EarlyUserClass::Normal);

  AdCallbacks::Lists().OnRewardedAdLoaded.Raise(0.125);
  EXPECT_EQ(UserClassification::EarlyClass(), EarlyUserClass::Potential);
  EXPECT_THAT(SdkEvents("analytics", "first_ad_fill"),
              ElementsAre(HasSubstr("Inter"), R"(first_ad_fill {"value":0.125,"type":"Rewarded"})"));
}

TEST(UserClassification, AFirstFillThatPaidNothingStillCountsAsTheFirst) {
  DataApp app;
  app.Start();
  // Zero has to be stored as a real first fill, distinct from no fill at all; otherwise the fill
  // of 1 after the restart would be taken as the first.
  AdCallbacks::Lists().OnRewardedAdLoaded.Raise(0);
  app.Start();
  AdCallbacks::Lists().OnRewardedAdLoaded.Raise(1);
  EXPECT_EQ(UserClassification::EarlyClass(), EarlyUserClass::Normal);
  EXPECT_THAT(SdkEvents("analytics", "first_ad_fill"), ElementsAre(R"(first_ad_fill {"value":0.0,"type":"Rewarded"})"));
}

TEST(UserClassification, APurchaseCampaignMarksThePlayerUntilTheSessionLimit) {
  DataApp app({{"sdk.attribution.conversion", R"({"campaign":"summer_purchase_test"})"}});
  app.Start();
  // The start is session 1 and each long absence begins another, so the loop ends in session 20,
  // the last one in which the campaign counts. The next absence opens session 21.
  for (int session = 2; session <= 20; ++session) app.Leave(2000);
  EXPECT_EQ(UserClassification::EarlyClass(), EarlyUserClass::Potential);
  app.Leave(2000);
  EXPECT_EQ(UserClassification::EarlyClass(), EarlyUserClass::Normal);
}

TEST(UserClassification, OnlyACampaignNamedForPurchasesInLowerCaseMarksAPotentialPlayer) {
  for (const auto& [campaign, earlyClass] :
       {std::pair{"spring_purchase", EarlyUserClass::Potential}, std::pair{"Spring_Purchase", EarlyUserClass::None}}) {
    DataApp app({{"sdk.attribution.conversion", fmt::format(R"({{"campaign":"{}"}})", campaign)}});
    app.Start();
    EXPECT_EQ(UserClassification::EarlyClass(), earlyClass) << campaign;
  }
}

TEST(UserClassification, APurchaseMakesABuyerOrWithASubscriptionASubscriberAtEveryStart) {
  for (const auto& [subscriptions, earlyClass] :
       {std::pair{"", EarlyUserClass::Buyer}, std::pair{"monthly", EarlyUserClass::Subscriber}}) {
    DataApp app;
    // The hook runs again at the second start and writes the same subscriptions, so both checks
    // see equal conditions.
    app.beforeLaunch = [subscriptions] { Store::SetString("OSK.Subscriptions", subscriptions); };
    app.Start();
    RevenueTracker::AddIAPRevenue(1);
    EXPECT_EQ(UserClassification::EarlyClass(), earlyClass) << "at the purchase, with " << subscriptions;
    app.Start();
    EXPECT_EQ(UserClassification::EarlyClass(), earlyClass) << "at the next start, with " << subscriptions;
  }
}

TEST(ServiceLogs, ShowTheTestersTheClassTheLedgersAndTheFetch) {
  DataApp app;
  app.Start();
  AdCallbacks::Lists().OnInterstitialAdLoaded.Raise(0.05F);
  Earn(0.25);
  RevenueTracker::AddIAPRevenue(1.5);
  EXPECT_EQ(UserClassification::GetServiceLog(),
            "early class: Buyer\nfirst rewarded fill: -3.402823E+38\nfirst interstitial fill: 0.05\n"
            "daily revenues: [0.25]");
  EXPECT_THAT(RevenueTracker::GetServiceLog(),
              testing::StartsWith("total revenue: 1.75\nad revenue: 0.25\niap revenue: 1.5\nbanner revenue: 0\n"
                                  "inter revenue: 0.25\nrewarded revenue: 0\nfirst purchase eligibility: True\n"));
  EXPECT_EQ(RemoteConfigManager::GetServiceLog(), "fetch status: True\nlast successful fetch version: 1.0");
}

TEST(UserClassification, KeepsNineDaysOfRevenueAndDropsADamagedHistory) {
  DataApp app;
  app.beforeLaunch = [] {
    // The days are readable but the revenues break off inside an escape, so the two lists no
    // longer match and the history starts afresh.
    Store::SetString("OSK.UserClass.Days", "[0]");
    Store::SetString("OSK.UserClass.Revenue", "[\"\\u1");
  };
  app.Start();
  // Without this the hook would put the damaged history back at each later start.
  app.beforeLaunch = nullptr;
  Earn(0.25);
  app.Start(kDay);
  Earn(0.5);
  // This start is on day 9, eight days after day 1. Nine days back from there are days 1 to 9, so
  // the 0.25 of day 0 drops out, and day 9 has earned 0.
  app.Start(8 * kDay).Leave(1);

  EXPECT_EQ(Store::GetString("OSK.UserClass.Days"), "[1,9]");
  EXPECT_EQ(Store::GetString("OSK.UserClass.Revenue"), "[0.5,0]");
}

}  // namespace
}  // namespace Glimmet::Vorn::Ostrel::GameData

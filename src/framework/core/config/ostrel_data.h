/*
 * Holds the settings a build needs to talk to its advertising, analytics, payment and support
 * services, as one plain record filled from JSON. `Instance` loads it once and gives out a mutable
 * reference, so a change made through it is seen by all later readers. The static getters go
 * through that instance and pick the variant for the platform and, for some ids, the store; fields
 * without a getter are read directly. The field list at the end ties the members to their JSON
 * keys.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/core/json/json_markers.h"
#include "framework/core/json/serializable_dictionary.h"

namespace Glimmet::Vorn::Ostrel::Core {

// The ids of one application on both platforms. Nothing here chooses between them, so a reader has
// to take the bundle id that matches the platform it runs on.
struct AppRelatedIds {
  std::string appName;
  std::string iOSbundleId;
  std::string androidBundleId;
  // Apple's store numbers its apps apart from their bundle ids. Google Play knows an app by its
  // bundle id alone, so Android needs no counterpart.
  std::string appStoreId;

  // The member names serve as the JSON keys, so renaming a member means renaming the key in the
  // asset too.
  GLIMMET_FIELDS(AppRelatedIds, GLIMMET_FIELD(appName), GLIMMET_FIELD(iOSbundleId), GLIMMET_FIELD(androidBundleId),
                 GLIMMET_FIELD(appStoreId));
};

/// The build's identifiers and keys for outside services, and the thresholds of its milestone events.
struct OstrelData {
  /// The remote-config record "OSK_interstitial_interval".
  struct InterstitialIntervalConfig {
    // These initial values also make up the config that `GetFirstSessionSkip` passes along with
    // the record's name.
    int default_value = 120;
    int change = -1;
    int interval_change = -1;
    int every_x_levels = 1;
    int minimum = 30;
    // The only member that `GetFirstSessionSkip` returns; the numbers above are loaded with it but
    // not used there.
    bool first_session_skip = false;

    // `default` is a C++ keyword and can't name a member, so an alias links `default_value` to
    // that key.
    GLIMMET_FIELDS(InterstitialIntervalConfig, GLIMMET_FIELD(default_value, JsonAlias{"default"}),
                   GLIMMET_FIELD(change), GLIMMET_FIELD(interval_change), GLIMMET_FIELD(every_x_levels),
                   GLIMMET_FIELD(minimum), GLIMMET_FIELD(first_session_skip));
  };

  /// Loaded from the resource "OstrelData" on first use; throws while that is missing.
  static OstrelData& Instance();

  /// These choose the field for the running platform and store.
  static std::string GetFirebaseAppId();
  // The Applovin getters look at platform and store. They return by value, so a caller may keep or
  // change the result without touching the shared instance.
  static std::string GetApplovinBannerAdUnit();
  static std::string GetApplovinTier1BannerAdUnit();
  static std::string GetApplovinInterstitialAdUnit();
  static std::string GetApplovinRewardedAdUnit();
  // An empty list is returned as it is, so callers must be ready to have no alternatives.
  static std::vector<std::string> GetApplovinBannerAlternativeAdUnits();
  static std::vector<std::string> GetApplovinInterstitialAlternativeAdUnits();
  static std::vector<std::string> GetApplovinRewardedAlternativeAdUnits();
  // The Amazon getters look at the platform alone: a Samsung build shares its slots with the other
  // Android builds.
  static std::string GetAmazonAppId();
  static std::string GetAmazonMaxBannerSlotUUID();
  static std::string GetAmazonMaxLeaderSlotUUID();
  static std::string GetAmazonMaxVideoInterstitialSlotUUID();
  static std::string GetAmazonMaxRewardedSlotUUID();
  // The LevelPlay getters read the "LP" fields and the Max ones the fields without it, so the
  // caller must ask for the mediation that is really in use.
  static std::string GetAmazonLevelPlayBannerSlotUUID();
  static std::string GetAmazonLevelPlayVideoInterstitialSlotUUID();
  static std::string GetAmazonLevelPlayRewardedSlotUUID();
  static std::string GetIronsourceMediationKey();

  // Unlike the getters above, these two give the same answer on each platform.
  static std::string GetAppGroupId();
  static std::string GetCloudContainerId();
  /// Whether the very first session goes without interstitials.
  static bool GetFirstSessionSkip();

  // Its first word, in lower case, becomes part of the app group and cloud container ids. Changing
  // that word points the app at other containers, where data saved under the old ids is not found.
  std::string PublisherName;
  std::string ApplicationName;
  std::string PrivacyPolicy;
  std::string AppleAppId;

  /// Attribution. The levels are the counts and revenues at which milestone events are sent.
  std::vector<int> AppsflyerInterstitialEventLevels;
  std::vector<int> AppsflyerRewardedEventLevels;
  std::vector<int> AppsflyerProgressEventLevels;
  std::vector<int> AppsflyerDailyProgressEventLevels;
  // Revenues are fractional where the counts above are whole, so a level such as 0.5 is possible.
  std::vector<float> AppsflyerRevenueEventLevels;
  std::vector<float> AppsflyerRevenueWithRewardedEventLevels;
  std::vector<float> AppsflyerRecurringRevenueEventLevels;
  // A dictionary rather than a list: each level is found by a string key, not by its position.
  Tools::StrFloatDict AppsflyerEqualizedRevenueEventLevels;
  Tools::StrFloatDict AppsflyerEqualizedFilteredRevenueEventLevels;
  std::string AppsflyerDevKey;

  /// The social network.
  std::vector<int> FacebookInterstitialEventLevels;
  std::vector<int> FacebookRewardedEventLevels;
  std::vector<int> FacebookProgressEventLevels;
  // This network has the shortest set: no recurring, equalized or with-rewarded levels as the
  // other two have.
  std::vector<float> FacebookRevenueEventLevels;
  std::string FacebookClientToken;

  /// Analytics.
  std::vector<int> FirebaseInterstitialEventLevels;
  std::vector<int> FirebaseRewardedEventLevels;
  std::vector<int> FirebaseProgressEventLevels;
  // Recurring progress levels exist only here; the attribution service has daily ones instead.
  std::vector<int> FirebaseRecurringProgressEventLevels;
  std::vector<float> FirebaseRevenueEventLevels;
  std::vector<float> FirebaseRevenueWithRewardedEventLevels;
  std::vector<float> FirebaseRecurringRevenueEventLevels;
  Tools::StrFloatDict FirebaseEqualizedRevenueEventLevels;
  Tools::StrFloatDict FirebaseEqualizedFilteredRevenueEventLevels;
  // The explicit 0 gives a defined value when nothing else sets one; a `float` without an
  // initializer could hold garbage.
  float FirebaseSurplusAdRevenueThreshold = 0;
  std::string FirebaseAndroidAppId;
  std::string FirebaseIOSAppId;
  // Takes the place of the iOS id when the store is Arcade and the platform is not Android.
  std::string FirebaseArcadeAppId;

  /// Ad units; "Galaxy" is the build for the Samsung store.
  std::string ApplovinAndroidBannerAdUnitId;
  // Tier 1 has a unit for Android and one for iOS, but no alternatives.
  std::string ApplovinAndroidTier1BannerAdUnitId;
  std::vector<std::string> ApplovinAndroidBannerAlternativeAdUnitIds;
  // Used on Android when the store is Samsung. There is no fallback to the Android unit: if this
  // is empty, the getter returns an empty string.
  std::string ApplovinGalaxyBannerAdUnitId;
  std::vector<std::string> ApplovinGalaxyBannerAlternativeAdUnitIds;
  std::string ApplovinIOSBannerAdUnitId;
  std::string ApplovinIOSTier1BannerAdUnitId;
  std::vector<std::string> ApplovinIOSBannerAlternativeAdUnitIds;
  // Interstitial and rewarded units repeat the banner pattern without tier 1: a main unit and a
  // list of alternatives each for Android, Galaxy and iOS.
  std::string ApplovinAndroidInterstitialAdUnitId;
  std::vector<std::string> ApplovinAndroidInterstitialAlternativeAdUnitIds;
  std::string ApplovinGalaxyInterstitialAdUnitId;
  std::vector<std::string> ApplovinGalaxyInterstitialAlternativeAdUnitIds;
  std::string ApplovinIOSInterstitialAdUnitId;
  std::vector<std::string> ApplovinIOSInterstitialAlternativeAdUnitIds;
  std::string ApplovinAndroidRewardedAdUnitId;
  std::vector<std::string> ApplovinAndroidRewardedAlternativeAdUnitIds;
  std::string ApplovinGalaxyRewardedAdUnitId;
  std::vector<std::string> ApplovinGalaxyRewardedAlternativeAdUnitIds;
  std::string ApplovinIOSRewardedAdUnitId;
  std::vector<std::string> ApplovinIOSRewardedAlternativeAdUnitIds;

  /// Pre-bidding; "LP" is for the LevelPlay mediation.
  std::string AmazonAndroidAppId;
  std::string AmazonIOSAppId;
  std::string AmazonAndroidBannerSlotUUID;
  std::string AmazonIOSBannerSlotUUID;
  // Only the Max getters offer a leader slot; the "LP" fields have none.
  std::string AmazonAndroidLeaderSlotUUID;
  std::string AmazonIOSLeaderSlotUUID;
  std::string AmazonAndroidVideoInterstitialSlotUUID;
  std::string AmazonIOSVideoInterstitialSlotUUID;
  std::string AmazonAndroidRewardedSlotUUID;
  std::string AmazonIOSRewardedSlotUUID;
  std::string AmazonAndroidLPBannerSlotUUID;
  std::string AmazonIOSLPBannerSlotUUID;
  std::string AmazonAndroidLPVideoInterstitialSlotUUID;
  std::string AmazonIOSLPVideoInterstitialSlotUUID;
  std::string AmazonAndroidLPRewardedSlotUUID;
  std::string AmazonIOSLPRewardedSlotUUID;

  /// Mediation.
  std::string AdMobAndroidAppId;
  // No getter chooses between the two AdMob ids, so a reader has to test the platform itself.
  std::string AdMobIOSAppId;
  std::string LevelPlayAndroidAppId;
  std::string LevelPlayIOSAppId;
  std::string ApplovinSDKKey;
  // `GetIronsourceMediationKey` returns one of the two LevelPlay app ids above and not this field,
  // which has to be read directly.
  std::string IronsourceMediationKey;

  /// The help center, and the redirect payment service.
  std::string ZendeskURL;
  std::string ZendeskAppID;
  std::string ZendeskClientID;
  std::string RussianStoreShopID;
  std::string RussianStoreSecretKey;

  /// Ad-network conversion values.
  std::vector<float> SKAdNetworkRevenueLevels;
  // Purchases have this single threshold, whereas `SKAdNetworkRevenueLevels` is a whole series of
  // steps.
  float SKAdNetworkIAPRevenueThreshold = 0;
  int SKAdNetworkProgressThreshold = 0;
  // Off unless the asset turns it on.
  bool IsSKANActive = false;

  /// The consent platform.
  std::string DidomiApiKey;
  // Didomi finds the account by the API key and the notice to show by this id.
  std::string DidomiNoticeId;

  /// The publisher's other applications.
  std::vector<AppRelatedIds> AllAppRelatedIds;

  /// By day since the first start.
  std::vector<float> RevenueEqualizerFactors;
  // The split into plain and filtered factors matches the two kinds of equalized levels kept for
  // attribution and analytics.
  std::vector<float> FilteredRevenueEqualizerFactors;

  std::vector<int> ProgressiveReportLevels;
  // RevenueCat issues a key for each store. With no getter to choose, the caller must match the
  // key to the build's store; the platform alone can't tell Google from Amazon.
  std::string RevenueCatAPIKeyApple;
  std::string RevenueCatAPIKeyGoogle;
  std::string RevenueCatAPIKeyAmazon;
  std::string GooglePlayGamesAppId;

  // Names each data member above, in the order of declaration. The conversion in `LoadAsset` works
  // from such a list, so a new member needs an entry here as well; without one it keeps its
  // initial value whatever the asset says.
  GLIMMET_FIELDS(
      OstrelData, GLIMMET_FIELD(PublisherName), GLIMMET_FIELD(ApplicationName), GLIMMET_FIELD(PrivacyPolicy),
      GLIMMET_FIELD(AppleAppId), GLIMMET_FIELD(AppsflyerInterstitialEventLevels),
      GLIMMET_FIELD(AppsflyerRewardedEventLevels), GLIMMET_FIELD(AppsflyerProgressEventLevels),
      GLIMMET_FIELD(AppsflyerDailyProgressEventLevels), GLIMMET_FIELD(AppsflyerRevenueEventLevels),
      GLIMMET_FIELD(AppsflyerRevenueWithRewardedEventLevels), GLIMMET_FIELD(AppsflyerRecurringRevenueEventLevels),
      GLIMMET_FIELD(AppsflyerEqualizedRevenueEventLevels), GLIMMET_FIELD(AppsflyerEqualizedFilteredRevenueEventLevels),
      GLIMMET_FIELD(AppsflyerDevKey), GLIMMET_FIELD(FacebookInterstitialEventLevels),
      GLIMMET_FIELD(FacebookRewardedEventLevels), GLIMMET_FIELD(FacebookProgressEventLevels),
      GLIMMET_FIELD(FacebookRevenueEventLevels), GLIMMET_FIELD(FacebookClientToken),
      GLIMMET_FIELD(FirebaseInterstitialEventLevels), GLIMMET_FIELD(FirebaseRewardedEventLevels),
      GLIMMET_FIELD(FirebaseProgressEventLevels), GLIMMET_FIELD(FirebaseRecurringProgressEventLevels),
      GLIMMET_FIELD(FirebaseRevenueEventLevels), GLIMMET_FIELD(FirebaseRevenueWithRewardedEventLevels),
      GLIMMET_FIELD(FirebaseRecurringRevenueEventLevels), GLIMMET_FIELD(FirebaseEqualizedRevenueEventLevels),
      GLIMMET_FIELD(FirebaseEqualizedFilteredRevenueEventLevels), GLIMMET_FIELD(FirebaseSurplusAdRevenueThreshold),
      GLIMMET_FIELD(FirebaseAndroidAppId), GLIMMET_FIELD(FirebaseIOSAppId), GLIMMET_FIELD(FirebaseArcadeAppId),
      GLIMMET_FIELD(ApplovinAndroidBannerAdUnitId), GLIMMET_FIELD(ApplovinAndroidTier1BannerAdUnitId),
      GLIMMET_FIELD(ApplovinAndroidBannerAlternativeAdUnitIds), GLIMMET_FIELD(ApplovinGalaxyBannerAdUnitId),
      GLIMMET_FIELD(ApplovinGalaxyBannerAlternativeAdUnitIds), GLIMMET_FIELD(ApplovinIOSBannerAdUnitId),
      GLIMMET_FIELD(ApplovinIOSTier1BannerAdUnitId), GLIMMET_FIELD(ApplovinIOSBannerAlternativeAdUnitIds),
      GLIMMET_FIELD(ApplovinAndroidInterstitialAdUnitId),
      GLIMMET_FIELD(ApplovinAndroidInterstitialAlternativeAdUnitIds), GLIMMET_FIELD(ApplovinGalaxyInterstitialAdUnitId),
      GLIMMET_FIELD(ApplovinGalaxyInterstitialAlternativeAdUnitIds), GLIMMET_FIELD(ApplovinIOSInterstitialAdUnitId),
      GLIMMET_FIELD(ApplovinIOSInterstitialAlternativeAdUnitIds), GLIMMET_FIELD(ApplovinAndroidRewardedAdUnitId),
      GLIMMET_FIELD(ApplovinAndroidRewardedAlternativeAdUnitIds), GLIMMET_FIELD(ApplovinGalaxyRewardedAdUnitId),
      GLIMMET_FIELD(ApplovinGalaxyRewardedAlternativeAdUnitIds), GLIMMET_FIELD(ApplovinIOSRewardedAdUnitId),
      GLIMMET_FIELD(ApplovinIOSRewardedAlternativeAdUnitIds), GLIMMET_FIELD(AmazonAndroidAppId),
      GLIMMET_FIELD(AmazonIOSAppId), GLIMMET_FIELD(AmazonAndroidBannerSlotUUID), GLIMMET_FIELD(AmazonIOSBannerSlotUUID),
      GLIMMET_FIELD(AmazonAndroidLeaderSlotUUID), GLIMMET_FIELD(AmazonIOSLeaderSlotUUID),
      GLIMMET_FIELD(AmazonAndroidVideoInterstitialSlotUUID), GLIMMET_FIELD(AmazonIOSVideoInterstitialSlotUUID),
      GLIMMET_FIELD(AmazonAndroidRewardedSlotUUID), GLIMMET_FIELD(AmazonIOSRewardedSlotUUID),
      GLIMMET_FIELD(AmazonAndroidLPBannerSlotUUID), GLIMMET_FIELD(AmazonIOSLPBannerSlotUUID),
      GLIMMET_FIELD(AmazonAndroidLPVideoInterstitialSlotUUID), GLIMMET_FIELD(AmazonIOSLPVideoInterstitialSlotUUID),
      GLIMMET_FIELD(AmazonAndroidLPRewardedSlotUUID), GLIMMET_FIELD(AmazonIOSLPRewardedSlotUUID),
      GLIMMET_FIELD(AdMobAndroidAppId), GLIMMET_FIELD(AdMobIOSAppId), GLIMMET_FIELD(LevelPlayAndroidAppId),
      GLIMMET_FIELD(LevelPlayIOSAppId), GLIMMET_FIELD(ApplovinSDKKey), GLIMMET_FIELD(IronsourceMediationKey),
      GLIMMET_FIELD(ZendeskURL), GLIMMET_FIELD(ZendeskAppID), GLIMMET_FIELD(ZendeskClientID),
      GLIMMET_FIELD(RussianStoreShopID), GLIMMET_FIELD(RussianStoreSecretKey), GLIMMET_FIELD(SKAdNetworkRevenueLevels),
      GLIMMET_FIELD(SKAdNetworkIAPRevenueThreshold), GLIMMET_FIELD(SKAdNetworkProgressThreshold),
      GLIMMET_FIELD(IsSKANActive), GLIMMET_FIELD(DidomiApiKey), GLIMMET_FIELD(DidomiNoticeId),
      GLIMMET_FIELD(AllAppRelatedIds), GLIMMET_FIELD(RevenueEqualizerFactors),
      GLIMMET_FIELD(FilteredRevenueEqualizerFactors), GLIMMET_FIELD(ProgressiveReportLevels),
      GLIMMET_FIELD(RevenueCatAPIKeyApple), GLIMMET_FIELD(RevenueCatAPIKeyGoogle),
      GLIMMET_FIELD(RevenueCatAPIKeyAmazon), GLIMMET_FIELD(GooglePlayGamesAppId));
};

}  // namespace Glimmet::Vorn::Ostrel::Core

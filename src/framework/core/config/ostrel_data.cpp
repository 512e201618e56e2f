/*
 * Picks from the one loaded `OstrelData` the value that fits the running platform and store. The
 * getters hand pointers to members, not values, to `ByPlatform` or `ByStore`, which fetch the
 * instance and return a copy of the chosen field. The first getter called may therefore load the
 * asset, and throws if that fails. The group and container ids are composed from the publisher's
 * name instead, and the first-session flag comes from the remote config.
 */
#include "framework/core/config/ostrel_data.h"

#include "engine/base/strings/text_util.h"
#include "engine/base/system/system_info.h"
#include "framework/core/config/config_asset.h"
#include "framework/core/config/resource_data.h"
#include "framework/data/remote_config/remote_config_manager.h"

namespace Glimmet::Vorn::Ostrel::Core {
namespace {

bool IsAndroid() {
  return SystemInfo::CurrentPlatform() == RuntimePlatform::Android;
}

// A two-way choice: whatever is not Android gets the `ios` field. Both pointers must have the same
// type `T`, so a single id can't be paired with a list by mistake.
template <class T>
T ByPlatform(T OstrelData::* android, T OstrelData::* ios) {
  return OstrelData::Instance().*(IsAndroid() ? android : ios);
}

// The store matters on Android only. Samsung on Android gives `galaxy`, another store on Android
// gives `android`, and on iOS `ByPlatform` drops that choice and gives `ios`.
template <class T>
T ByStore(T OstrelData::* android, T OstrelData::* galaxy, T OstrelData::* ios) {
  return ByPlatform(ResourceData::GetStore() == Store::Samsung ? galaxy : android, ios);
}

// The first word of the publisher's name in lower case: "Example Games" gives "example".
std::string PublisherWord() {
  return ToLower(Split(OstrelData::Instance().PublisherName, ' ').front());
}

}  // namespace

OstrelData& OstrelData::Instance() {
  return Internal::CachedAsset<OstrelData>("OstrelData");
}

// The Arcade test decides only which field stands for iOS; on Android the Android id is returned
// whatever the store.
std::string OstrelData::GetFirebaseAppId() {
  const bool isArcade = ResourceData::GetStore() == Store::Arcade;
  return ByPlatform(&OstrelData::FirebaseAndroidAppId,
                    isArcade ? &OstrelData::FirebaseArcadeAppId : &OstrelData::FirebaseIOSAppId);
}

// Galaxy has no tier 1 unit of its own, so a Samsung build gets its ordinary banner unit here, the
// same one as from `GetApplovinBannerAdUnit`.
std::string OstrelData::GetApplovinTier1BannerAdUnit() {
  return ByStore(&OstrelData::ApplovinAndroidTier1BannerAdUnitId, &OstrelData::ApplovinGalaxyBannerAdUnitId,
                 &OstrelData::ApplovinIOSTier1BannerAdUnitId);
}

std::string OstrelData::GetApplovinBannerAdUnit() {
  return ByStore(&OstrelData::ApplovinAndroidBannerAdUnitId, &OstrelData::ApplovinGalaxyBannerAdUnitId,
                 &OstrelData::ApplovinIOSBannerAdUnitId);
}

std::vector<std::string> OstrelData::GetApplovinBannerAlternativeAdUnits() {
  return ByStore(&OstrelData::ApplovinAndroidBannerAlternativeAdUnitIds,
                 &OstrelData::ApplovinGalaxyBannerAlternativeAdUnitIds,
                 &OstrelData::ApplovinIOSBannerAlternativeAdUnitIds);
}

std::string OstrelData::GetApplovinInterstitialAdUnit() {
  return ByStore(&OstrelData::ApplovinAndroidInterstitialAdUnitId, &OstrelData::ApplovinGalaxyInterstitialAdUnitId,
                 &OstrelData::ApplovinIOSInterstitialAdUnitId);
}

std::vector<std::string> OstrelData::GetApplovinInterstitialAlternativeAdUnits() {
  return ByStore(&OstrelData::ApplovinAndroidInterstitialAlternativeAdUnitIds,
                 &OstrelData::ApplovinGalaxyInterstitialAlternativeAdUnitIds,
                 &OstrelData::ApplovinIOSInterstitialAlternativeAdUnitIds);
}

std::string OstrelData::GetApplovinRewardedAdUnit() {
  return ByStore(&OstrelData::ApplovinAndroidRewardedAdUnitId, &OstrelData::ApplovinGalaxyRewardedAdUnitId,
                 &OstrelData::ApplovinIOSRewardedAdUnitId);
}

std::vector<std::string> OstrelData::GetApplovinRewardedAlternativeAdUnits() {
  return ByStore(&OstrelData::ApplovinAndroidRewardedAlternativeAdUnitIds,
                 &OstrelData::ApplovinGalaxyRewardedAlternativeAdUnitIds,
                 &OstrelData::ApplovinIOSRewardedAlternativeAdUnitIds);
}

std::string OstrelData::GetAmazonAppId() {
  return ByPlatform(&OstrelData::AmazonAndroidAppId, &OstrelData::AmazonIOSAppId);
}

std::string OstrelData::GetAmazonMaxBannerSlotUUID() {
  return ByPlatform(&OstrelData::AmazonAndroidBannerSlotUUID, &OstrelData::AmazonIOSBannerSlotUUID);
}

std::string OstrelData::GetAmazonMaxLeaderSlotUUID() {
  return ByPlatform(&OstrelData::AmazonAndroidLeaderSlotUUID, &OstrelData::AmazonIOSLeaderSlotUUID);
}

std::string OstrelData::GetAmazonMaxVideoInterstitialSlotUUID() {
  return ByPlatform(&OstrelData::AmazonAndroidVideoInterstitialSlotUUID,
                    &OstrelData::AmazonIOSVideoInterstitialSlotUUID);
}

std::string OstrelData::GetAmazonMaxRewardedSlotUUID() {
  return ByPlatform(&OstrelData::AmazonAndroidRewardedSlotUUID, &OstrelData::AmazonIOSRewardedSlotUUID);
}

std::string OstrelData::GetAmazonLevelPlayBannerSlotUUID() {
  return ByPlatform(&OstrelData::AmazonAndroidLPBannerSlotUUID, &OstrelData::AmazonIOSLPBannerSlotUUID);
}

std::string OstrelData::GetAmazonLevelPlayVideoInterstitialSlotUUID() {
  return ByPlatform(&OstrelData::AmazonAndroidLPVideoInterstitialSlotUUID,
                    &OstrelData::AmazonIOSLPVideoInterstitialSlotUUID);
}

std::string OstrelData::GetAmazonLevelPlayRewardedSlotUUID() {
  return ByPlatform(&OstrelData::AmazonAndroidLPRewardedSlotUUID, &OstrelData::AmazonIOSLPRewardedSlotUUID);
}

std::string OstrelData::GetIronsourceMediationKey() {
  return ByPlatform(&OstrelData::LevelPlayAndroidAppId, &OstrelData::LevelPlayIOSAppId);
}

// For the publisher "Example Games" this is "group.com.example.ostrel". Apple requires the
// "group." prefix, and the app's entitlements must list the very same id.
std::string OstrelData::GetAppGroupId() {
  return "group.com." + PublisherWord() + ".ostrel";
}

// Follows the same pattern with the "iCloud." prefix that Apple requires of container ids.
std::string OstrelData::GetCloudContainerId() {
  return "iCloud.com." + PublisherWord() + ".ostrel";
}

// Asks the remote config on each call and keeps nothing, so two calls may differ once new values
// arrive. The config passed along has its initial values, in which the flag is false.
bool OstrelData::GetFirstSessionSkip() {
  return GameData::RemoteConfigManager::GetJsonClass<InterstitialIntervalConfig>("OSK_interstitial_interval",
                                                                                 InterstitialIntervalConfig())
      .first_session_skip;
}

}  // namespace Glimmet::Vorn::Ostrel::Core

/*
 * Starts the ad-mediation SDK, creates the banner, interstitial and rewarded controllers, and
 * passes the SDK's events on to analytics. The constructor loads the stored waterfall tests and
 * obtains the two interpreters, which the controllers then share. `InitializeSDK` configures and
 * starts the SDK and then binds the listeners, which the destructor removes. From then on a paid
 * impression goes through two listeners, one for the revenue events and one for the general
 * impression log, while a loaded ad is checked for a waterfall test not yet reported.
 */
#include "framework/monetization/mediation/max/max_ad_manager.h"

#include "engine/base/strings/text_util.h"
#include "engine/store/store.h"
#include "framework/core/config/ostrel_data.h"
#include "framework/core/json/ostrel_json.h"
#include "framework/core/log/log.h"
#include "framework/core/startup/super_user.h"
#include "framework/data/analytics/analytics.h"
#include "framework/data/attribution/apps_flyer.h"
#include "framework/data/remote_config/remote_config_manager.h"
#include "framework/data/revenue/revenue_tracker.h"
#include "framework/data/social/facebook_sdk.h"
#include "framework/device/location/geo_location.h"
#include "framework/monetization/ads/ads.h"
#include "framework/monetization/ads/interstitial/base_interstitial_controller.h"
#include "framework/monetization/ads/rewarded/base_rewarded_controller.h"
#include "framework/monetization/mediation/max/max_banner_controller.h"
#include "framework/monetization/mediation/max/max_interstitial_controller.h"
#include "framework/monetization/mediation/max/max_rewarded_controller.h"
#include "framework/monetization/mediation/module_locators.h"
#include "framework/privacy/gdpr_manager.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max {
namespace {

using Events = Platform::MediationSdkEvents;
using Core::OstrelData;
using GameData::EventParam;
using GameData::EventParams;

constexpr std::string_view kTag = "ADS";

/// The parameters of "Ad_Revenue"; `screen` is left out when empty (the banner's list has none).
EventParams RevenueParameters(const Platform::MediationAdInfo& ad, const std::string& format,
                              const std::optional<std::string>& screen) {
  EventParams parameters{{"ad_platform", std::string("Max")},
                         {"ad_source", ad.networkName},
                         {"ad_unit_name", ad.adUnitIdentifier},
                         {"ad_format", format},
                         {"value", ad.revenue},
                         {"currency", std::string("USD")},
                         {"precision", ad.revenuePrecision}};
  // Only `nullopt` leaves the parameter out; a present but empty string is still added. It goes in
  // before `creative_id`, which stays last.
  if (screen) parameters.emplace_back("screen", *screen);
  parameters.emplace_back("creative_id", ad.creativeIdentifier);
  return parameters;
}

void LogRevenueEvents(float revenue, const EventParams& parameters) {
  GameData::Analytics::LogEvent("Ad_Revenue", parameters);
  // The comparison is strict: with a threshold of 10, a total of 10 sends only `Ad_Revenue`, while
  // 10.5 sends both events with the same parameters.
  if (GameData::RevenueTracker::GetTotalAdRevenue() > OstrelData::Instance().FirebaseSurplusAdRevenueThreshold) {
    GameData::Analytics::LogEvent("surplus_ad_revenue", parameters);
  }
  GameData::FacebookSDK::LogAdImpression(revenue);
}

void ReportRevenue(const Platform::MediationAdInfo* ad, const std::string& format,
                   const std::optional<std::string>& screen) {
  // The SDK's events hand over a pointer, and a null one reports nothing at all.
  if (!ad) return;
  Core::Log::Info(kTag, "Tracked impression with placement name: " + ad->placement);
  // Only the Facebook figure is narrowed to float; the `value` parameter is taken from the ad's
  // own revenue.
  LogRevenueEvents(static_cast<float>(ad->revenue), RevenueParameters(*ad, format, screen));
}

}  // namespace

MaxAdManager::MaxAdManager() {
  _prefKeyDict = {{AdType::Banner, "OSK.Banner.MaxWaterfallTest"},
                  {AdType::Inter, "OSK.Inter.MaxWaterfallTest"},
                  {AdType::Rewarded, "OSK.Rewarded.MaxWaterfallTest"}};
  for (const AdType adType : {AdType::Banner, AdType::Inter, AdType::Rewarded}) {
    // A missing entry reads as an empty JSON object, and text that cannot be deserialized also
    // gives an empty set. In both cases the next test seen counts as new.
    const std::string stored = Store::GetString(_prefKeyDict[adType], "{}");
    _waterfallTestDataDict[adType] = Tools::OstrelJson::Deserialize<WaterfallTests>(stored).value_or(WaterfallTests());
  }
  _instance = MaxReflectionHelper::GetServiceInstance();
  _amazonInstance = MediationModuleReflectionHelper::GetServiceInstance();

  MultipleAdUnitConfig config =
      GameData::RemoteConfigManager::GetJsonClass("OSK_multiple_ad_unit", MultipleAdUnitConfig());
  // Remote config can switch alternative ad units on, but an empty list of units overrides it. The
  // banner has no such list here and is switched off whatever the config says.
  if (OstrelData::GetApplovinRewardedAlternativeAdUnits().empty()) config.rewardedActive = false;
  if (OstrelData::GetApplovinInterstitialAlternativeAdUnits().empty()) config.interstitialActive = false;
  config.bannerActive = false;
  *multipleAdUnitConfig = config;
}

MaxAdManager::~MaxAdManager() {
  UnbindListeners();
}

void MaxAdManager::InitializeSDK() {
  // The flag is set by the first call, so later calls return at once and neither start the SDK nor
  // bind the listeners twice.
  if (std::exchange(InitInvoked, true)) return;
  // Consent is passed before the SDK starts. Any status other than `Denied` counts as consent, so
  // a player who has not answered yet is included.
  _instance->SetHasUserConsent(Privacy::GdprManager::GetStatus() != Privacy::ConsentStatus::Denied);
  _instance->SetSdkKey(OstrelData::Instance().ApplovinSDKKey);

  std::vector<std::string> excluded;
  if (multipleAdUnitConfig->interstitialActive) {
    for (std::string& id : OstrelData::GetApplovinInterstitialAlternativeAdUnits()) excluded.push_back(std::move(id));
  }
  if (multipleAdUnitConfig->rewardedActive) {
    for (std::string& id : OstrelData::GetApplovinRewardedAlternativeAdUnits()) excluded.push_back(std::move(id));
  }
  // With interstitial units a and b and rewarded unit c, all active, the value is "a,b,c". With
  // neither format active, an empty string is still sent. It is set ahead of `InitializeSdk`,
  // along with the key and the consent.
  _instance->SetExtraParameter("disable_b2b_ad_unit_ids", Join(excluded, ","));

  _instance->InitializeSdk({});
  _instance->SetMuted(GameData::RemoteConfigManager::GetBoolValue("OSK_max_ads_muted", true));
  _instance->SetExtraParameter("enable_autorotate_crash_fix", "true");
  if (Admin::SuperUser::IsActive()) {
    _instance->SetCreativeDebuggerEnabled(true);
    _instance->SetVerboseLogging(true);
  }
  BindListeners();

  const std::string amazonAppId = OstrelData::GetAmazonAppId();
  // Without an app id the pre-bidding SDK is never started from here, though the controllers still
  // receive its interpreter.
  if (!amazonAppId.empty()) {
    _amazonInstance->Initialize(amazonAppId);
    _amazonInstance->SetAdNetworkInfo(Mediations::Max);
  }
  Core::Log::Info(kTag, "Max SDK is initialized.");
}

// Each revenue event gets two listeners. Every `Add` here needs its matching `Remove` in
// `UnbindListeners`, or the event would keep a call to a destroyed manager.
void MaxAdManager::BindListeners() {
  listenersBound = true;
  Events::OnBannerRevenuePaid.Add(Bind<&MaxAdManager::OnBannerImpressionTrackedEvent>(this));
  Events::OnBannerRevenuePaid.Add(Bind<&MaxAdManager::OnImpressionTracked>(this));
  Events::OnBannerLoaded.Add(Bind<&MaxAdManager::OnBannerLoadedEvent>(this));
  Events::OnInterstitialRevenuePaid.Add(Bind<&MaxAdManager::OnInterImpressionTrackedEvent>(this));
  Events::OnInterstitialRevenuePaid.Add(Bind<&MaxAdManager::OnImpressionTracked>(this));
  Events::OnInterstitialLoaded.Add(Bind<&MaxAdManager::OnInterstitialLoadedEvent>(this));
  Events::OnRewardedRevenuePaid.Add(Bind<&MaxAdManager::OnRewardedImpressionTrackedEvent>(this));
  Events::OnRewardedRevenuePaid.Add(Bind<&MaxAdManager::OnImpressionTracked>(this));
  Events::OnRewardedLoaded.Add(Bind<&MaxAdManager::OnRewardedVideoLoadedEvent>(this));
}

/// Only for the end of the object: the listeners stay for the run.
void MaxAdManager::UnbindListeners() {
  // A manager destroyed before `InitializeSDK` bound nothing, so there is nothing to remove;
  // clearing the flag also makes a second call harmless.
  if (!std::exchange(listenersBound, false)) return;
  Events::OnBannerRevenuePaid.Remove(Bind<&MaxAdManager::OnBannerImpressionTrackedEvent>(this));
  Events::OnBannerRevenuePaid.Remove(Bind<&MaxAdManager::OnImpressionTracked>(this));
  Events::OnBannerLoaded.Remove(Bind<&MaxAdManager::OnBannerLoadedEvent>(this));
  Events::OnInterstitialRevenuePaid.Remove(Bind<&MaxAdManager::OnInterImpressionTrackedEvent>(this));
  Events::OnInterstitialRevenuePaid.Remove(Bind<&MaxAdManager::OnImpressionTracked>(this));
  Events::OnInterstitialLoaded.Remove(Bind<&MaxAdManager::OnInterstitialLoadedEvent>(this));
  Events::OnRewardedRevenuePaid.Remove(Bind<&MaxAdManager::OnRewardedImpressionTrackedEvent>(this));
  Events::OnRewardedRevenuePaid.Remove(Bind<&MaxAdManager::OnImpressionTracked>(this));
  Events::OnRewardedLoaded.Remove(Bind<&MaxAdManager::OnRewardedVideoLoadedEvent>(this));
}

bool MaxAdManager::ActivateBannerComponent() {
  BannerComponent.Set(std::make_shared<MaxBannerController>(_instance, _amazonInstance));
  return true;
}

bool MaxAdManager::ActivateInterstitialComponent() {
  InterstitialComponent.Set(std::make_shared<MaxInterstitialController>(_instance, _amazonInstance));
  return true;
}

bool MaxAdManager::ActivateRewardedVideoComponent() {
  RewardedVideoComponent.Set(std::make_shared<MaxRewardedController>(_instance, _amazonInstance));
  return true;
}

void MaxAdManager::OpenTestPanel() {
  _instance->OpenTestPanel();
}

void MaxAdManager::OnBannerImpressionTrackedEvent(const std::string& /*adUnitId*/,
                                                  const Platform::MediationAdInfo* adInfo) {
  ReportRevenue(adInfo, "Banner", std::nullopt);
}

void MaxAdManager::OnInterImpressionTrackedEvent(const std::string& /*adUnitId*/,
                                                 const Platform::MediationAdInfo* adInfo) {
  // Rewarded interstitials arrive through the interstitial event too, so the type of the last
  // shown fullscreen ad decides the format name.
  const std::string format = Ads::LastShownFullscreenAdType() == AdType::RewardedInter ? "RewardedInter" : "Fullscreen";
  ReportRevenue(adInfo, format, BaseInterstitialController::ScreenName());
}

void MaxAdManager::OnRewardedImpressionTrackedEvent(const std::string& /*adUnitId*/,
                                                    const Platform::MediationAdInfo* adInfo) {
  ReportRevenue(adInfo, "Rewarded Ad", BaseRewardedController::ScreenName());
}

void MaxAdManager::OnImpressionTracked(const std::string& /*adUnitId*/, const Platform::MediationAdInfo* adInfo) {
  if (!adInfo) return;
  GameData::Analytics::LogAdImpressionEvent("AppLovin", adInfo->networkName, adInfo->adUnitIdentifier, adInfo->adFormat,
                                            adInfo->revenue, "USD");
  // The country is looked up at the moment of each impression.
  GameData::AppsFlyer::LogAdRevenue(adInfo->networkName, Mediations::Max, adInfo->revenue, "USD",
                                    {{"Country", Tools::GeoLocation::GetLocationData().CountryCode}});
}

void MaxAdManager::OnBannerLoadedEvent(const std::string& /*adUnitId*/, const Platform::MediationAdInfo* adInfo) {
  if (adInfo) CheckNewWaterfallTest(AdType::Banner, adInfo->waterfallName, adInfo->testName);
}

void MaxAdManager::OnInterstitialLoadedEvent(const std::string& /*adUnitId*/, const Platform::MediationAdInfo* adInfo) {
  if (adInfo) CheckNewWaterfallTest(AdType::Inter, adInfo->waterfallName, adInfo->testName);
}

void MaxAdManager::OnRewardedVideoLoadedEvent(const std::string& /*adUnitId*/,
                                              const Platform::MediationAdInfo* adInfo) {
  if (adInfo) CheckNewWaterfallTest(AdType::Rewarded, adInfo->waterfallName, adInfo->testName);
}

// Must be called with one of the three ad types that the constructor puts in both dictionaries,
// since `at` throws for any other.
void MaxAdManager::CheckNewWaterfallTest(AdType adType, const std::string& waterfallName, const std::string& testName) {
  if (waterfallName.empty() && testName.empty()) return;
  // The control group is neither stored nor reported, and an earlier entry stays. Loads with T1,
  // Control and T1 again for one waterfall therefore log a single event.
  if (testName == "Control") return;
  WaterfallTests& tests = _waterfallTestDataDict[adType];
  // Keeps one test name per waterfall. If A is stored with T1, another load of A with T1 stops
  // here, while A with T2 replaces the entry and is logged.
  if (const std::string* known = tests.Find(waterfallName); known && *known == testName) return;
  tests[waterfallName] = testName;
  // The whole set for this ad type is written back, so a test already reported is recognised after
  // a restart.
  Store::SetString(_prefKeyDict.at(adType), Tools::OstrelJson::Serialize(tests));
  GameData::Analytics::LogEvent("waterfall_test",
                                {{"ad_format", adType}, {"waterfall_name", waterfallName}, {"test_name", testName}});
  Core::Log::Info(kTag, EnumName(adType) + " waterfall: " + waterfallName + " test: " + testName);
}

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max

#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/statics.h"
#include "framework/core/json/json_markers.h"
#include "framework/core/json/serializable_dictionary.h"
#include "framework/monetization/ads/base_ad_manager.h"
#include "framework/monetization/mediation/base_amazon_interpreter.h"
#include "framework/monetization/mediation/max/base_max_interpreter.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max {

/// The adapter for the ad-mediation SDK that the facade calls "max". One serves every format on that mediation: it
/// starts both SDKs once, makes the formats' controllers, reports every paid impression and records the waterfall
/// tests that the SDK assigns.
class MaxAdManager : public BaseAdManager {
 public:
  static constexpr std::string_view kTypeName = "MaxAdManager";
  static constexpr std::string_view PRICE_FLOOR_KEY = "jC7Fp";
  static constexpr std::string_view PRICE_CEILING_KEY = "mCv4b";

  /// Which formats work through their list of alternative ad units.
  struct MultipleAdUnitConfig {
    bool bannerActive = false;
    bool interstitialActive = true;
    bool rewardedActive = false;

    GLIMMET_FIELDS(MultipleAdUnitConfig, GLIMMET_FIELD(bannerActive, JsonAlias{"banner"}),
                   GLIMMET_FIELD(interstitialActive, JsonAlias{"interstitial"}),
                   GLIMMET_FIELD(rewardedActive, JsonAlias{"rewarded"}));
  };

  /// Each construction reads it anew; the controllers consult it.
  static inline Slot<MultipleAdUnitConfig> multipleAdUnitConfig;

  MaxAdManager();
  ~MaxAdManager() override;

  void InitializeSDK() override;
  bool ActivateBannerComponent() override;
  bool ActivateInterstitialComponent() override;
  bool ActivateRewardedVideoComponent() override;
  void OpenTestPanel() override;

 private:
  using WaterfallTests = Tools::SerializableDictionary<std::string>;

  void OnBannerImpressionTrackedEvent(const std::string& adUnitId, const Platform::MediationAdInfo* adInfo);
  void OnInterImpressionTrackedEvent(const std::string& adUnitId, const Platform::MediationAdInfo* adInfo);
  void OnRewardedImpressionTrackedEvent(const std::string& adUnitId, const Platform::MediationAdInfo* adInfo);
  void OnImpressionTracked(const std::string& adUnitId, const Platform::MediationAdInfo* adInfo);
  void OnBannerLoadedEvent(const std::string& adUnitId, const Platform::MediationAdInfo* adInfo);
  void OnInterstitialLoadedEvent(const std::string& adUnitId, const Platform::MediationAdInfo* adInfo);
  void OnRewardedVideoLoadedEvent(const std::string& adUnitId, const Platform::MediationAdInfo* adInfo);
  void CheckNewWaterfallTest(AdType adType, const std::string& waterfallName, const std::string& testName);
  void BindListeners();
  void UnbindListeners();

  std::shared_ptr<BaseMaxInterpreter> _instance;
  std::shared_ptr<BaseAmazonInterpreter> _amazonInstance;
  std::map<AdType, WaterfallTests> _waterfallTestDataDict;
  std::map<AdType, std::string> _prefKeyDict;
  bool listenersBound = false;
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max

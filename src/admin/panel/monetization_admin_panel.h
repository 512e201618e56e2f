#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/monetization/ad_types.h"

namespace Glimmet {
class Label;
}

namespace Glimmet::Vorn::Ostrel::Admin {

/// The ads page: the mediation of each ad type for the next start, the forced-ads state, the banner by hand, test
/// ads, the no-ads and pro states, test revenue, progress, the screenshot button and this run's ad counters.
class MonetizationAdminPanel : public Component {
 public:
  /// The first five characters of the name, upper-cased, and "*" when it is not the type's current mediation.
  static std::string MediationLabel(std::string_view mediation, std::string_view current);
  /// The mediation map as the ad facade reads it back: ad-type names to mediation names.
  static std::string MediationJson(const std::map<Monetization::AdType, std::string>& mediations);

  void ChangeMediation(Monetization::AdType adType);
  void ChangeAdStatus();
  void ChangeNoAdsStatus();
  void ChangeProStatus();
  void AddRandomAdFormatRevenue();
  void AddIAPRevenue();
  void AddProgress();
  void ShowTestInter();
  void ShowTestRewarded();
  void ShowTestSuite();
  void OnScreenShotButtonSwitchClicked();
  void UpdateStats();
  void SetAdStatus();

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void SetMediationButton(Monetization::AdType adType, std::string mediation);
  void RefreshEarlyClass();

  std::vector<std::string> availableMediations;
  std::map<Monetization::AdType, Ref<Label>> mediationLabels;
  Ref<Label> forcedAds;
  Ref<Label> noAds;
  Ref<Label> pro;
  Ref<Label> adRevenue;
  Ref<Label> purchaseRevenue;
  Ref<Label> progress;
  Ref<Label> interImpressions;
  Ref<Label> interNoFill;
  Ref<Label> interCooldown;
  Ref<Label> interNoConnection;
  Ref<Label> interLowLevel;
  Ref<Label> bannerImpressions;
  Ref<Label> rewardedImpressions;
  Ref<Label> earlyClass;
  Ref<Label> screenshot;
};

}  // namespace Glimmet::Vorn::Ostrel::Admin

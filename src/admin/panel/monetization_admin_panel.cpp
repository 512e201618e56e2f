/*
 * Lets a tester change the ad state and see the effect on the same page. A press that changes the
 * tester mode, user data or revenue is followed by rewriting the labels concerned. SetAdStatus
 * covers the forced ads, no-ads and pro labels, UpdateStats the counters, revenue, progress and
 * early class, and both run whenever the page is enabled. The callbacks of the test ads call
 * UpdateStats too, so the counters follow a test ad.
 */
#include "admin/panel/monetization_admin_panel.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "admin/panel/admin_kit.h"
#include "admin/super_user/super_user_mode.h"
#include "engine/base/engine_log.h"
#include "engine/base/random.h"
#include "engine/base/strings/text_util.h"
#include "engine/store/store.h"
#include "framework/core/config/ui_elements.h"
#include "framework/core/startup/super_user.h"
#include "framework/core/user/user_data.h"
#include "framework/data/revenue/revenue_tracker.h"
#include "framework/data/revenue/user_classification.h"
#include "framework/monetization/ads/ad_condition_modifier.h"
#include "framework/monetization/ads/ads.h"

namespace Glimmet::Vorn::Ostrel::Admin {
namespace {

using Monetization::Ads;
using Monetization::AdType;

constexpr size_t kLabelLength = 5;
constexpr float kTestEcpm = 100;
constexpr float kTestPurchase = 2;
constexpr std::array kAdTypes{AdType::Banner, AdType::Inter, AdType::Rewarded};

std::string OnOff(bool on) {
  return on ? "ON" : "OFF";
}

// The shortest digits that read back as the same float, with a point in any locale: 0.1f gives
// "0.1".
std::string Invariant(float value) {
  return fmt::format("{}", value);
}

}  // namespace

// Up to five characters in upper case, with a star when the name differs from the current one:
// "example" against "other" gives "EXAMP*". A shorter name is taken whole.
std::string MonetizationAdminPanel::MediationLabel(std::string_view mediation, std::string_view current) {
  std::string label = ToUpper(mediation.substr(0, kLabelLength));
  if (mediation != current) label += "*";
  return label;
}

// Starts as an object, so an empty map gives "{}" rather than "null". Entries follow the map's
// order, that of the AdType values.
std::string MonetizationAdminPanel::MediationJson(const std::map<AdType, std::string>& mediations) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const auto& [type, name] : mediations) json[EnumName(type)] = name;
  return json.dump();
}

void MonetizationAdminPanel::OnCreate() {
  // The handlers hold this Ref instead of `this` and test it at each press, so a press after the
  // page is gone does nothing.
  const Ref<MonetizationAdminPanel> self = GetNode().Get<MonetizationAdminPanel>();
  const auto on = [self](void (MonetizationAdminPanel::*action)()) {
    return [self, action] {
      if (self) ((*self).*action)();
    };
  };
  // Must not be empty, because ChangeMediation takes a remainder by its size.
  availableMediations = {std::string(Ads::DefaultMediation)};

  Node& column = AddAdminColumn(GetNode());
  AddAdminTitle(column, "Mediation at the next start");
  Node& mediations = AddAdminButtonRow(column, "Mediations");
  for (const AdType type : kAdTypes) {
    Button& button = AddAdminButtonInRow(mediations, "Admin.Mediation." + EnumName(type), "", [self, type] {
      if (self) self->ChangeMediation(type);
    });
    // SetMediationButton writes to this label, so it is stored first.
    mediationLabels[type] = CaptionOf(button);
    SetMediationButton(type, "");
  }

  AddAdminTitle(column, "States");
  screenshot = AddAdminValue(column, "Screenshot", "Screenshot button",
                             OnOff(Core::Internal::UIElements::ScreenShotButton().IsActiveSelf()));
  AddAdminButton(column, "Admin.ScreenshotSwitch", "Switch the screenshot button",
                 on(&MonetizationAdminPanel::OnScreenShotButtonSwitchClicked));
  forcedAds = AddAdminValue(column, "ForcedAds", "Forced ads");
  AddAdminButton(column, "Admin.ForcedAds", "Cycle forced ads", on(&MonetizationAdminPanel::ChangeAdStatus));
  noAds = AddAdminValue(column, "NoAds", "No ads");
  pro = AddAdminValue(column, "Pro", "Pro");
  Node& states = AddAdminButtonRow(column, "StateButtons");
  AddAdminButtonInRow(states, "Admin.NoAds", "No ads", on(&MonetizationAdminPanel::ChangeNoAdsStatus));
  AddAdminButtonInRow(states, "Admin.Pro", "Pro", on(&MonetizationAdminPanel::ChangeProStatus));

  // The banner is asked for at each press: reloading the ad components replaces it.
  AddAdminTitle(column, "Banner and test ads");
  Node& banners = AddAdminButtonRow(column, "BannerButtons");
  AddAdminButtonInRow(banners, "Admin.Banner.Hide", "Hide", [] { Ads::Banner().Hide(); });
  AddAdminButtonInRow(banners, "Admin.Banner.Show", "Show", [] { Ads::Banner().Show(); });
  AddAdminButtonInRow(banners, "Admin.Banner.Create", "Request", [] { Ads::Banner().Create(); });
  AddAdminButtonInRow(banners, "Admin.Banner.Destroy", "Destroy", [] { Ads::Banner().Destroy(); });
  Node& tests = AddAdminButtonRow(column, "TestAds");
  AddAdminButtonInRow(tests, "Admin.TestInter", "Interstitial", on(&MonetizationAdminPanel::ShowTestInter));
  AddAdminButtonInRow(tests, "Admin.TestRewarded", "Rewarded", on(&MonetizationAdminPanel::ShowTestRewarded));
  AddAdminButtonInRow(tests, "Admin.TestSuite", "Test suite", on(&MonetizationAdminPanel::ShowTestSuite));

  AddAdminTitle(column, "Revenue and progress");
  adRevenue = AddAdminValue(column, "AdRevenue", "Ad revenue");
  purchaseRevenue = AddAdminValue(column, "PurchaseRevenue", "Purchase revenue");
  progress = AddAdminValue(column, "Progress", "Progress");
  earlyClass = AddAdminValue(column, "EarlyClass", "Early user class");
  Node& revenue = AddAdminButtonRow(column, "RevenueButtons");
  AddAdminButtonInRow(revenue, "Admin.AddAdRevenue", "+ ad", on(&MonetizationAdminPanel::AddRandomAdFormatRevenue));
  AddAdminButtonInRow(revenue, "Admin.AddIAPRevenue", "+ purchase", on(&MonetizationAdminPanel::AddIAPRevenue));
  AddAdminButtonInRow(revenue, "Admin.AddProgress", "+ progress", on(&MonetizationAdminPanel::AddProgress));

  AddAdminTitle(column, "This run's ads");
  interImpressions = AddAdminValue(column, "InterImpressions", "Interstitials shown");
  interNoFill = AddAdminValue(column, "InterNoFill", "Interstitial no fill");
  interCooldown = AddAdminValue(column, "InterCooldown", "Interstitial cooldown");
  interNoConnection = AddAdminValue(column, "InterNoConnection", "Interstitial offline");
  interLowLevel = AddAdminValue(column, "InterLowLevel", "Interstitial low level");
  bannerImpressions = AddAdminValue(column, "BannerImpressions", "Banners shown");
  rewardedImpressions = AddAdminValue(column, "RewardedImpressions", "Rewarded shown");
}

void MonetizationAdminPanel::OnEnable() {
  // Null until OnCreate has run, which also makes the other labels written below.
  if (!forcedAds) return;
  UpdateStats();
  SetAdStatus();
}

// An empty `mediation` stands for the current one, which gives a label without a star.
void MonetizationAdminPanel::SetMediationButton(AdType adType, std::string mediation) {
  const std::string& current = Ads::ActiveMediations()[adType];
  if (mediation.empty()) mediation = current;
  mediationLabels[adType]->SetText(MediationLabel(mediation, current));
}

// Moves on to the next mediation in the list and wraps at the end: with three, index 2 becomes (2
// + 1) % 3 = 0. An active one that is not in the list counts as -1, so the next is the first.
void MonetizationAdminPanel::ChangeMediation(AdType adType) {
  std::map<AdType, std::string>& active = Ads::ActiveMediations();
  const auto found = std::ranges::find(availableMediations, active[adType]);
  const int index = found == availableMediations.end() ? -1 : static_cast<int>(found - availableMediations.begin());
  const std::string next = availableMediations[(index + 1) % availableMediations.size()];
  // Comes before the assignment because the label compares the new name with the active one;
  // afterwards they would be equal and the star would never show.
  SetMediationButton(adType, next);
  active[adType] = next;
  // The whole map is passed on, not just the changed type.
  SuperUserMode::SetForcedMediation(MediationJson(active));
}

// A cycle of three states: not forced, forced on, forced off and back to not forced, shown as "-",
// "ON" and "OFF".
void MonetizationAdminPanel::ChangeAdStatus() {
  if (!SuperUserMode::HasForcedAdsStatus()) {
    SuperUserMode::ForceAds(true);
    forcedAds->SetText("ON");
  } else if (SuperUserMode::GetForcedAds()) {
    SuperUserMode::ForceAds(false);
    forcedAds->SetText("OFF");
  } else {
    SuperUserMode::RevokeForcedAdsStatus();
    forcedAds->SetText("-");
  }
}

void MonetizationAdminPanel::SetAdStatus() {
  // The test for a forced state comes first, since the yes or no of GetForcedAds cannot tell "off"
  // from "not forced".
  forcedAds->SetText(!SuperUserMode::HasForcedAdsStatus() ? "-" : OnOff(SuperUserMode::GetForcedAds()));
  noAds->SetText(OnOff(Core::UserData::HasNoAds()));
  pro->SetText(OnOff(Core::UserData::HasPro()));
}

void MonetizationAdminPanel::ChangeNoAdsStatus() {
  if (Core::UserData::HasNoAds()) {
    Core::UserData::RevokeNoAds();
  } else {
    Core::UserData::SetNoAds();
  }
  // Reads the state back, so the labels show what the user data holds and not what was asked for.
  SetAdStatus();
}

void MonetizationAdminPanel::ChangeProStatus() {
  if (Core::UserData::HasPro()) {
    Core::UserData::RevokePro();
  } else {
    Core::UserData::SetPro();
  }
  SetAdStatus();
}

void MonetizationAdminPanel::AddRandomAdFormatRevenue() {
  // The number is cast unchecked, so the range has to match the values of AdType.
  const auto type = static_cast<AdType>(Random::Range(0, 3));
  GameData::RevenueTracker::AddAdRevenue(kTestEcpm, type);
  // Two decimals here, the plain number in UpdateStats: a total of 12.5 reads "$12.50" after this
  // press and "12.5" once the page is enabled again.
  adRevenue->SetText(fmt::format("${:.2f}", GameData::RevenueTracker::GetTotalAdRevenue()));
  RefreshEarlyClass();
}

void MonetizationAdminPanel::AddIAPRevenue() {
  GameData::RevenueTracker::AddIAPRevenue(kTestPurchase);
  purchaseRevenue->SetText(fmt::format("${:.2f}", GameData::RevenueTracker::GetTotalPurchased()));
  RefreshEarlyClass();
}

void MonetizationAdminPanel::AddProgress() {
  Core::UserData::SetProgress(Core::UserData::GetProgress() + 1);
  UpdateStats();
}

void MonetizationAdminPanel::ShowTestInter() {
  const bool forced = SuperUserMode::GetForcedAds();
  // With ads forced on, level and cooldown are set to 0 and no-ads is ignored; otherwise both are
  // -1 and no-ads is not ignored.
  const Monetization::AdConditionModifier modifier{
      .MinimumLevel = forced ? 0 : -1, .Cooldown = forced ? 0 : -1, .IgnoreNoAds = forced};
  Ads::Interstitial().Show(
      "admin",
      [self = GetNode().Get<MonetizationAdminPanel>()](Monetization::AdAttemptResult) {
        // The result is not looked at, since a refusal can move a counter just as a showing does;
        // the page may be gone by the time it arrives.
        if (self) self->UpdateStats();
      },
      modifier);
}

void MonetizationAdminPanel::ShowTestRewarded() {
  // Shown without a modifier, unlike the interstitial, so the forced state is not passed on here.
  Ads::RewardedVideo().Show("admin",
                            [self = GetNode().Get<MonetizationAdminPanel>()](Monetization::RewardedAttemptResult) {
                              if (self) self->UpdateStats();
                            });
}

void MonetizationAdminPanel::ShowTestSuite() {
  // The banner's mediation decides, even when the other types use another.
  const std::string& mediation = Ads::ActiveMediations()[AdType::Banner];
  EngineLog::Info("Showing test suite for : " + mediation);
  Ads::ShowTestSuite(mediation);
}

void MonetizationAdminPanel::OnScreenShotButtonSwitchClicked() {
  Node& button = Core::Internal::UIElements::ScreenShotButton();
  // Taken from the button itself, so the label and the stored 1 or 0 both follow its real state.
  const bool shown = !button.IsActiveSelf();
  button.SetActive(shown);
  screenshot->SetText(OnOff(shown));
  Store::SetInt(SuperUserMode::SCREENSHOT_KEY, shown ? 1 : 0);
}

void MonetizationAdminPanel::UpdateStats() {
  const SuperUser::DetailedAdStats& inter = *SuperUser::InterStats;
  interCooldown->SetText(std::to_string(inter.CooldownCount));
  interImpressions->SetText(std::to_string(inter.ImpressionCount));
  interLowLevel->SetText(std::to_string(inter.LowLevelCount));
  interNoConnection->SetText(std::to_string(inter.NoConnectionCount));
  interNoFill->SetText(std::to_string(inter.NoFillCount));
  bannerImpressions->SetText(std::to_string(SuperUser::BannerStats->ImpressionCount));
  rewardedImpressions->SetText(std::to_string(SuperUser::RewardedStats->ImpressionCount));
  adRevenue->SetText(Invariant(GameData::RevenueTracker::GetTotalAdRevenue()));
  purchaseRevenue->SetText(Invariant(GameData::RevenueTracker::GetTotalPurchased()));
  progress->SetText(std::to_string(Core::UserData::GetProgress()));
  RefreshEarlyClass();
}

// Called on its own by the revenue buttons, which have no need to rewrite the counters.
void MonetizationAdminPanel::RefreshEarlyClass() {
  earlyClass->SetText(EnumName(GameData::UserClassification::EarlyClass()));
}

}  // namespace Glimmet::Vorn::Ostrel::Admin

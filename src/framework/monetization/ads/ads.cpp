/*
 * Chooses which mediation's manager serves each ad format, and hands out the format's components
 * through it. EarlyInit has to come first: it fills the shared state with placeholder managers, so
 * that the accessors work at once. Init then swaps in the real managers, starts their SDKs and
 * reloads the components. Later changes of progress, no-ads or pro status lead to the same reload,
 * in which each manager chooses its components anew.
 */
#include "framework/monetization/ads/ads.h"

#include "engine/base/strings/text_util.h"
#include "engine/base/strings/utf8.h"
#include "engine/base/types/type_registry.h"
#include "engine/store/store.h"
#include "framework/core/user/user_data.h"
#include "framework/data/analytics/analytics.h"
#include "framework/data/remote_config/rc.h"
#include "framework/monetization/ads/ad_manager_placeholder.h"
#include "framework/monetization/ads/banner/banner_config.h"
#include "framework/monetization/ads/mediation_choice.h"
#include "framework/monetization/ads/rewarded/rewarded_inter_controller.h"

namespace Glimmet::Vorn::Ostrel::Monetization {
namespace {

using Core::UserData;
using Internal::IAdManager;

constexpr AdType kFormats[] = {AdType::Banner, AdType::Inter, AdType::Rewarded};
/// Tried in this order when the chosen mediation has no adapter.
constexpr std::string_view kMediationOrder[] = {"max"};
constexpr std::string_view kUsualMediations = "max,max,max";

struct Manager {
  std::string className;
  std::shared_ptr<IAdManager> object;
};

// The maps stay empty until EarlyInit. The mediation names may be rewritten while the managers are
// being found, so they tell what serves and not only what was chosen.
struct AdsState {
  bool isInitialized = false;
  bool lowLevelInterstitialPreparation = false;
  AdType lastShownFullscreenAdType = AdType::Unknown;
  std::map<AdType, std::string> activeMediations;
  std::map<AdType, Manager> activeAdManagers;
};

AdsState& State() {
  return Static<AdsState>();
}

// Throws std::out_of_range when the format has no manager yet, that is, before EarlyInit.
IAdManager& ManagerOf(AdType format) {
  return *State().activeAdManagers.at(format).object;
}

Manager MakePlaceholderManager() {
  return {"AdManagerPlaceholder", std::make_shared<Internal::AdManagerPlaceholder>()};
}

/// One adapter object serves every format whose mediation names it.
std::optional<Manager> FindAdapter(std::string_view mediation) {
  if (mediation.empty()) return std::nullopt;
  // Only the first letter is raised: "max" becomes "MaxAdManager", the name under which the
  // adapter is looked up in the registry.
  const std::string className = ToUpper(Utf8::Substring(mediation, 0, 1)) + Utf8::Substring(mediation, 1) + "AdManager";
  for (const auto& [format, manager] : State().activeAdManagers) {
    if (manager.className == className) return manager;
  }
  std::shared_ptr<IAdManager> adapter = TypeRegistry<IAdManager>::Create(className);
  if (!adapter) return std::nullopt;
  return Manager{className, std::move(adapter)};
}

/// Renames `mediation` when another one has to serve.
Manager FindManager(std::string& mediation) {
  if (const auto adapter = FindAdapter(mediation)) return *adapter;
  for (const std::string_view fallback : kMediationOrder) {
    if (const auto adapter = FindAdapter(fallback)) {
      mediation = fallback;
      return *adapter;
    }
  }
  // No adapter was found at all, so the format keeps a placeholder and its mediation takes the
  // default name.
  mediation = Ads::DefaultMediation;
  return MakePlaceholderManager();
}

// Joins the names in the order of kFormats, such as "max,max,max", and compares them with the
// stored ones. With nothing stored the usual set is assumed, so a first run with that set logs no
// event.
void ReportMediationChange() {
  std::vector<std::string> names;
  for (const AdType format : kFormats) names.push_back(State().activeMediations[format]);
  const std::string current = Join(names, ",");
  const std::string latest = Glimmet::Store::GetString(Ads::LATEST_MEDIATIONS_KEY, kUsualMediations);
  if (current == latest) return;
  Glimmet::Store::SetString(Ads::LATEST_MEDIATIONS_KEY, current);
  GameData::Analytics::LogEvent("mediation_changed", {{"new", current}, {"old", latest}});
}

void InitAdManagers() {
  if (std::exchange(State().isInitialized, true)) return;
  // Each manager is stored before the next format is searched, which lets FindAdapter reuse it. A
  // shared adapter thus gets InitializeSDK once per format. The report has to wait for the loop's
  // end, as FindManager may rename a mediation.
  for (const AdType format : kFormats) {
    State().activeAdManagers[format] = FindManager(State().activeMediations[format]);
    ManagerOf(format).InitializeSDK();
  }
  ReportMediationChange();
  Ads::ReloadAdComponents();
}

void NoAdsOrProCheck(bool /*hasIt*/) {
  Ads::ReloadAdComponents();
}

// Waits for the progress at which banners are allowed, reloads once and then removes itself, so
// that later progress causes no more reloads.
void BannerLowLevelCheck(int progress) {
  if (Ads::IsTooEarlyForBanner(progress)) return;
  Ads::ReloadAdComponents();
  UserData::RemoveProgressListener(Bind<&BannerLowLevelCheck>());
}

void InterstitialLowLevelCheck(int progress) {
  if (Ads::IsTooEarlyForInterstitial(progress)) return;
  Ads::ReloadAdComponents();
  UserData::RemoveProgressListener(Bind<&InterstitialLowLevelCheck>());
}

}  // namespace

void Ads::EarlyInit() {
  State().activeMediations = Internal::ChooseMediations();
  // The three formats share this one placeholder object.
  const Manager placeholder = MakePlaceholderManager();
  for (const AdType format : kFormats) State().activeAdManagers[format] = placeholder;
  ReloadAdComponents();
}

void Ads::Init() {
  // The refresh comes first because the banner's minimum level, tested below, is read from this
  // configuration.
  Internal::BannerConfig::Refresh();
  GameData::RemoteConfigManager::AddFetchListener(Listener<>(Bind<&Internal::BannerConfig::Refresh>()));
  InitAdManagers();

  const int progress = UserData::GetProgress();
  // A player who is already far enough needs no progress listener, as InitAdManagers has just
  // reloaded the components.
  if (IsTooEarlyForBanner(progress)) UserData::AddProgressListener(Bind<&BannerLowLevelCheck>());
  if (IsTooEarlyForInterstitial(progress)) UserData::AddProgressListener(Bind<&InterstitialLowLevelCheck>());
  UserData::AddNoAdsStatusListener(Bind<&NoAdsOrProCheck>());
  UserData::AddProStatusListener(Bind<&NoAdsOrProCheck>());
}

Internal::IBannerController& Ads::Banner() {
  return ManagerOf(AdType::Banner).Banner();
}

Internal::IInterstitialController& Ads::Interstitial() {
  return ManagerOf(AdType::Inter).Interstitial();
}

Internal::IRewardedController& Ads::RewardedVideo() {
  return ManagerOf(AdType::Rewarded).RewardedVideo();
}

Internal::IRewardedInter& Ads::RewardedInter() {
  return Internal::RewardedInterController::Instance();
}

int Ads::BannerMinimumLevel() {
  return Internal::BannerConfig::BannerMinLevel();
}

int Ads::InterstitialMinimumLevel() {
  return GameData::RC::OSK_inter_min_level.GetIntValue();
}

bool Ads::IsTooEarlyForBanner(int progress) {
  return progress < BannerMinimumLevel();
}

bool Ads::IsTooEarlyForInterstitial(int progress) {
  // Counts one level ahead, so the interstitial can be prepared early. With a minimum of 5,
  // progress 3 is too early (4 < 5) and progress 4 is not, while a banner with the same minimum
  // waits for 5. The 64-bit sum cannot overflow at the largest int.
  return !State().lowLevelInterstitialPreparation && int64_t{progress} + 1 < InterstitialMinimumLevel();
}

void Ads::PrepareForLowLevelInterstitial() {
  if (!IsTooEarlyForInterstitial(UserData::GetProgress())) return;
  // The flag has to be set before the reload, since it lifts the level limit. The progress
  // listener goes too, as the reload it was waiting for happens here.
  State().lowLevelInterstitialPreparation = true;
  UserData::RemoveProgressListener(Bind<&InterstitialLowLevelCheck>());
  ReloadAdComponents();
}

void Ads::ReloadAdComponents() {
  // A format without a manager is skipped, where ManagerOf would throw.
  const auto& managers = State().activeAdManagers;
  if (managers.contains(AdType::Banner)) ManagerOf(AdType::Banner).LoadBannerComponent();
  if (managers.contains(AdType::Inter)) ManagerOf(AdType::Inter).LoadInterstitialComponent();
  if (managers.contains(AdType::Rewarded)) ManagerOf(AdType::Rewarded).LoadRewardedComponent();
}

AdType Ads::LastShownFullscreenAdType() {
  return State().lastShownFullscreenAdType;
}

void Ads::SetLastShownFullscreenAdType(AdType adType) {
  State().lastShownFullscreenAdType = adType;
}

std::map<AdType, std::string>& Ads::ActiveMediations() {
  return State().activeMediations;
}

void Ads::ShowTestSuite(std::string_view mediation) {
  for (const auto& [format, manager] : State().activeAdManagers) {
    // Matches part of the class name in any case, so "MAX" finds "MaxAdManager". The first match
    // opens its panel and ends the search, as one adapter may serve several formats.
    if (!Contains(ToLower(manager.className), ToLower(mediation))) continue;
    manager.object->OpenTestPanel();
    return;
  }
}

}  // namespace Glimmet::Vorn::Ostrel::Monetization

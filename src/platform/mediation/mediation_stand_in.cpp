/*
 * Plays the part of an ad SDK inside the program: it invents ads, draws test screens and banners,
 * and raises the SDK's events. A load goes through Load to AnswerLoad, which stores an ad in its
 * unit; Show takes that ad out again and opens a screen, whose closing leads to the reward and
 * hidden events. Banners add a second record per ad unit for place, visibility and refresh, and
 * share one view whose updates drive Tick. Events are raised from posted tasks, never inside the
 * call that caused them. Those tasks hold a copy of the `alive` flag and check it before they act,
 * since they may outlive the object.
 */
#include "platform/mediation/mediation_stand_in.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/random.h"
#include "engine/render/screen.h"
#include "engine/routine/tasks.h"
#include "engine/scene/time.h"

namespace Glimmet::Platform {
namespace {

constexpr std::array<std::string_view, 3> kNetworks{"Test Network", "Test Bidder", "Test Exchange"};
constexpr std::string_view kFloorKey = "jC7Fp";
constexpr std::string_view kCeilingKey = "mCv4b";
// Both limits are dollars per thousand impressions; MakeAd divides by 1000 to get the revenue of
// one.
constexpr float kLowestEcpm = 1.5f;
constexpr float kHighestEcpm = 14.0f;
constexpr float kDefaultRefreshSeconds = 30;
constexpr float kTabletShortSideInches = 5.5f;

// The names are indexed by the numeric value of `Format`, so their order must follow that enum. A
// value outside the table throws std::out_of_range.
std::string_view FormatName(int format) {
  static constexpr std::array<std::string_view, 3> kNames{"BANNER", "INTER", "REWARDED"};
  return kNames.at(static_cast<size_t>(format));
}

// Empty, non-numeric or out-of-range text gives the fallback. std::stod stops at the first
// character that does not fit, so "12abc" still reads as 12.
double ParseNumber(const std::string& text, double fallback) {
  try {
    return text.empty() ? fallback : std::stod(text);
  } catch (const std::exception&) {
    return fallback;
  }
}

MediationErrorInfo Error(std::string message, std::string info) {
  return {std::move(message), std::move(info)};
}

}  // namespace

MediationStandIn::MediationStandIn() = default;

// The flag is cleared before the views are destroyed, so a close or update callback that arrives
// during their destruction finds it false and leaves this object alone.
MediationStandIn::~MediationStandIn() {
  *alive = false;
  if (bannerView) bannerView->GetNode().Destroy();
  if (screen) screen->GetNode().Destroy();
}

void MediationStandIn::SetHasUserConsent(bool consent) {
  standIn.Record("consent", {{"value", consent}});
}

void MediationStandIn::SetSdkKey(const std::string& sdkKey) {
  // The key is a secret of the build: only whether one was given is written.
  standIn.Record("sdk_key", {{"given", !sdkKey.empty()}});
}

void MediationStandIn::SetMuted(bool muted) {
  standIn.Record("muted", {{"value", muted}});
}

void MediationStandIn::InitializeSdk(const std::vector<std::string>& adUnitIds) {
  standIn.Record("initialize", {{"ad_units", CallValue::List(adUnitIds)}});
  // The exchange marks the start as requested and tells whether it already was. A repeated call is
  // therefore recorded but posts no second task, which keeps OnSdkInitialized from being raised
  // twice.
  if (std::exchange(initializing, true) || standIn.Fails("initialize")) return;
  Tasks::Post([this, alive = alive] {
    if (!*alive) return;
    // Set before the event, so that listeners already find the SDK started.
    initialized = true;
    standIn.Record("initialized");
    MediationSdkEvents::OnSdkInitialized.Raise();
  });
}

void MediationStandIn::SetCreativeDebuggerEnabled(bool enabled) {
  standIn.Record("creative_debugger", {{"value", enabled}});
}

void MediationStandIn::SetVerboseLogging(bool enabled) {
  standIn.Record("verbose_logging", {{"value", enabled}});
}

// Counts the ad units known so far and those that hold an ad. The panel leaves `showing`
// untouched, so it does not block a full-screen ad.
void MediationStandIn::ShowMediationDebugger() {
  standIn.Record("test_panel");
  const auto count = [](const std::map<std::string, Unit, std::less<>>& units) {
    int ready = 0;
    for (const auto& [id, unit] : units) ready += unit.ad ? 1 : 0;
    return std::to_string(units.size()) + " ad units, " + std::to_string(ready) + " ready";
  };
  TestAdScreen::Open({.title = "Mediation test panel",
                      .note = "Banners: " + count(bannerUnits) + "\nInterstitials: " + count(interstitials) +
                              "\nRewarded: " + count(rewardeds),
                      .network = initialized ? "the started SDK" : "an SDK that has not started",
                      .seconds = 0});
}

void MediationStandIn::SetExtraParameter(const std::string& key, const std::string& value) {
  standIn.Record("extra", {{"key", key}, {"value", value}});
}

// Load, SetExtra and Show index the returned map with [], which creates a unit on first mention.
// Parameters can therefore be set before the first load.
std::map<std::string, MediationStandIn::Unit, std::less<>>& MediationStandIn::UnitsOf(Format format) {
  switch (format) {
    case Format::Banner:
      return bannerUnits;
    case Format::Interstitial:
      return interstitials;
    case Format::Rewarded:
      break;
  }
  return rewardeds;
}

// The cast is harmless to the maps because UnitsOf merely picks one. The lookup uses find, so
// asking about an unknown ad unit returns null and does not create it.
const MediationStandIn::Unit* MediationStandIn::FindUnit(Format format, const std::string& adUnitId) const {
  const auto& units = const_cast<MediationStandIn*>(this)->UnitsOf(format);
  const auto found = units.find(adUnitId);
  return found == units.end() ? nullptr : &found->second;
}

// Draws a price per thousand impressions, then applies the unit's bid and ceiling. For example, a
// draw of 6.0 with a bid becomes 6.9; a ceiling of 5 cuts it to 5, and the ad earns 0.005 dollars.
MediationAdInfo MediationStandIn::MakeAd(Format format, const std::string& adUnitId) {
  const Unit& unit = UnitsOf(format)[adUnitId];
  const auto extra = [&unit](std::string_view key) {
    const auto found = unit.extras.find(key);
    return found == unit.extras.end() ? std::string() : found->second;
  };
  double ecpm = Random::Range(kLowestEcpm, kHighestEcpm);
  if (unit.hasBid) ecpm *= 1.15;
  // The ceiling comes after the bid's increase, so it limits the raised price too. A missing,
  // unreadable, zero or negative ceiling means no limit.
  const double ceiling = ParseNumber(extra(kCeilingKey), 0);
  if (ceiling > 0) ecpm = std::min(ecpm, ceiling);
  MediationAdInfo ad;
  ad.adUnitIdentifier = adUnitId;
  ad.adFormat = std::string(FormatName(static_cast<int>(format)));
  ad.networkName = std::string(kNetworks.at(static_cast<size_t>(Random::Range(0, static_cast<int>(kNetworks.size())))));
  ad.networkPlacement = "test-" + adUnitId;
  ad.creativeIdentifier = "creative-" + std::to_string(Random::Range(1000, 9999));
  // The lower bound keeps revenue above zero even under a tiny ceiling: 0.01 per thousand gives
  // 0.00001 per impression.
  ad.revenue = std::max(ecpm, 0.01) / 1000;
  ad.revenuePrecision = "exact";
  ad.waterfallName = "Default Waterfall";
  ad.testName = standIn.Option("waterfall_test", "Control");
  if (ad.testName.empty()) ad.testName = "Control";
  ad.latencyMillis = Random::Range(150, 900);
  return ad;
}

// Does no more than register the unit and post the answer. The ad unit id is captured by value
// because the caller's string may be gone when the task runs.
void MediationStandIn::Load(Format format, const std::string& adUnitId) {
  standIn.Record("load", {{"format", FormatName(static_cast<int>(format))}, {"ad_unit", adUnitId}});
  UnitsOf(format)[adUnitId];
  Tasks::Post([this, alive = alive, format, adUnitId] {
    if (*alive) AnswerLoad(format, adUnitId);
  });
}

// Ends in exactly one loaded or load-failed event. The checks run in order: SDK started, simulated
// failure, price floor. The last two apply only when a new ad is needed.
void MediationStandIn::AnswerLoad(Format format, const std::string& adUnitId) {
  Unit& unit = UnitsOf(format)[adUnitId];
  const auto failed = [&](MediationErrorInfo error) {
    standIn.Record("load_failed", {{"ad_unit", adUnitId}, {"message", error.message}});
    // Cleared before the event, so Tick does not take the failed load for one still under way.
    if (format == Format::Banner) banners[adUnitId].loading = false;
    switch (format) {
      case Format::Banner:
        MediationSdkEvents::OnBannerLoadFailed.Raise(adUnitId, error);
        break;
      case Format::Interstitial:
        MediationSdkEvents::OnInterstitialLoadFailed.Raise(adUnitId, error);
        break;
      case Format::Rewarded:
        MediationSdkEvents::OnRewardedLoadFailed.Raise(adUnitId, error);
        break;
    }
  };
  if (!initialized) return failed(Error("SDK not initialized", "The SDK has not finished starting"));
  // A full-screen unit that still holds an ad answers with that same ad, while a banner draws a
  // new one on each load.
  if (!unit.ad || format == Format::Banner) {
    if (standIn.Fails("load")) return failed(Error("No Fill", "No network had an ad for this ad unit"));
    MediationAdInfo ad = MakeAd(format, adUnitId);
    const auto floor = unit.extras.find(kFloorKey);
    // Revenue is turned back into a price per thousand to compare with the floor. With a floor of
    // 5 and a ceiling of 4, every new ad is refused. A floor that cannot be read counts as 0 and
    // refuses nothing.
    if (floor != unit.extras.end() && ad.revenue * 1000 < ParseNumber(floor->second, 0)) {
      return failed(Error("No Fill", "No bid reached the price floor of " + floor->second));
    }
    unit.ad = std::move(ad);
  }
  // A copy, because a listener may show the ad from within the loaded event. That empties
  // `unit.ad`, and a pointer into it would no longer be valid for the listeners that follow.
  const MediationAdInfo ad = *unit.ad;
  standIn.Record("loaded", {{"ad_unit", adUnitId}, {"network", ad.networkName}, {"revenue", ad.revenue}});
  switch (format) {
    case Format::Banner: {
      Banner& banner = banners[adUnitId];
      banner.loading = false;
      // Counts the banner's successful loads. Above zero means there is something to display,
      // which PlaceBannerView and Tick both require.
      ++banner.serial;
      // Indexing adds an empty text when the parameter was not set, and ParseNumber turns that
      // into the default of 30 seconds.
      banner.nextRefresh =
          Time::RealSinceStartup() + ParseNumber(unit.extras["ad_refresh_seconds"], kDefaultRefreshSeconds);
      if (bannerView) bannerView->Fill(ad.networkName, banner.serial);
      MediationSdkEvents::OnBannerLoaded.Raise(adUnitId, &ad);
      MediationSdkEvents::OnBannerRevenuePaid.Raise(adUnitId, &ad);
      break;
    }
    case Format::Interstitial:
      MediationSdkEvents::OnInterstitialLoaded.Raise(adUnitId, &ad);
      break;
    case Format::Rewarded:
      MediationSdkEvents::OnRewardedLoaded.Raise(adUnitId, &ad);
      break;
  }
}

// Reports a failed show from a later task. `message` is recorded first because the capture moves
// it away. The ad pointer given to listeners refers to the task's own copy and is null when there
// was no ad.
void MediationStandIn::FailDisplay(Format format, const std::string& adUnitId, std::string message,
                                   const std::optional<MediationAdInfo>& ad) {
  standIn.Record("display_failed", {{"ad_unit", adUnitId}, {"message", message}});
  Tasks::Post([alive = alive, format, adUnitId, error = Error(std::move(message), "Display failed"), ad] {
    if (!*alive) return;
    const MediationAdInfo* info = ad ? &*ad : nullptr;
    if (format == Format::Interstitial) {
      MediationSdkEvents::OnInterstitialDisplayFailed.Raise(adUnitId, error, info);
    } else {
      MediationSdkEvents::OnRewardedDisplayFailed.Raise(adUnitId, error, info);
    }
  });
}

// Plays an ad in one of three ways: it fails, it closes early, or it is watched to the end.
// `showing` is shared by interstitial and rewarded ads, so at most one of them plays at a time.
void MediationStandIn::Show(Format format, const std::string& adUnitId, const std::string& placement) {
  const bool rewarded = format == Format::Rewarded;
  standIn.Record("show",
                 {{"format", FormatName(static_cast<int>(format))}, {"ad_unit", adUnitId}, {"placement", placement}});
  Unit& unit = UnitsOf(format)[adUnitId];
  if (!unit.ad) return FailDisplay(format, adUnitId, "Ad not ready", std::nullopt);
  // The ad leaves the unit before the remaining checks, so a show that fails after this point
  // still uses it up and the unit needs a new load.
  MediationAdInfo ad = *std::exchange(unit.ad, std::nullopt);
  ad.placement = placement;
  if (showing) return FailDisplay(format, adUnitId, "Another ad is on screen", ad);
  if (standIn.Fails("show")) return FailDisplay(format, adUnitId, "The ad could not be played", ad);

  showing = true;
  const bool payLate = standIn.Option("pay_late") == "true";
  // A rewarded ad runs twice as long: the default of 5 seconds becomes 10, and an option of "3"
  // gives 3 for an interstitial and 6 for a rewarded ad.
  const float seconds = static_cast<float>(ParseNumber(standIn.Option("seconds"), 5)) * (rewarded ? 2 : 1);
  auto hide = [this, alive = alive, rewarded, adUnitId, ad, payLate](bool complete) {
    if (!*alive) return;
    // Freed before the hidden event is posted, so a listener to that event can show the next ad at
    // once.
    showing = false;
    standIn.Record("hidden", {{"ad_unit", adUnitId}, {"watched", complete}});
    const auto pay = [alive, adUnitId, ad] {
      if (*alive) MediationSdkEvents::OnRewardedReceivedReward.Raise(adUnitId, "coins", 1, &ad);
    };
    // A fully watched rewarded ad normally pays first and then reports hidden. With `pay_late` the
    // reward goes into a further task after the hidden event, which exercises the other order that
    // callers must accept. An ad closed early reports hidden without a reward.
    Tasks::Post([alive, rewarded, adUnitId, ad, complete, payLate, pay] {
      if (!*alive) return;
      if (!rewarded) return MediationSdkEvents::OnInterstitialHidden.Raise(adUnitId, &ad);
      if (complete && !payLate) pay();
      MediationSdkEvents::OnRewardedHidden.Raise(adUnitId, &ad);
      if (complete && payLate) Tasks::Post(pay);
    });
  };
  screen = TestAdScreen::Open({.rewarded = rewarded,
                               .network = ad.networkName,
                               .seconds = seconds,
                               .neverCloses = standIn.Option("never_close") == "true",
                               .onClosed = hide});
  // Posted so that the displayed event comes after Show has returned. Revenue follows it directly,
  // whether or not the ad is later watched to its end.
  Tasks::Post([alive = alive, rewarded, adUnitId, ad] {
    if (!*alive) return;
    if (rewarded) {
      MediationSdkEvents::OnRewardedDisplayed.Raise(adUnitId, &ad);
      MediationSdkEvents::OnRewardedRevenuePaid.Raise(adUnitId, &ad);
    } else {
      MediationSdkEvents::OnInterstitialDisplayed.Raise(adUnitId, &ad);
      MediationSdkEvents::OnInterstitialRevenuePaid.Raise(adUnitId, &ad);
    }
  });
}

void MediationStandIn::SetExtra(Format format, const std::string& adUnitId, const std::string& key,
                                const std::string& value) {
  standIn.Record(
      "ad_unit_extra",
      {{"format", FormatName(static_cast<int>(format))}, {"ad_unit", adUnitId}, {"key", key}, {"value", value}});
  // Kept for the unit's later loads: a new floor or ceiling does not alter an ad that is already
  // held.
  UnitsOf(format)[adUnitId].extras[key] = value;
}

void MediationStandIn::SetLocalExtra(Format format, const std::string& adUnitId, const std::string& key,
                                     const std::any& value) {
  standIn.Record("ad_unit_local_extra", {{"format", FormatName(static_cast<int>(format))},
                                         {"ad_unit", adUnitId},
                                         {"key", key},
                                         {"has_value", value.has_value()}});
  // The presence of the key is enough; the value itself is not read. The mark stays on the unit
  // and raises the price of its later ads by 15 percent, before any ceiling.
  if (key == "amazon_ad_response") UnitsOf(format)[adUnitId].hasBid = true;
}

void MediationStandIn::CreateBanner(const std::string& adUnitId, BannerPosition position) {
  standIn.Record("create_banner", {{"ad_unit", adUnitId}, {"position", static_cast<int>(position)}});
  Banner& banner = banners[adUnitId];
  banner.created = true;
  // An empty `x` marks a banner without coordinates, which PlaceBannerView puts at the bottom of
  // the screen. Without the reset, coordinates from an earlier creation would still apply.
  banner.x.reset();
  PlaceBannerView(adUnitId);
  StartBannerLoad(adUnitId);
}

void MediationStandIn::CreateBanner(const std::string& adUnitId, float x, float y) {
  standIn.Record("create_banner", {{"ad_unit", adUnitId}, {"x", x}, {"y", y}});
  Banner& banner = banners[adUnitId];
  // Must precede PlaceBannerView, which ignores banners that are not created.
  banner.created = true;
  banner.x = x;
  banner.y = y;
  PlaceBannerView(adUnitId);
  StartBannerLoad(adUnitId);
}

void MediationStandIn::SetBannerPlacement(const std::string& adUnitId, const std::string& placement) {
  standIn.Record("banner_placement", {{"ad_unit", adUnitId}, {"placement", placement}});
  banners[adUnitId].placement = placement;
}

void MediationStandIn::DestroyBanner(const std::string& adUnitId) {
  standIn.Record("destroy_banner", {{"ad_unit", adUnitId}});
  banners.erase(adUnitId);
  // The view is shared, so it goes when the last banner record does. The unit's parameters live in
  // another map and survive for a banner created again under the same id.
  if (banners.empty() && bannerView) {
    bannerView->GetNode().Destroy();
    bannerView = nullptr;
  }
}

void MediationStandIn::LoadBanner(const std::string& adUnitId) {
  // A load before creation is noted in the record but still carried out and answered.
  if (!banners[adUnitId].created) standIn.Record("load_before_create", {{"ad_unit", adUnitId}});
  StartBannerLoad(adUnitId);
}

void MediationStandIn::StartBannerLoad(const std::string& adUnitId) {
  banners[adUnitId].loading = true;
  Load(Format::Banner, adUnitId);
}

void MediationStandIn::ShowBanner(const std::string& adUnitId) {
  standIn.Record("show_banner", {{"ad_unit", adUnitId}});
  Banner& banner = banners[adUnitId];
  // Remembered even before the banner is created; CreateBanner then applies it through
  // PlaceBannerView.
  banner.shown = true;
  PlaceBannerView(adUnitId);
}

void MediationStandIn::HideBanner(const std::string& adUnitId) {
  standIn.Record("hide_banner", {{"ad_unit", adUnitId}});
  // Hiding affects visibility alone: Tick goes on refreshing a hidden banner unless auto refresh
  // is stopped.
  banners[adUnitId].shown = false;
  PlaceBannerView(adUnitId);
}

void MediationStandIn::SetBannerWidth(const std::string& adUnitId, int width) {
  standIn.Record("banner_width", {{"ad_unit", adUnitId}, {"width", width}});
  banners[adUnitId].width = width;
  PlaceBannerView(adUnitId);
}

void MediationStandIn::StartBannerAutoRefresh(const std::string& adUnitId) {
  standIn.Record("banner_auto_refresh", {{"ad_unit", adUnitId}, {"value", true}});
  // The due time is left as the last load set it. If that was second 30 and refresh starts again
  // at second 50, the next Tick loads at once.
  banners[adUnitId].autoRefresh = true;
}

void MediationStandIn::StopBannerAutoRefresh(const std::string& adUnitId) {
  standIn.Record("banner_auto_refresh", {{"ad_unit", adUnitId}, {"value", false}});
  banners[adUnitId].autoRefresh = false;
}

void MediationStandIn::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                               const std::string& value) {
  SetExtra(Format::Banner, adUnitId, key, value);
}

void MediationStandIn::SetBannerLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                                    const std::any& value) {
  SetLocalExtra(Format::Banner, adUnitId, key, value);
}

bool MediationStandIn::IsInterstitialReady(const std::string& adUnitId) const {
  const Unit* unit = FindUnit(Format::Interstitial, adUnitId);
  // While a full-screen ad of either kind is on screen, no unit counts as ready, even one that
  // holds an ad.
  return unit && unit->ad && !showing;
}

void MediationStandIn::LoadInterstitial(const std::string& adUnitId) {
  Load(Format::Interstitial, adUnitId);
}

void MediationStandIn::ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                                        const std::string& /*customData*/) {
  Show(Format::Interstitial, adUnitId, placement);
}

void MediationStandIn::SetInterstitialExtraParameter(const std::string& adUnitId, const std::string& key,
                                                     const std::string& value) {
  SetExtra(Format::Interstitial, adUnitId, key, value);
}

void MediationStandIn::SetInterstitialLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                                          const std::any& value) {
  SetLocalExtra(Format::Interstitial, adUnitId, key, value);
}

bool MediationStandIn::IsRewardedAdReady(const std::string& adUnitId) const {
  const Unit* unit = FindUnit(Format::Rewarded, adUnitId);
  return unit && unit->ad && !showing;
}

void MediationStandIn::LoadRewardedAd(const std::string& adUnitId) {
  Load(Format::Rewarded, adUnitId);
}

void MediationStandIn::ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                                      const std::string& /*customData*/) {
  Show(Format::Rewarded, adUnitId, placement);
}

void MediationStandIn::SetRewardedAdExtraParameter(const std::string& adUnitId, const std::string& key,
                                                   const std::string& value) {
  SetExtra(Format::Rewarded, adUnitId, key, value);
}

void MediationStandIn::SetRewardedAdLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                                        const std::any& value) {
  SetLocalExtra(Format::Rewarded, adUnitId, key, value);
}

// Android's baseline is 160 dots per inch, where one unit is one pixel; at 320 the result is 2.
float MediationStandIn::ScreenDensity() const {
  return Screen::Dpi() / 160;
}

bool MediationStandIn::IsTablet() const {
  // Measures the shorter side, so rotation does not change the answer. 1200 pixels at 240 dots per
  // inch are 5 inches, a phone; 1600 at 200 are 8 inches, a tablet.
  return static_cast<float>(std::min(Screen::Width(), Screen::Height())) / Screen::Dpi() >= kTabletShortSideInches;
}

// On a phone, a width of 320 rounds to 44 and is lifted to 50, while 400 gives 56. On a tablet,
// 728 gives 101.
float MediationStandIn::AdaptiveBannerHeight(float width) const {
  // As the usual anchored adaptive size: about a seventh of the width, within the standard heights.
  return std::clamp(std::round(width / 7.2f), IsTablet() ? 90.0f : 50.0f, IsTablet() ? 120.0f : 90.0f);
}

float MediationStandIn::BannerWidth(const Banner& banner) const {
  // A width of zero or less counts as not set and falls back to the standard size.
  if (banner.width > 0) return static_cast<float>(banner.width);
  return IsTablet() ? 728.0f : 320.0f;
}

float MediationStandIn::BannerHeight(const std::string& adUnitId, const Banner& banner) const {
  const Unit* unit = FindUnit(Format::Banner, adUnitId);
  // Without a unit the iterator is a mere placeholder; the test of `unit` below comes first, so it
  // is never compared.
  const auto adaptive = unit ? unit->extras.find("adaptive_banner") : decltype(unit->extras.end()){};
  if (unit && adaptive != unit->extras.end() && adaptive->second == "true") {
    return AdaptiveBannerHeight(BannerWidth(banner));
  }
  return IsTablet() ? 90.0f : 50.0f;
}

// Brings the shared view in line with one banner, opening it on first need. Callers run it after
// changing a banner's place, width or visibility.
void MediationStandIn::PlaceBannerView(const std::string& adUnitId) {
  const auto found = banners.find(adUnitId);
  if (found == banners.end() || !found->second.created) return;
  const Banner& banner = found->second;
  if (!bannerView) {
    bannerView = TestBannerView::Open();
    // The view's updates are what call Tick, so timed refreshes need an open view.
    bannerView->onUpdate = [this, alive = alive] {
      if (*alive) Tick();
    };
  }
  const float density = ScreenDensity();
  const float height = BannerHeight(adUnitId, banner);
  // Screen height is converted from pixels to units first. A screen of 1920 pixels at density 2 is
  // 960 units high, so a banner of 50 starts at 910.
  const float top = banner.x ? banner.y : static_cast<float>(Screen::Height()) / density - height;
  bannerView->Place(banner.x.value_or(-1), top, BannerWidth(banner), height, density);
  bannerView->SetShown(banner.shown && banner.serial > 0);
}

void MediationStandIn::Tick() {
  const double now = Time::RealSinceStartup();
  for (auto& [id, banner] : banners) {
    // StartBannerLoad sets `loading`, which stops the following ticks from asking again before the
    // answer. It posts the load instead of raising events here, so no listener can change
    // `banners` during the loop.
    if (banner.created && banner.autoRefresh && banner.serial > 0 && !banner.loading && now >= banner.nextRefresh) {
      StartBannerLoad(id);
    }
  }
  // AnswerLoad fills the view but does not reveal it; this pass does so once the first ad is in.
  for (const auto& [id, banner] : banners) {
    if (banner.created && bannerView) bannerView->SetShown(banner.shown && banner.serial > 0);
  }
}

}  // namespace Glimmet::Platform

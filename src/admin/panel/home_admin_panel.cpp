/*
 * Builds the page once and then refreshes it. OnCreate lays out the rows, keeps their labels and
 * fills some of them for good, while SetAdminInfo rewrites others whenever the page is enabled or
 * a penalty is forced from it. The network row follows the connection listener, which is held only
 * while the page is enabled. The button actions are static and work without the page. Clearing the
 * preferences saves the wanted values, empties the store and writes them back, so the keep list
 * decides what survives.
 */
#include "admin/panel/home_admin_panel.h"

#include <array>
#include <map>

#include <fmt/format.h>

#include "admin/console/debug_console.h"
#include "admin/panel/admin_kit.h"
#include "admin/super_user/super_user_mode.h"
#include "engine/base/engine_log.h"
#include "engine/base/strings/text_util.h"
#include "engine/base/system/system_info.h"
#include "engine/store/store.h"
#include "framework/core/config/resource_data.h"
#include "framework/core/log/log.h"
#include "framework/core/tracking/app_pause_tracker.h"
#include "framework/core/tracking/connection_listener.h"
#include "framework/core/tracking/session_tracker.h"
#include "framework/core/user/user_data.h"
#include "framework/data/analytics/analytics.h"
#include "framework/data/metrics/fps_tracker.h"
#include "framework/data/metrics/session_summarizer.h"
#include "framework/data/remote_config/remote_config_manager.h"
#include "framework/data/revenue/revenue_tracker.h"
#include "framework/data/revenue/user_classification.h"
#include "framework/data/social/facebook_sdk.h"
#include "framework/device/location/geo_location.h"
#include "framework/device/native_data/native_data.h"
#include "framework/monetization/ad_types.h"
#include "framework/monetization/penalty/penalty_manager.h"
#include "framework/privacy/gdpr_manager.h"
#include "framework/support/mail_sender.h"

namespace Glimmet::Vorn::Ostrel::Admin {
namespace {

constexpr std::string_view kTag = "DATA";
// Holds the subscription ids, separated by commas; each id has a key of its own, made of the
// prefix below and the id.
constexpr std::string_view kSubscriptionsKey = "OSK.Subscriptions";
constexpr std::string_view kSubscriptionPrefix = "OSK.Subscription.Id.";
constexpr std::array kDayNames{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Apart from the subscriptions' own keys, a key that is not in this list is lost at a clearing, so
// whatever must outlive one has to be added here. The grouping by kind of value is for the reader
// alone: the clearing copies a value of any kind.
std::vector<std::string> BuildKeepList() {
  std::vector<std::string> keys = {
      // Texts.
      "OSK.AssetBundle.Hashtable", "OSK.AssetBundle.Uncleared", "OSK.AssetBundle.InvalidateHash",
      "OSK.AssetBundle.PersistentBundles", "OSK.LatestConfidentGeoLocation", "OSK.LatestConfidentGeoLocationRegion",
      "OSK.GeoLocationRefresh", "OSK.UserId", "GameVersion", "OSK.MissedInterstitialData",
      "OSK.WatchedInterstitialData", "IABConsent_SubjectToGDPR", "IABConsent_ConsentString", "OSK.ConsentedIDFA",
      "OSK.LastIDFA", "IABUSPrivacy_String", "OSK.LatestMediation", "OSK.FlowECPM.Banner", "OSK.FlowECPM.Inter",
      "OSK.FlowECPM.Rewarded", "OSK.FlowTime.Banner", "OSK.FlowTime.Inter", "OSK.FlowTime.Rewarded",
      "OSK.FlowFillData.Banner", "OSK.FlowFillData.Inter", "OSK.FlowFillData.Rewarded", "OSK.Subscriptions",
      "OSK.IAP.LastPurchase", "OSK.IAP.SessionVelocity", "OSK.ExpiredSubscriptions", "OSK.UserProperties",
      "OSK.ExtraProperties", "OSK.SKAdNetworkTotalRevenue", "OSK.RemoteConfig.LastFetched",
      "OSK.LastSuccessfulFetchVersion", "OSK.UserClass.Days", "OSK.UserClass.Revenue", "OSK.SessionLength.0",
      "OSK.SessionLength.1", "OSK.SessionLength.2", "OSK.SessionLength.3", "OSK.SessionLength.4", "OSK.SessionLength.5",
      "OSK.SessionLength.6", "OSK.AvgSessionStart.0", "OSK.AvgSessionStart.1", "OSK.AvgSessionStart.2",
      "OSK.AvgSessionStart.3", "OSK.AvgSessionStart.4", "OSK.AvgSessionStart.5", "OSK.AvgSessionStart.6",
      "OSK.OlderSessionDateTime", "OSK.LastSessionDateTime", "OSK.AppKillDateTime", "OSK.FirstOpen",
      "OSK.Session.LastScene", "OSK.ScreenResolution", "OSK.Version.First", "OSK.TempNoAds", "OSK.TmpPro", "OSK.FBID",
      "OSK.Admin", "OSK.FullyErasedAdmin", "Ostrel.Admin.RemoteConfig", "Ostrel.Admin.ForceMediation",
      "OSK.Version.Last", "OSK.UserIdentification.ID", "OSK.SuperUser.ButtonPosition", "OSK.Appsflyer.Conversion",
      "OSK.Localization.Language", "OSK.Banner.MaxWaterfallTest", "OSK.Inter.MaxWaterfallTest",
      "OSK.Rewarded.MaxWaterfallTest", "OSK.ChangedUserData", "OSK.LastDataChange", "OSK.LastDeviceChange",
      // Floats. The session's rewarded duration has always been stored with this spelling.
      "OSK.SKAdNetworkIAPRevenue", "OSK.TotalMoneySpent", "OSK.AdRevenue.0", "OSK.AdRevenue.1", "OSK.AdRevenue.2",
      "OSK.Session.AdRevenue", "OSK.Session.IAPRevenue", "OSK.Session.InterDuration", "Osk.Session.RewardedDuration",
      "OSK.Session.LevelDuration", "OSK.Session.AverageFPS", "OSK.Session.UnstableDuration",
      "OSK.UserClass.FirstRwdRevenue", "OSK.UserClass.FirstIntRevenue", "OSK.KilledSessionLength",
      "OSK.OlderSessionLength", "OSK.DailyTimeSpent", "OSK.TotalTimeSpent", "OSK.Performance.AverageFPS",
      "OSK.Performance.TotalUnstableDuration",
      // Integers.
      "OSK.AssetBundle.RefreshHash", "OPV.GDPRStatus", "OSK.IAP.PurchaseCount", "OSK.ImpressionCount.0",
      "OSK.ImpressionCount.1", "OSK.ImpressionCount.2", "OSK.SKAdNetworkProgress", "OSK.SKAdConversionValue",
      "OSK.Session.FirstLevel", "OSK.Session.SpikeCount", "OSK.UserClass.Class", "OSK.UserClass.EarlyClass",
      "OSK.SessionCount", "OSK.ActiveDayCount", "OSK.LastUserDay", "OSK.Group", "OSK.Progress", "OSK.NoAds", "OSK.Pro",
      "Ostrel.Admin.ForcedAds", "OSK.UserIdentification.Verified", "OSK.Appsflyer.IdSet", "OSK.Performance.SpikeCount",
      "OSK.Privacy.InfoPopupSeen", "OSK.TCF.ShowCount",
      // What the framework stores under these names today; without them a clearing would lose paid purchases.
      "OSK.VornID", "OSK.VornIDVerified", "OSK.NonConsumables", "OSK.Pending.Purchases"};
  // The list above has these keys by number; here they are added by the type's name, such as
  // "OSK.AdRevenue.Banner" beside "OSK.AdRevenue.0".
  for (const Monetization::AdType type :
       {Monetization::AdType::Banner, Monetization::AdType::Inter, Monetization::AdType::Rewarded}) {
    keys.push_back("OSK.ImpressionCount." + EnumName(type));
    keys.push_back("OSK.AdRevenue." + EnumName(type));
  }
  // Days likewise: "OSK.SessionLength.Sunday" joins the keys numbered 0 to 6.
  for (const char* day : kDayNames) {
    keys.push_back(std::string("OSK.SessionLength.") + day);
    keys.push_back(std::string("OSK.AvgSessionStart.") + day);
  }
  keys.emplace_back(DebugConsole::REPORT_MAIL_KEY);
  return keys;
}

// Logged at error level whatever the status says; the header gets a line of its own above it.
void LogStatus(std::string_view header, const std::string& status) {
  Core::Log::Error(kTag, fmt::format("{}\n{}", header, status));
}

}  // namespace

const std::vector<std::string>& HomeAdminPanel::KeepList() {
  // Built at the first call and shared from then on, so the reference stays valid, and a caller
  // must copy the list before adding to it.
  static const std::vector<std::string> keys = BuildKeepList();
  return keys;
}

// Works in steps whose order matters: collect the keys, copy their values out, then delete and
// write back. The subscription ids must be read before the deletion, since they name further keys
// to keep.
void HomeAdminPanel::ClearPreferences() {
  std::vector<std::string> keys = KeepList();
  const std::string subscriptions = Store::GetString(kSubscriptionsKey);
  if (!subscriptions.empty()) {
    // With "a,b" stored, this adds "OSK.Subscription.Id.a" and "OSK.Subscription.Id.b".
    for (const std::string& id : Split(subscriptions, ',')) keys.push_back(std::string(kSubscriptionPrefix) + id);
  }
  // Holds copies, because the store's own values are gone after DeleteAll. A key listed twice is
  // kept once.
  std::map<std::string, StoreValue, std::less<>> kept;
  const StoreValues& all = Store::All();
  for (const std::string& key : keys) {
    const auto found = all.find(key);
    // A key the store lacks is skipped, so the clearing never creates one.
    if (found != all.end()) kept.emplace(key, found->second);
  }
  Store::DeleteAll();
  for (const auto& [key, value] : kept) Store::Set(key, value);
}

void HomeAdminPanel::LogServiceStatus() {
  LogStatus("ANALYTICS", GameData::Analytics::GetServiceLog());
  LogStatus("REMOTE CONFIG", GameData::RemoteConfigManager::GetServiceLog());
  LogStatus("SESSION TRACKER", Core::SessionTracker::GetServiceLog());
  LogStatus("SESSION SUMMARIZER", GameData::Internal::SessionSummarizer::GetServiceLog());
  LogStatus("REVENUE TRACKER", GameData::RevenueTracker::GetServiceLog());
  LogStatus("USER CLASSIFICATION", GameData::UserClassification::GetServiceLog());
  LogStatus("APP PAUSE TRACKER", Core::AppPauseTracker::GetServiceLog());
  LogStatus("FPS TRACKER", GameData::FPSTracker::GetServiceLog());
  // Opened last, when all the statuses have been logged.
  DebugConsole::Open();
}

void HomeAdminPanel::SendIDFAMail() {
  Tools::Support::MailSender::ContactUs("Copy the IDFA from here", "", std::nullopt);
}

void HomeAdminPanel::DisableAdminForever() {
  // The event goes first, while the testers' mode has not yet been ended.
  GameData::Analytics::LogEvent("admin_bait_clicked");
  SuperUserMode::Deactivate();
}

// The number is cast unchecked, so it must be a value of Penalty; the buttons pass 0 to
// Penalty::Black.
void HomeAdminPanel::SetPenaltyValue(int value) {
  Tools::PenaltyManager::ForcePenaltyStatus(static_cast<Tools::Penalty>(value));
}

void HomeAdminPanel::OnCreate() {
  Node& column = AddAdminColumn(GetNode());
  AddAdminTitle(column, "Player and build");
  // Shown mirrored: a stored group of 30 reads 70.
  group = AddAdminValue(column, "Group", "User group", std::to_string(100 - Core::UserData::GetGroup()));
  level = AddAdminValue(column, "Level", "Level");
  socialId = AddAdminValue(column, "SocialId", "Social id");
  advertisingId = AddAdminValue(column, "AdvertisingId", "Advertising id");
  consent = AddAdminValue(column, "Consent", "Consent");
  region = AddAdminValue(column, "Region", "Region", Tools::GeoLocation::GetLocationData().CountryCode);
  appVersion = AddAdminValue(column, "AppVersion", "App version",
                             SystemInfo::AppVersion() + " - " + Tools::NativeData::VersionCode());
  const Core::ResourceData& resources = Core::ResourceData::Instance();
  frameworkVersion = AddAdminValue(column, "FrameworkVersion", "Framework",
                                   fmt::format("{} ({})", resources.OstrelVersion, resources.OstrelEdition));
  store = AddAdminValue(column, "Store", "Store");
  network = AddAdminValue(column, "Network", "Network");
  // A failure to name the store must not cost the page its other rows: it goes to the log, the
  // label stays empty and the building goes on.
  try {
    const std::string storeName = EnumName(Core::ResourceData::GetStore());
    store->SetText(storeName);
    Core::Log::Info(kTag, "Built for store: " + storeName);
  } catch (const std::exception& exception) {
    EngineLog::Info(std::string("Store Data Exception: ") + exception.what());
  }

  AddAdminTitle(column, "Tools");
  AddAdminButton(column, "Admin.ServiceStatus", "Service status log", LogServiceStatus);
  AddAdminButton(column, "Admin.IDFAMail", "Mail the advertising id", SendIDFAMail);
  penalty = AddAdminValue(column, "Penalty", "Ad-avoidance penalty");
  Node& penalties = AddAdminButtonRow(column, "Penalties");
  // Black has to be the last value, and the values have to run from 0 without gaps: one added
  // after it would get no button.
  for (int value = 0; value <= static_cast<int>(Tools::Penalty::Black); ++value) {
    const auto status = static_cast<Tools::Penalty>(value);
    // The handler holds a Ref, not `this`, and tests it at the press; the penalty is forced either
    // way, and only the refresh needs the page.
    AddAdminButtonInRow(penalties, "Admin.Penalty." + EnumName(status), EnumName(status),
                        [self = GetNode().Get<HomeAdminPanel>(), value] {
                          SetPenaltyValue(value);
                          if (self) self->SetAdminInfo();
                        });
  }
  AddAdminButton(column, "Admin.ClearPrefs", "Clear preferences", ClearPreferences, AdminColors::Danger);
  AddAdminButton(column, "Admin.Bait", "Leave tester mode for good", DisableAdminForever, AdminColors::Danger);
}

// Values may have changed while the page was hidden, so they are read again. The network state is
// read once by hand, and the listener then brings the changes.
void HomeAdminPanel::OnEnable() {
  SetAdminInfo();
  CheckConnectionStatus(Core::ConnectionListener::Reachable());
  Core::ConnectionListener::AddPersistentListener(Bind<&HomeAdminPanel::CheckConnectionStatus>(this));
}

void HomeAdminPanel::OnDisable() {
  // Must name the same method and object as the binding in OnEnable, or the listener would stay
  // and call a hidden page.
  Core::ConnectionListener::RemovePersistentListener(Bind<&HomeAdminPanel::CheckConnectionStatus>(this));
}

void HomeAdminPanel::SetAdminInfo() {
  // Null until OnCreate has run; this one label stands for all those written below.
  if (!level) return;
  level->SetText(std::to_string(Core::UserData::GetProgress()));
  socialId->SetText(GameData::FacebookSDK::IsLoggedIn() ? Core::UserData::GetFBID() : "not logged in");
  const std::string idfa = ToUpper(Store::GetString("OSK.LastIDFA"));
  advertisingId->SetText(idfa.empty() ? "not available" : idfa);
  consent->SetText(EnumName(Privacy::GdprManager::GetStatus()));
  penalty->SetText(EnumName(Tools::PenaltyManager::Status()));
}

void HomeAdminPanel::CheckConnectionStatus(bool reachable) {
  // The row is made late in OnCreate, so an earlier call finds no label and does nothing.
  if (network) network->SetText(reachable ? "OK" : "FAIL");
}

}  // namespace Glimmet::Vorn::Ostrel::Admin

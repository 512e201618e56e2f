/*
 * Configures and starts the attribution SDK, sends it events and revenue, and reports what it
 * learns to analytics. `EarlyInit` must run before `Init`, since the host, the receiver and the
 * consent options have to be in place when the SDK starts. Conversion data returns through
 * `AppsFlyerMono` to `SetConversionData`, which stores a new record, logs it as an event and then
 * wakes the listeners. Events pass a sampling check and stay unsent in debug builds, whereas ad
 * revenue goes straight to the SDK.
 */
#include "framework/data/attribution/appsflyer_attribution_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/base/strings/number_text.h"
#include "engine/base/strings/text_util.h"
#include "engine/base/system/system_info.h"
#include "engine/scene/node.h"
#include "engine/store/store.h"
#include "framework/core/config/ostrel_data.h"
#include "framework/core/config/resource_data.h"
#include "framework/core/log/log.h"
#include "framework/core/startup/initializer.h"
#include "framework/core/startup/super_user.h"
#include "framework/data/analytics/analytics.h"
#include "framework/data/analytics/event_rate.h"
#include "framework/data/attribution/apps_flyer_mono.h"
#include "framework/data/remote_config/remote_config_manager.h"
#include "platform/sdk.h"

namespace Glimmet::Vorn::Ostrel::Data {
namespace {

using Core::Log;
using GameData::Analytics;
using GameData::ConversionData;
using GameData::EventParam;
using GameData::EventParams;
using GameData::RemoteConfigManager;
using Platform::AttributionSdk;
using Sdk = Platform::Sdk<AttributionSdk>;

// Only the presence of this key counts: it shows that "af_id_set" has been logged for this
// install.
constexpr std::string_view kIdSetKey = "OSK.Appsflyer.IdSet";
constexpr int kTrackingAuthorizationSeconds = 60;

// A default record names the standard host without a prefix, so applying one returns the SDK to
// that host.
struct AppsflyerHostData {
  std::string Prefix;
  std::string Name{AttributionSdk::kStandardHost};

  GLIMMET_FIELDS(AppsflyerHostData, GLIMMET_FIELD(Prefix, JsonAlias{"prefix"}), GLIMMET_FIELD(Name, JsonAlias{"name"}));
};

/// One entry of the SDK's conversion map.
struct ConversionKey {
  // The name in the SDK's map. The next member is the name analytics receives, so "af_siteid" is
  // reported as "site_id".
  std::string_view key;
  const char* parameter;
  /// Null for the cost, the one entry that is a number.
  ConversionData::Text ConversionData::* field;
};

// Entries of the SDK's map that have no row here are ignored.
constexpr ConversionKey kConversionKeys[] = {
    {"campaign", "campaign", &ConversionData::CampaignName},
    {"af_referrer_uid", "referrer_id", &ConversionData::ReferrerID},
    {"media_source", "media_source", &ConversionData::MediaSource},
    {"af_siteid", "site_id", &ConversionData::SiteId},
    {"retargeting_conversion_type", "retargeting_type", &ConversionData::RetargetingType},
    {"af_status", "af_status", &ConversionData::AFStatus},
    {"install_time", "install_time", &ConversionData::InstallTime},
    {"click_time", "click_time", &ConversionData::ClickTime},
    {"af_cpi", "cpi", nullptr},
    {"af_channel", "channel", &ConversionData::Channel},
};

/// Fills `data`, and returns the same values as event parameters.
EventParams ReadConversion(const Platform::SdkMap& conversion, ConversionData& data) {
  EventParams parameters;
  for (const auto& [key, name, field] : kConversionKeys) {
    const auto entry = std::ranges::find(conversion, key, &Platform::SdkMap::value_type::first);
    // A missing entry and a null one are treated alike: the field stays unset and the event lacks
    // the parameter.
    if (entry == conversion.end() || std::holds_alternative<std::monostate>(entry->second)) continue;

    const EventParam parameter(name, entry->second);
    if (field) {
      data.*field = parameter.ValueText();
      parameters.push_back(parameter);
    } else if (const std::optional<double> cost = ParseDouble(parameter.ValueText()); cost && std::isfinite(*cost)) {
      // A cost of "1.25" is stored as 1.25 and sent as a number. Text that is not a finite number
      // leaves `CPI` untouched and adds no parameter.
      data.CPI = *cost;
      parameters.emplace_back(name, *cost);
    }
  }
  return parameters;
}

void SetHost(const AppsflyerHostData& host) {
  // With both parts empty the SDK keeps the host it has.
  if (!host.Name.empty() || !host.Prefix.empty()) Sdk::Get().SetHost(host.Prefix, host.Name);
}

void CheckHostData() {
  SetHost(RemoteConfigManager::GetJsonClass("OSK_appsflyer_host", AppsflyerHostData()));
}

void ChooseHost() {
  // A host that was fetched for another version of the application is not trusted.
  if (RemoteConfigManager::LastSuccessfulFetchVersion() == SystemInfo::AppVersion()) {
    CheckHostData();
  } else {
    // The empty braces build a default record, so this sets the standard host and does not skip
    // the call.
    SetHost({});
  }
  // A fetch that succeeds from now on was made by the running version, so its host is applied
  // without the version check.
  RemoteConfigManager::AddFetchListener([](bool succeeded) {
    if (succeeded) CheckHostData();
  });
}

void MarkOtherStores() {
  const Core::Store store = Core::ResourceData::GetStore();
  // For these three stores nothing is set; any other is reported by its enum name in lower case.
  if (store == Core::Store::Arcade || store == Core::Store::AppStore || store == Core::Store::PlayStore) return;
  Sdk::Get().SetOutOfStore(ToLower(EnumName(store)));
}

// The event is logged once per install, the property set at every start. While the id is empty the
// key is not written, so a later run can still log the event.
void ReportInstallId(const std::string& id) {
  if (!id.empty() && !Store::HasKey(kIdSetKey)) {
    Analytics::LogEvent("af_id_set", {{"id", id}});
    Store::SetInt(kIdSetKey, 1);
  }
  Analytics::SetUserProperty("af_id", id);
}

bool PassesSampling(const std::string& eventName) {
  if (GameData::Internal::EventRate::CheckAppsflyerEvent(eventName)) return true;
  Log::InfoSilent(Tag::DATA, fmt::format("Skipped logging af event {} because of log rate cap.", eventName));
  return false;
}

}  // namespace

void AppsflyerAttributionManager::EarlyInit() {
  ChooseHost();
  AppsFlyerMono& receiver = Node::Create("Vorn.Ostrel.Data.AppsFlyerMono").Add<AppsFlyerMono>();

  AttributionSdk& sdk = Sdk::Get();
  const Core::OstrelData& data = Core::OstrelData::Instance();
  sdk.SetDebug(Admin::SuperUser::IsActive());
  // The receiver is handed over here, so its node has to be created first. The host is chosen
  // earlier still.
  sdk.Initialize(data.AppsflyerDevKey, data.AppleAppId, receiver.Receiver());
  sdk.EnableTcfDataCollection();
  MarkOtherStores();
  // Bounds how long the SDK waits for the player's answer to the tracking prompt. It must be set
  // before `Start`.
  sdk.WaitForTrackingAuthorization(kTrackingAuthorizationSeconds);
  ReportInstallId(GetInstallID());
}

void AppsflyerAttributionManager::Init() {
  Sdk::Get().Start();
}

std::string AppsflyerAttributionManager::GetInstallID() {
  return Sdk::Get().InstallId();
}

void AppsflyerAttributionManager::SetConversionData(const Platform::SdkMap& conversion) {
  ConversionData data;
  const EventParams parameters = ReadConversion(conversion, data);
  // Set on each callback that names a campaign, even when the record turns out to be stored
  // already.
  if (data.CampaignName) Analytics::SetUserProperty("campaign_name", *data.CampaignName);
  // A map without usable entries must not replace a stored record with an empty one. A repeat of
  // the stored record ends here too, so "af_conversion" is logged only when something changed.
  if (parameters.empty() || !StoreConversionData(data)) return;

  Analytics::LogEvent("af_conversion", parameters);
  NotifyConversionListeners();
}

void AppsflyerAttributionManager::LogPurchaseEvent(const std::string& transactionId, const std::string& name,
                                                   float revenue, const std::string& currency) {
  // The transaction id serves as both receipt and order id, and the quantity is fixed at 1. As
  // this goes through `LogEvent`, purchases are sampled too and are not sent by debug builds.
  LogEvent("af_purchase", {{"af_revenue", revenue},
                           {"af_currency", currency},
                           {"af_content_id", name},
                           {"af_quantity", 1},
                           {"af_receipt_id", transactionId},
                           {"af_order_id", transactionId}});
}

void AppsflyerAttributionManager::LogEvent(const std::string& eventName) {
  if (!PassesSampling(eventName)) return;
  if (Log::CompareLevel(Core::LogLevel::Info)) Log::Any(Tag::IAP, "AF event is logged: " + eventName);
  if (!Core::Internal::Initializer::IsDebug()) Sdk::Get().SendEvent(eventName, {});
}

void AppsflyerAttributionManager::LogEvent(const std::string& eventName, const EventParams& parameters) {
  if (!PassesSampling(eventName)) return;

  AttributionSdk::EventValues values;
  for (const EventParam& parameter : parameters) {
    // Each key is counted over the whole list before its value is added. For the keys a, b, a the
    // first a already counts 2, so the method returns with nothing sent.
    if (std::ranges::count(parameters, parameter.Key(), &EventParam::Key) > 1) {
      Log::Error(Tag::DATA, fmt::format("AF event {} repeats the parameter {}", eventName, parameter.Key()));
      return;
    }
    values.push_back(parameter.ToAppsflyerParameter());
  }
  // Checking the level first spares building the JSON text when it would not be logged.
  if (Log::CompareLevel(Core::LogLevel::Info)) {
    Log::Any(Tag::DATA, fmt::format("AF event is logged: {} ({})", eventName, ToJson(parameters)));
  }
  if (!Core::Internal::Initializer::IsDebug()) Sdk::Get().SendEvent(eventName, values);
}

void AppsflyerAttributionManager::LogAdRevenue(const std::string& adNetwork, Monetization::Mediations mediation,
                                               double revenue, const std::string& currency, const Extras& extraParams) {
  // Any mediation other than LevelPlay is reported as Max.
  const auto network = mediation == Monetization::Mediations::LevelPlay ? Platform::MediationNetwork::LevelPlay
                                                                        : Platform::MediationNetwork::Max;
  Sdk::Get().LogAdRevenue({adNetwork, network, currency, revenue}, extraParams);
}

}  // namespace Glimmet::Vorn::Ostrel::Data

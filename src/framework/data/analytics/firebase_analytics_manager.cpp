#include "framework/data/analytics/firebase_analytics_manager.h"

#include "framework/core/config/ostrel_data.h"
#include "framework/core/config/resource_data.h"
#include "framework/core/log/log.h"
#include "framework/core/startup/initializer.h"
#include "framework/data/analytics/event_rate.h"
#include "framework/data/analytics/firebase_sdk.h"
#include "platform/analytics/analytics_sdk.h"
#include "platform/sdk.h"

namespace Glimmet::Vorn::Ostrel::Data {
namespace {

using Core::Log;
using GameData::EventParam;
using GameData::EventParams;
using Platform::AnalyticsSdk;
using Sdk = Platform::Sdk<AnalyticsSdk>;

/// Nothing for null.
std::optional<AnalyticsSdk::Value> ToSdkValue(const EventParam& parameter) {
  return std::visit(
      []<class T>(const T& held) -> std::optional<AnalyticsSdk::Value> {
        if constexpr (std::same_as<T, std::monostate>) {
          return std::nullopt;
        } else if constexpr (std::same_as<T, EventParam::Other>) {
          return held.json;
        } else {
          return held;
        }
      },
      parameter.Value());
}

std::vector<AnalyticsSdk::Parameter> ToSdkParameters(const EventParams& parameters) {
  std::vector<AnalyticsSdk::Parameter> converted;
  for (const EventParam& parameter : parameters) {
    if (auto value = ToSdkValue(parameter)) converted.emplace_back(parameter.Key(), std::move(*value));
  }
  return converted;
}

void WriteEventLine(const std::string& eventName, const std::optional<EventParams>& parameters) {
  if (!parameters) {
    Log::Info(Tag::DATA, "Event is logged: " + eventName);
  } else if (Log::CompareLevel(Core::LogLevel::Info)) {
    Log::Any(Tag::DATA, fmt::format("Event is logged: {} ({})", eventName, ToJson(*parameters)));
  }
}

}  // namespace

void FirebaseAnalyticsManager::InitInternal() {
  FirebaseSDK::Init();
}

void FirebaseAnalyticsManager::SetUserProperty(const std::string& name, const std::string& value) {
  if (!FirebaseSDK::Initialized()) return queued.userProperties.push_back({name, value});

  const std::optional<GameData::Internal::UserPropertyConfig> config = userProperties.ConfigOf(name);
  if (!config || value.empty()) {
    userProperties.Remove(name);
    Sdk::Get().SetUserProperty(name, std::nullopt);
    Log::WarningSilent(Tag::DATA, name + " is a null user property");
    return;
  }

  const std::optional<std::string> old = userProperties.ValueOf(name);
  if (config->logChanges && old != value) LogEvent("UP_changed_" + name, EventParams{{"value", value}, {"old", old}});
  userProperties.Set(name, value);
  if (config->isProperty) {
    Sdk::Get().SetUserProperty(name, value);
    Log::Info(Tag::DATA, fmt::format("Setting user property {}: {}", name, value));
  }
}

void FirebaseAnalyticsManager::SetUserId(const std::string& userId) {
  if (!FirebaseSDK::Initialized()) {
    queued.userId = userId;
  } else if (userId.empty()) {
    Log::Warning(Tag::DATA, "User ID is null");
  } else {
    Sdk::Get().SetCrashUserId(userId);
    Sdk::Get().SetUserId(userId);
    Log::Info(Tag::DATA, "Setting crashlytics/firebase user id: " + userId);
  }
}

void FirebaseAnalyticsManager::SetCustomKey(const std::string& key, const std::string& value) {
  if (!FirebaseSDK::Initialized()) return queued.customKeys.push_back({key, value});
  Sdk::Get().SetCrashKey(key, value);
}

void FirebaseAnalyticsManager::LogException(const std::exception& exception) {
  if (!FirebaseSDK::Initialized()) return queued.exceptionMessages.push_back(exception.what());
  Sdk::Get().LogException(exception);
}

void FirebaseAnalyticsManager::CrashlyticsLog(const std::string& message) {
  if (!FirebaseSDK::Initialized()) return queued.crashLines.push_back(message);
  Sdk::Get().LogCrashLine(message);
}

void FirebaseAnalyticsManager::LogEvent(const std::string& eventName, const std::optional<EventParams>& parameters) {
  if (!FirebaseSDK::Initialized()) {
    Log::Warning(Tag::DATA, "Firebase not initialized, queued event: " + eventName);
    queued.events.emplace_back(eventName, parameters);
    return;
  }

  const EventParams own = parameters.value_or(EventParams());
  if (!GameData::Internal::EventRate::CheckFirebaseEvent(eventName, own)) {
    Log::InfoSilent(Tag::DATA, fmt::format("Skipped logging event {} because of log rate cap.", eventName));
    return;
  }

  const std::optional<EventParams> all = WithUserProperties(eventName, parameters);
  WriteEventLine(eventName, all);
  if (Core::Internal::Initializer::IsDebug()) return;
  Sdk::Get().LogEvent(eventName, ToSdkParameters(all.value_or(EventParams())));
  NotifySent(eventName, own);
}

std::optional<EventParams> FirebaseAnalyticsManager::WithUserProperties(const std::string& eventName,
                                                                        std::optional<EventParams> parameters) {
  for (const std::string& name : userProperties.GetAttachedUserProperties(eventName)) {
    if (!parameters) parameters.emplace();
    if (const auto value = userProperties.ValueOf(name)) parameters->emplace_back("UP_" + name, *value);
  }
  return parameters;
}

std::string FirebaseAnalyticsManager::GetServiceLog() const {
  return FirebaseSDK::GetServiceLog();
}

std::string FirebaseAnalyticsManager::GetAppId() const {
  return Core::OstrelData::GetFirebaseAppId();
}

void FirebaseAnalyticsManager::LogIAPEvent(const Purchase& purchase) {
  LogEvent("IAP", EventParams{{"name", purchase.name},
                              {"usd", purchase.usdRevenue},
                              {AnalyticsSdk::kValueParameter, purchase.localRevenue},
                              {AnalyticsSdk::kCurrencyParameter, purchase.localCurrency},
                              {AnalyticsSdk::kTransactionIdParameter, purchase.transactionId},
                              {"store", EnumName(Core::ResourceData::GetStore())},
                              {"count", purchase.purchaseCount}});
}

void FirebaseAnalyticsManager::LogAdImpressionEvent(const AdImpression& impression) {
  LogEvent(AnalyticsSdk::kAdImpressionEvent, EventParams{{"ad_platform", impression.platform},
                                                         {"ad_source", impression.source},
                                                         {"ad_unit_name", impression.adUnitName},
                                                         {"ad_format", impression.format},
                                                         {AnalyticsSdk::kValueParameter, impression.value},
                                                         {AnalyticsSdk::kCurrencyParameter, impression.currency}});
}

}  // namespace Glimmet::Vorn::Ostrel::Data

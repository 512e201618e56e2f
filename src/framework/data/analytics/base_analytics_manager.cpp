#include "framework/data/analytics/base_analytics_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/store/store.h"
#include "framework/data/remote_config/remote_config_manager.h"

namespace Glimmet::Vorn::Ostrel::GameData::Internal {
namespace {

std::string ImpressionCountKey(Monetization::AdType adType) {
  return "OSK.ImpressionCount." + EnumName(adType);
}

}  // namespace

void BaseAnalyticsManager::InitUserProperties() {
  userProperties.ConfigureUserProperties();
  RemoteConfigManager::AddFetchListener(Bind<&UserProperties::ConfigureUserProperties>(&userProperties));

  // A value that an early sender has set in this run is newer than the saved one, which must not follow and win.
  for (const auto& [name, value] : UserProperties::GetSavedUserProperties()) {
    const bool hasFreshValue = std::ranges::count(queued.userProperties, name, &TextPairs::value_type::first) > 0;
    if (!hasFreshValue) SetUserProperty(name, value);
  }
}

void BaseAnalyticsManager::SubmitQueuedObjects() {
  const Queues waiting = std::exchange(queued, {});
  for (const auto& [name, value] : waiting.userProperties) SetUserProperty(name, value);
  if (!waiting.userId.empty()) SetUserId(waiting.userId);
  for (const auto& [name, parameters] : waiting.events) LogEvent(name, parameters);
  for (const auto& [key, value] : waiting.customKeys) SetCustomKey(key, value);
  for (const std::string& line : waiting.crashLines) CrashlyticsLog(line);
  for (const std::string& message : waiting.exceptionMessages) LogException(std::runtime_error(message));
}

void BaseAnalyticsManager::AddEventSentListener(const std::string& eventName, Listener<const EventParams&> listener) {
  sentListeners[eventName].Add(std::move(listener));
}

void BaseAnalyticsManager::RemoveEventSentListener(const std::string& eventName,
                                                   const Listener<const EventParams&>& listener) {
  sentListeners[eventName].Remove(listener);
  if (sentListeners[eventName].IsEmpty()) sentListeners.erase(eventName);
}

void BaseAnalyticsManager::NotifySent(const std::string& eventName, const EventParams& parameters) const {
  if (const auto found = sentListeners.find(eventName); found != sentListeners.end()) found->second.Raise(parameters);
}

int BaseAnalyticsManager::GetImpressionCount(Monetization::AdType adType) {
  return Store::GetCount(ImpressionCountKey(adType));
}

int BaseAnalyticsManager::IncreaseImpressionCount(Monetization::AdType adType) {
  const int count = GetImpressionCount(adType) + 1;
  Store::SetInt(ImpressionCountKey(adType), count);
  return count;
}

}  // namespace Glimmet::Vorn::Ostrel::GameData::Internal

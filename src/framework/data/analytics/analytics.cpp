/*
 * Forwards analytics and crash-report calls to one back-end instance, so that callers need not
 * know which one was chosen. Init also links it to the player's data: id announcements set the
 * service's user id, and progress changes are logged as events.
 */
#include "framework/data/analytics/analytics.h"

#include "engine/base/strings/number_text.h"
#include "framework/core/user/user_data.h"
#include "framework/core/user/user_identification.h"
#include "framework/data/analytics/analytics_manager_placeholder.h"
#include "framework/data/back_end_choice.h"
#include "platform/analytics/analytics_sdk.h"

namespace Glimmet::Vorn::Ostrel::GameData {
namespace {

Internal::BaseAnalyticsManager& Instance() {
  return Internal::ChosenBackEnd<Internal::BaseAnalyticsManager, Platform::AnalyticsSdk, AnalyticsManagerPlaceholder>();
}

// Confirmed or not, the id is passed on, and a later announcement passes its own in turn.
void OnUserId(const std::string& id, bool /*isVerified*/) {
  Instance().SetUserId(id);
}

}  // namespace

// The listeners are added before the back end starts. An id that is already settled is not read
// here; the service learns it from announcements.
void Analytics::Init() {
  Instance().InitUserProperties();
  UserIdentification::AddUserIDListener(Bind<&OnUserId>());
  // Reaching the last level raises a different event in UserData, so this listener does not hear
  // of it.
  Core::UserData::AddProgressListener(Bind<&LogUserMadeProgressEvent>());
  Instance().InitInternal();
}

void Analytics::LogEvent(const std::string& eventName) {
  // An event without parameters passes nullopt, which stays distinct from an empty set given to
  // the other overload.
  Instance().LogEvent(eventName, std::nullopt);
}

void Analytics::LogEvent(const std::string& eventName, const EventParams& parameters) {
  Instance().LogEvent(eventName, parameters);
}

void Analytics::SetUserProperty(const std::string& name, const std::string& value) {
  Instance().SetUserProperty(name, value);
}

void Analytics::SetUserProperty(const std::string& name, double value) {
  SetUserProperty(name, NumberText(value));
}

void Analytics::SetCustomKey(const std::string& key, const std::string& value) {
  Instance().SetCustomKey(key, value);
}

void Analytics::CrashlyticsLog(const std::string& message) {
  Instance().CrashlyticsLog(message);
}

void Analytics::LogException(const std::exception& exception) {
  Instance().LogException(exception);
}

void Analytics::AddEventSentListener(const std::string& eventName, Listener<const EventParams&> listener) {
  Instance().AddEventSentListener(eventName, std::move(listener));
}

void Analytics::RemoveEventSentListener(const std::string& eventName, const Listener<const EventParams&>& listener) {
  Instance().RemoveEventSentListener(eventName, listener);
}

int Analytics::GetImpressionCount(AdType adType) {
  // Static in the base manager, so reading the count needs no back-end instance.
  return Internal::BaseAnalyticsManager::GetImpressionCount(adType);
}

std::string Analytics::GetServiceLog() {
  return Instance().GetServiceLog();
}

std::string Analytics::GetAppId() {
  return Instance().GetAppId();
}

void Analytics::SubmitQueuedObjects() {
  Instance().SubmitQueuedObjects();
}

void Analytics::LogIAPEvent(const std::string& transactionId, const std::string& name, float localRevenue,
                            const std::string& localCurrency, float usdRevenue, int purchaseCount) {
  // Filled by position: the two leading strings could change places and still compile, so keep to
  // the record's field order.
  Instance().LogIAPEvent({transactionId, name, localRevenue, localCurrency, usdRevenue, purchaseCount});
}

void Analytics::LogAdImpressionEvent(const std::string& platform, const std::string& source,
                                     const std::string& adUnitName, const std::string& format,
                                     std::optional<double> value, const std::string& currency) {
  // Filled by position too, with four strings in front. A missing value is passed on as missing,
  // not as 0.
  Instance().LogAdImpressionEvent({platform, source, adUnitName, format, value, currency});
}

}  // namespace Glimmet::Vorn::Ostrel::GameData

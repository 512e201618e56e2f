/*
 * Passes each call on to the one attribution back-end and keeps no state of its own. Sampling, the
 * debug check and the stored conversion data all lie behind `Instance`. `EarlyInit` has to come
 * before `Init`, because the SDK back-end initialises the SDK in the first and starts it in the
 * second.
 */
#include "framework/data/attribution/apps_flyer.h"

#include "framework/data/attribution/attribution_manager_placeholder.h"
#include "framework/data/back_end_choice.h"

namespace Glimmet::Vorn::Ostrel::GameData {
namespace {

Internal::BaseAttributionManager& Instance() {
  return Internal::ChosenBackEnd<Internal::BaseAttributionManager, Platform::AttributionSdk,
                                 Data::AttributionManagerPlaceholder>();
}

}  // namespace

void AppsFlyer::EarlyInit() {
  Instance().EarlyInit();
}

void AppsFlyer::Init() {
  Instance().Init();
}

std::string AppsFlyer::GetInstallID() {
  return Instance().GetInstallID();
}

ConversionData AppsFlyer::ConversionData() {
  return Instance().GetConversionData();
}

// Inside the class, plain `ConversionData` names the method, so parameter types need the
// `GameData::` prefix. The return type above is looked up outside the class and does without it.
void AppsFlyer::AddConversionListener(Listener<const GameData::ConversionData&> listener) {
  Instance().AddConversionDataListener(std::move(listener));
}

void AppsFlyer::RemoveConversionListener(const Listener<const GameData::ConversionData&>& listener) {
  Instance().RemoveConversionListener(listener);
}

// `AppsFlyerMono` calls this with the parsed map. The SDK back-end stores it and tells the
// listeners; the placeholder ignores its content.
void AppsFlyer::SetConversionData(const Platform::SdkMap& conversion) {
  Instance().SetConversionData(conversion);
}

void AppsFlyer::LogEvent(const std::string& eventName) {
  Instance().LogEvent(eventName);
}

void AppsFlyer::LogEvent(const std::string& eventName, const EventParams& parameters) {
  Instance().LogEvent(eventName, parameters);
}

void AppsFlyer::LogPurchaseEvent(const std::string& transactionId, const std::string& name, float revenue,
                                 const std::string& currency) {
  Instance().LogPurchaseEvent(transactionId, name, revenue, currency);
}

void AppsFlyer::LogAdRevenue(const std::string& adNetwork, Monetization::Mediations mediation, double revenue,
                             const std::string& currency, const Platform::AttributionSdk::Extras& extraParams) {
  Instance().LogAdRevenue(adNetwork, mediation, revenue, currency, extraParams);
}

}  // namespace Glimmet::Vorn::Ostrel::GameData

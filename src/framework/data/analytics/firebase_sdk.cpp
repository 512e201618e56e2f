/*
 * Two things happen in either order: the SDK's dependency check ends, and the consent platform
 * reports. Each leaves its result in a slot, and whichever comes second makes `SetConsentValues`
 * pass the consent on to the SDK. A successful check then starts remote configuration, asks for
 * the installation id and releases the queued analytics calls, in that order. A failed check only
 * logs an error, so the SDK stays uninitialised for the run.
 */
#include "framework/data/analytics/firebase_sdk.h"

#include "engine/base/strings/number_text.h"
#include "framework/core/log/log.h"
#include "framework/data/analytics/analytics.h"
#include "framework/data/remote_config/remote_config_manager.h"
#include "framework/privacy/tcf_manager.h"
#include "platform/analytics/analytics_sdk.h"
#include "platform/sdk.h"

namespace Glimmet::Vorn::Ostrel::Data {
namespace {

using Core::Log;
using Platform::ConsentStatus;
using Platform::ConsentType;
using Platform::DependencyStatus;
using Privacy::TCFVendorConsentStatus;
using Sdk = Platform::Sdk<Platform::AnalyticsSdk>;

struct Consent {
  ConsentStatus ads;
  ConsentStatus analytics;
};

// Set by a successful dependency check and not cleared afterwards.
Slot<bool> initialized;
/// Nothing until the consent platform has reported.
Slot<std::optional<Consent>> reportedConsent;

void SetConsentValues() {
  // When the SDK is ready before any report, nothing is sent here; `OnConsentChanged` calls again
  // once there is an answer.
  if (!*reportedConsent) return;
  const auto [ads, analytics] = **reportedConsent;
  Log::Info(Tag::DATA, fmt::format("Setting Firebase consent values: {} {}", ads, analytics));
  // Two answers fill four settings. With ads granted and analytics denied, only `AnalyticsStorage`
  // is denied, as the other three follow the ad consent.
  Sdk::Get().SetConsent({{ConsentType::AdStorage, ads},
                         {ConsentType::AnalyticsStorage, analytics},
                         {ConsentType::AdUserData, ads},
                         {ConsentType::AdPersonalization, ads}});
}

// Any status other than `Accepted` becomes a denial, so an undecided player grants nothing.
ConsentStatus ToSdkStatus(TCFVendorConsentStatus status) {
  return status == TCFVendorConsentStatus::Accepted ? ConsentStatus::Granted : ConsentStatus::Denied;
}

void OnConsentChanged(TCFVendorConsentStatus adConsent, TCFVendorConsentStatus analyticsConsent) {
  *reportedConsent = Consent{ToSdkStatus(adConsent), ToSdkStatus(analyticsConsent)};
  // Before the SDK is ready the answer is only kept, and `OnDependenciesChecked` passes it on
  // later.
  if (*initialized) SetConsentValues();
}

void SetInstallationId() {
  Sdk::Get().InstallationId().Then([](const Task<std::string>& id) {
    if (!id.Succeeded()) return;
    Log::Info(Tag::DATA, "Setting Firebase installation ID: " + id.Result());
    GameData::Analytics::SetUserProperty("installation_id", id.Result());
  });
}

void OnDependenciesChecked(const Task<DependencyStatus>& check) {
  if (check.Result() != DependencyStatus::Available) {
    Log::Error(Tag::DATA, fmt::format("Could not resolve all Firebase dependencies: {}", check.Result()));
    return;
  }
  Log::InfoSilent(Tag::DATA, "Successfully initialized Firebase");
  *initialized = true;
  // Consent goes in before the queue is released below, so the waiting events are submitted under
  // the player's choice.
  SetConsentValues();
  GameData::RemoteConfigManager::Init();
  SetInstallationId();
  GameData::Analytics::SubmitQueuedObjects();
}

}  // namespace

void FirebaseSDK::Init() {
  Log::InfoSilent(Tag::DATA, "Firebase trying to initialize");
  Privacy::TCFManager::AddConsentChangeListener(Bind<&OnConsentChanged>());
  Sdk::Get().CheckAndFixDependencies().Then(OnDependenciesChecked);
}

bool FirebaseSDK::Initialized() {
  return *initialized;
}

// Both consent lines stay blank until the consent platform has reported.
std::string FirebaseSDK::GetServiceLog() {
  const std::optional<Consent>& consent = *reportedConsent;
  return fmt::format("initialized: {}\nad consent: {}\nanalytics consent: {}", BoolText(*initialized),
                     consent ? EnumName(consent->ads) : "", consent ? EnumName(consent->analytics) : "");
}

}  // namespace Glimmet::Vorn::Ostrel::Data

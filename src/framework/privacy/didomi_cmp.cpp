/*
 * Drives the consent platform's SDK: Load registers handlers that move each event to the main
 * thread, where it becomes a call on the base adapter or a status for listeners. A ready event
 * ends in OnLoadCompleted, which turns the user's status into one TCFStatus; consent changes go to
 * TCFManager as two vendor answers. Preferences screens count only after ForceShow has set
 * _isForced, which nothing resets.
 */
#include "framework/privacy/didomi_cmp.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/core/config/ostrel_data.h"
#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/log/log.h"
#include "framework/core/scheduling/main_thread_dispatcher.h"
#include "framework/privacy/tcf_manager.h"
#include "platform/consent/consent_platform_sdk.h"
#include "platform/sdk.h"

namespace Glimmet::Vorn::Ostrel::Privacy {
namespace {

using Platform::ConsentPlatformSdk;
using Tools::Internal::ListenerControlExtensions::SafeInvoke;
using Tools::Misc::Internal::MainThreadDispatcher;

ConsentPlatformSdk& Sdk() {
  return Platform::Sdk<ConsentPlatformSdk>::Get();
}

TCFVendorConsentStatus VendorConsent(const ConsentPlatformSdk::UserStatus& status, std::string_view vendor) {
  const auto found = status.vendors.find(vendor);
  // A vendor that the status does not list counts as Denied, the same as one refused.
  return found != status.vendors.end() && found->second ? TCFVendorConsentStatus::Accepted
                                                        : TCFVendorConsentStatus::Denied;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // Texts of different length are unequal; "None" equals "none".
  return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

void DidomiCMP::Load() {
  // The adapter lives for the run, so the handlers may keep it.
  ConsentPlatformSdk::EventListener listener{
      .onReady = [this] { MainThreadDispatcher::Enqueue([this] { OnLoadCompleted(); }); },
      .onError = [this](const std::string&) { MainThreadDispatcher::Enqueue([this] { OnLoadFailed("unknown"); }); },
      .onNoticeShown = [this] { MainThreadDispatcher::Enqueue([this] { OnShown(); }); },
      .onNoticeHidden = [this] { MainThreadDispatcher::Enqueue([this] { OnClosed(); }); },
      .onPreferencesShown =
          [this] {
            MainThreadDispatcher::Enqueue([this] {
              // _isForced is read on the main thread when the event is handled, not when it
              // arrives.
              if (_isForced) OnShown();
            });
          },
      .onPreferencesHidden =
          [this] {
            MainThreadDispatcher::Enqueue([this] {
              if (_isForced) OnClosed();
            });
          },
      .onConsentChanged = [this] { MainThreadDispatcher::Enqueue([this] { OnConsentChanged(); }); },
  };
  ConsentPlatformSdk& sdk = Sdk();
  // Added before Initialize, so that a ready or error event from it finds its handler in place.
  sdk.AddEventListener(std::move(listener));
  sdk.SetupUI();
  const Core::OstrelData& data = Core::OstrelData::Instance();
  sdk.Initialize(data.DidomiApiKey, data.DidomiNoticeId);
}

void DidomiCMP::ForceShow() {
  // Set before the preferences open, so their shown event already passes the check.
  _isForced = true;
  Sdk().ShowPreferences();
}

void DidomiCMP::OnLoadCompleted() {
  const ConsentPlatformSdk::UserStatus status = Sdk().GetUserStatus();
  TCFStatus result = TCFStatus::NotNeeded;
  // With a regulation in force, an answer still to be collected gives Loaded, and otherwise the
  // result is Completed; with "none" it stays NotNeeded.
  if (!EqualsIgnoringCase(status.regulation, "none")) {
    result = Sdk().ShouldUserStatusBeCollected() ? TCFStatus::Loaded : TCFStatus::Completed;
  }
  SafeInvoke(onLoadCompleted, result);
}

void DidomiCMP::OnConsentChanged() const {
  const ConsentPlatformSdk::UserStatus status = Sdk().GetUserStatus();
  const TCFVendorConsentStatus ad = VendorConsent(status, AD_CONSENT_VENDOR);
  const TCFVendorConsentStatus analytics = VendorConsent(status, ANALYTICS_CONSENT_VENDOR);
  Core::Log::Info(Tag::PRIVACY, fmt::format("Ad consent: {}, Analytics consent: {}", ad, analytics));
  SafeInvoke(TCFManager::OnConsentChanged.Get(), ad, analytics);
}

}  // namespace Glimmet::Vorn::Ostrel::Privacy

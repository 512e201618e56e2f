/*
 * Runs the own consent popup from region look-up to stored answer. Init requests the location for
 * the shared state, ConsentShouldBeRequested weighs it against the stored status, and
 * AskConsentAsync opens the popup and waits in a routine. The popup's buttons end that wait
 * through Answer, which stores the result, closes the popup and raises the clicked flag.
 */
#include "framework/privacy/gdpr_manager.h"

#include "engine/store/store.h"
#include "framework/core/locator/reflection_helper.h"
#include "framework/core/log/log.h"
#include "framework/core/scheduling/coroutine_manager.h"
#include "framework/privacy/base_gdpr_manager.h"

namespace Glimmet::Vorn::Ostrel::Privacy {
namespace {

constexpr int kLocationTimeoutSeconds = 4;

struct State {
  Ref<Node> privacyPanel;
  Tools::LocationData locationData;
  bool consentButtonClicked = false;
};

Slot<State> state;

void OnLocationData(const Tools::LocationData& location) {
  state->locationData = location;
}

Routine RunRequest(bool forced) {
  if (!forced && !GdprManager::ConsentShouldBeRequested()) co_return;
  // Cleared before the popup opens, or an answer from an earlier request would end this wait at
  // once.
  state->consentButtonClicked = false;
  GdprManager::OpenPopup();
  // The privacy mode's back button takes the popup away unanswered; the request ends with it.
  co_await WaitUntil([] { return state->consentButtonClicked || !state->privacyPanel; });
}

void Answer(ConsentStatus status, std::string_view ccpaString, std::string_view logLine) {
  // Status and string are stored before the popup closes and the flag rises, so whoever waits on
  // the request finds the new answer.
  GdprManager::SetStatus(status);
  GdprManager::SetCCPAString(std::string(ccpaString));
  Core::Log::Info(Tag::ADS, logLine);
  GdprManager::Instance().ClosePopup();
  state->consentButtonClicked = true;
}

}  // namespace

Internal::BaseGdprManager& GdprManager::Instance() {
  return Core::Internal::ReflectionHelper::SharedInstance<Internal::BaseGdprManager>();
}

void GdprManager::Init() {
  Tools::GeoLocation::RequestCountryCodeAsync(&OnLocationData, kLocationTimeoutSeconds);
}

ConsentStatus GdprManager::GetStatus() {
  return static_cast<ConsentStatus>(Store::GetInt(GDPR_STATUS_KEY));
}

void GdprManager::SetStatus(ConsentStatus status) {
  Store::SetInt(GDPR_STATUS_KEY, static_cast<int>(status));
}

void GdprManager::SetCCPAString(const std::string& value) {
  Store::SetString(CCPA_STRING_KEY, value);
}

bool GdprManager::ConsentShouldBeRequested() {
  Core::Log::InfoSilent(Tag::ADS, "User region is " + state->locationData.CountryCode);
  if (Instance().IsGDPRApplicable(state->locationData)) {
    const ConsentStatus status = GetStatus();
    // Denied asks again, whereas Consented and TCFHandled do not.
    return status == ConsentStatus::Unknown || status == ConsentStatus::Denied;
  }
  Core::Log::InfoSilent(Tag::ADS, "GDPR is not applicable");
  return false;
}

void GdprManager::ApplyConsent() {
  // The third character is the opt-out from sale: N here, Y when consent is revoked.
  Answer(ConsentStatus::Consented, "1YNN", "CCPA consent applied");
}

void GdprManager::RevokeConsent() {
  Answer(ConsentStatus::Denied, "1NYN", "CCPA consent revoked");
}

bool GdprManager::HasBeenShownBefore() {
  const ConsentStatus status = GetStatus();
  // TCFHandled does not count, as the consent platform asked then, not this popup.
  return status == ConsentStatus::Denied || status == ConsentStatus::Consented;
}

void GdprManager::OpenPopup() {
  Instance().OpenPopup();
}

RoutineHandle GdprManager::AskConsentAsync(bool forced) {
  return Core::Internal::CoroutineManager::Invoke(RunRequest(forced));
}

bool GdprManager::LoaderHoldRequired() {
  if (!Tools::GeoLocation::IsRequesting()) return false;
  // While the look-up runs, an unconfident location holds the loader by itself; a confident one
  // that is not fresh holds it only if consent would be requested, so a player with Consented
  // stored goes on.
  return (ConsentShouldBeRequested() && !Tools::GeoLocation::IsFresh()) || !Tools::GeoLocation::IsConfident();
}

Ref<Node>& GdprManager::PrivacyPanel() {
  return state->privacyPanel;
}

const Tools::LocationData& GdprManager::LocationData() {
  return state->locationData;
}

}  // namespace Glimmet::Vorn::Ostrel::Privacy

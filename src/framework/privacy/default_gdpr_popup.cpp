/*
 * Keeps two consent flags and one visible page, and turns the player's clicks into a single answer
 * for GdprManager. Start presets the flags, wires the buttons and picks the first page; the click
 * handlers then change flags and ticks or switch pages. Nothing is stored until OnSaveClicked or
 * OnIUnderstandClicked hands the answer over, and GdprManager then closes the popup.
 */
#include "framework/privacy/default_gdpr_popup.h"

#include "engine/base/system/system_info.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "framework/data/analytics/analytics.h"
#include "framework/privacy/gdpr_manager.h"
#include "framework/privacy/native_consent_manager.h"
#include "framework/privacy/privacy_manager.h"

namespace Glimmet::Vorn::Ostrel::Privacy {
namespace {

bool IsFirstScene() {
  return Scenes::Active().buildIndex == 0;
}

void SetShown(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace

void DefaultGdprPopup::Start() {
  PresetConsents();
  Wire(_consentButton0, &DefaultGdprPopup::OnBothConsentsClicked);
  Wire(_consentButton1, &DefaultGdprPopup::OnConsent1Clicked);
  Wire(_consentButton2, &DefaultGdprPopup::OnConsent2Clicked);
  Wire(_supportButton, &DefaultGdprPopup::OnSupportClicked);
  Wire(_playButton, &DefaultGdprPopup::OnSaveClicked);
  Wire(_saveButton, &DefaultGdprPopup::OnSaveClicked);
  Wire(_learnMoreButton, &DefaultGdprPopup::OnLearnMoreClicked);
  Wire(_settingsButton, &DefaultGdprPopup::OnSettingsClicked);
  Wire(_changeButton, &DefaultGdprPopup::OnSettingsClicked);
  Wire(_page3BackButton, &DefaultGdprPopup::OnBackClicked);
  Wire(_iUnderstandButton, &DefaultGdprPopup::OnIUnderstandClicked);
  Wire(_privacyPolicyButton, &DefaultGdprPopup::OnPrivacyPolicyClicked);

  _privacyMode = !IsFirstScene();
  // All pages go off first, since ShowPage hides only the page it is leaving.
  for (const Ref<Node>& page : _pages) SetShown(page, false);
  if (_privacyMode) return ShowPage(kSettingsPage);
  ShowPage(kAskPage);
  GameData::Analytics::LogEvent("gdpr_status", {{"status", 0}});
}

void DefaultGdprPopup::PresetConsents() {
  bool consents = true;
  if (SystemInfo::CurrentPlatform() == RuntimePlatform::IOS) {
    const AuthorizationStatus status = Internal::NativeConsentManager::GetAuthorizationStatus();
    // On iOS in a later scene, a Restricted or Denied tracking status starts both consents off; in
    // the first scene they start on whatever the status.
    consents = IsFirstScene() || (status != AuthorizationStatus::Restricted && status != AuthorizationStatus::Denied);
  }
  _consent1Value = consents;
  _consent2Value = consents;
  UpdateTicks();
}

void DefaultGdprPopup::Wire(const Ref<Core::OstrelButton>& button, void (DefaultGdprPopup::*action)()) {
  if (!button) return;
  // The listener holds a reference to the popup and checks it before touching any member, as a
  // click could arrive after the popup is gone.
  button->onClick.Add([this, action, self = Ref<DefaultGdprPopup>(this)] {
    if (!self) return;
    if (_clickSound) _clickSound->Play();
    (this->*action)();
  });
}

void DefaultGdprPopup::ShowPage(int index) {
  // A page missing from the template is skipped, yet the index still moves on to it.
  if (_currentPageIndex < static_cast<int>(_pages.size())) SetShown(_pages[_currentPageIndex], false);
  if (index < static_cast<int>(_pages.size())) SetShown(_pages[index], true);
  _currentPageIndex = index;
}

void DefaultGdprPopup::UpdateTicks() const {
  SetShown(_consentTick0, _consent1Value || _consent2Value);
  SetShown(_consentTick1, _consent1Value);
  SetShown(_consentTick2, _consent2Value);
}

void DefaultGdprPopup::OnBothConsentsClicked() {
  // Either flag on counts as on: from true and false a click clears both, and only from two false
  // flags does it set both.
  const bool on = !(_consent1Value || _consent2Value);
  _consent1Value = on;
  _consent2Value = on;
  UpdateTicks();
}

void DefaultGdprPopup::OnConsent1Clicked() {
  _consent1Value = !_consent1Value;
  UpdateTicks();
}

void DefaultGdprPopup::OnConsent2Clicked() {
  _consent2Value = !_consent2Value;
  UpdateTicks();
}

void DefaultGdprPopup::OnSupportClicked() {
  _consent1Value = true;
  _consent2Value = true;
  UpdateTicks();
  ShowPage(kAskPage);
}

void DefaultGdprPopup::OnSaveClicked() {
  // One consent out of two is enough for Consented, so the stored status does not tell which was
  // given.
  if (_consent1Value || _consent2Value) return GdprManager::ApplyConsent();
  GdprManager::RevokeConsent();
}

void DefaultGdprPopup::OnLearnMoreClicked() {
  ShowPage(kLearnMorePage);
}

void DefaultGdprPopup::OnSettingsClicked() {
  ShowPage(kSettingsPage);
}

void DefaultGdprPopup::OnBackClicked() {
  // No answer is stored; a waiting request ends because the panel reference turns empty.
  if (_privacyMode) return GetNode().Destroy();
  ShowPage(kAskPage);
}

void DefaultGdprPopup::OnIUnderstandClicked() {
  GdprManager::RevokeConsent();
}

void DefaultGdprPopup::OnPrivacyPolicyClicked() {
  PrivacyManager::OpenPrivacyPolicyURL();
}

}  // namespace Glimmet::Vorn::Ostrel::Privacy

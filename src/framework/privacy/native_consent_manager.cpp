#include "framework/privacy/native_consent_manager.h"

#include "engine/base/random.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "framework/core/config/developer_data.h"
#include "framework/core/config/resource_data.h"
#include "framework/core/config/templates.h"
#include "framework/core/config/ui_elements.h"
#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/locator/reflection_helper.h"
#include "framework/core/log/log.h"
#include "framework/core/startup/initializer.h"
#include "framework/data/analytics/analytics.h"
#include "framework/privacy/base_native_consent.h"
#include "framework/privacy/i_pre_att_popup.h"
#include "framework/privacy/privacy_manager.h"

namespace Glimmet::Vorn::Ostrel::Privacy::Internal {
namespace {

using Tools::Internal::ListenerControlExtensions::SafeInvoke;

struct State {
  Event<AuthorizationStatus> authorizationStatusChanged;
  std::string preATTPopupId;
};

Slot<State> state;

BaseNativeConsent& Instance() {
  return Core::Internal::ReflectionHelper::SharedInstance<BaseNativeConsent>();
}

bool IsArcade() {
  return Core::ResourceData::GetStore() == Core::Store::Arcade;
}

void RequestAdvertisingId(AuthorizationStatus /*status*/) {
  Instance().GetAdIdAsync(&NativeConsentManager::HandleAdvertisingIdentifierCallback);
}

void StartLoadTimer(AuthorizationStatus /*status*/) {
  Core::Internal::Initializer::StartLoadTimer();
}

void OptIn() {
  Instance().NativeConsentOptIn(Bind<&NativeConsentManager::InvokeAuthorizationStatusChanged>());
}

/// The game's list when it has one, else the framework's.
const std::string& ChoosePreATTPopup(const std::vector<std::string>& templates) {
  const std::string& chosen = templates[Random::Range(0, static_cast<int>(templates.size()))];
  state->preATTPopupId = chosen;
  return chosen;
}

/// Under the framework's canvas, unless the template brings a canvas of its own.
Node& CreatePreATTPopup(const std::string& name, bool mayHaveOwnCanvas) {
  Node& created = Core::Templates::Instantiate(name);
  if (!mayHaveOwnCanvas || !created.Get<Canvas>()) {
    created.SetParent(Core::Internal::UIElements::CanvasTransform().GetNode(), Keep::Local);
  }
  return created;
}

}  // namespace

void NativeConsentManager::Init() {
  AddAuthorizationStatusChangedListener(Bind<&RequestAdvertisingId>());
  AddAuthorizationStatusChangedListener(Bind<&StartLoadTimer>());
  if (!Instance().PromptRequired()) return Core::Internal::Initializer::StartLoadTimer();
  if (Core::DeveloperData::Instance().PreATTPopupActive) return ShowPreATTPopup(&OptIn);
  OptIn();
}

AuthorizationStatus NativeConsentManager::GetAuthorizationStatus() {
  return Instance().GetAuthorizationStatus();
}

bool NativeConsentManager::LoaderHoldRequired() {
  return GetAuthorizationStatus() == AuthorizationStatus::NotDetermined && !Instance().FlowCompleted() && !IsArcade();
}

void NativeConsentManager::AddAuthorizationStatusChangedListener(StatusListener listener) {
  if (Instance().PromptRequired()) return state->authorizationStatusChanged.Add(std::move(listener));
  if (listener) listener(IsArcade() ? AuthorizationStatus::Authorized : GetAuthorizationStatus());
}

void NativeConsentManager::RemoveAuthorizationStatusChangedListener(const StatusListener& listener) {
  state->authorizationStatusChanged.Remove(listener);
}

void NativeConsentManager::UpdateConversionValue(int value) {
  Instance().UpdateConversionValue(value);
}

void NativeConsentManager::OpenSettingsIfDeclined() {
  if (GetAuthorizationStatus() != AuthorizationStatus::Authorized) Instance().OpenSettings();
}

void NativeConsentManager::InvokeAuthorizationStatusChanged(AuthorizationStatus status) {
  GameData::Analytics::LogEvent("att_status_changed",
                                {{"status", std::string(EnumName(status))}, {"popupId", state->preATTPopupId}});
  SafeInvoke(state->authorizationStatusChanged, status);
}

void NativeConsentManager::HandleAdvertisingIdentifierCallback(const std::string& advertisingId, bool trackingEnabled,
                                                               const std::string& errorMsg) {
  Core::Log::InfoSilent(Tag::ADS, "Advertising ID fetch: advertisingId: \"" + advertisingId + "\" | trackingEnabled: " +
                                      (trackingEnabled ? "True" : "False") + " | errorMsg: \"" + errorMsg + "\"");
  if (!advertisingId.empty()) PrivacyManager::SetIDFA(advertisingId);
}

void NativeConsentManager::ShowPreATTPopup(Callback callback) {
  const std::vector<std::string>& custom = Core::DeveloperData::Instance().CustomPreATTPopups;
  const bool isCustom = !custom.empty();
  const std::vector<std::string>& templates = isCustom ? custom : Core::ResourceData::Instance().PreATTPopups;
  // Without a pre-prompt to show, the system's own question comes at once instead of never.
  if (templates.empty()) return SafeInvoke(callback);
  const std::string& chosen = ChoosePreATTPopup(templates);
  if (chosen.empty()) return SafeInvoke(callback);

  Node& popup = CreatePreATTPopup(chosen, isCustom);
  IPreATTPopup* component = popup.FindComponent<IPreATTPopup>();
  if (component) {
    component->SetPopupCallback([callback, created = Ref<Node>(popup)] {
      SafeInvoke(callback);
      if (created) created->Destroy();
    });
  }
  GameData::Analytics::LogEvent("pre_att_shown", {{"popupId", state->preATTPopupId}});
  // A template that cannot tell when the player goes on would stand there for good: the question comes at once.
  if (!component) {
    popup.Destroy();
    SafeInvoke(callback);
  }
}

}  // namespace Glimmet::Vorn::Ostrel::Privacy::Internal

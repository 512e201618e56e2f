#include "framework/privacy/privacy_manager.h"

#include <optional>

#include "engine/base/system/system_info.h"
#include "engine/net/url_opener.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/store/store.h"
#include "framework/core/config/ostrel_data.h"
#include "framework/core/config/resource_data.h"
#include "framework/core/log/log.h"
#include "framework/core/scheduling/coroutine_manager.h"
#include "framework/core/startup/initializer.h"
#include "framework/privacy/gdpr_manager.h"
#include "framework/privacy/native_consent_manager.h"
#include "framework/privacy/privacy_notice_manager.h"
#include "framework/privacy/tcf_manager.h"

namespace Glimmet::Vorn::Ostrel::Privacy {
namespace {

using Core::Internal::CoroutineManager;
using Core::Internal::Initializer;
using Internal::NativeConsentManager;

constexpr int kTimeToWait = 5;

struct State {
  bool isFirstRequest = true;
  bool consentFlowRunning = false;
  double initTime = 0;
  int timeToWait = kTimeToWait;
  std::optional<RoutineHandle> scheduledRequest;
  bool isHooked = false;
};

Slot<State> state;

double SinceInit() {
  return Time::RealSinceStartup() - state->initTime;
}

void OnSceneUnloaded(const SceneInfo& scene);

void Unhook() {
  if (std::exchange(state->isHooked, false)) Scenes::OnUnloaded.Remove(Bind<&OnSceneUnloaded>());
}

void AskFirst() {
  state->scheduledRequest.reset();
  PrivacyManager::AskConsent(false);
}

void OnSceneUnloaded(const SceneInfo& scene) {
  if (scene.buildIndex != 0) return;
  const double elapsed = SinceInit();
  if (elapsed > state->timeToWait || !PrivacyManager::LoaderHoldRequired()) {
    PrivacyManager::AskConsent(false);
  } else {
    state->scheduledRequest =
        CoroutineManager::InvokeAfterSecondsRealtime(&AskFirst, static_cast<float>(state->timeToWait - elapsed));
  }
  Unhook();
}

bool IsAuthorized() {
  return NativeConsentManager::GetAuthorizationStatus() == AuthorizationStatus::Authorized;
}

Routine RunFirstRequest() {
  state->isFirstRequest = false;
  if (!IsAuthorized()) co_return Initializer::PostPrivacyInitializeSystems();
  if (Core::ResourceData::IsAdsAvailable()) {
    co_await TCFManager::AskConsentAsync(false);
    if (TCFManager::Status() == TCFStatus::NotNeeded) co_await GdprManager::AskConsentAsync(false);
  } else {
    co_await PrivacyNoticeManager::AskConsentAsync(false);
  }
  Initializer::PostPrivacyInitializeSystems();
}

Routine RunRevisit() {
  if (IsAuthorized() && Core::ResourceData::IsAdsAvailable()) {
    if (TCFManager::HasBeenShownBefore()) co_return co_await TCFManager::AskConsentAsync(true);
    if (GdprManager::HasBeenShownBefore()) co_return co_await GdprManager::AskConsentAsync(true);
  }
  PrivacyManager::OpenPrivacyPolicyURL();
}

/// Every way out of it leads back to `RunConsentFlow`, which lets the next request run.
Routine RunRequest(bool isRevisiting) {
  if (state->isFirstRequest) {
    Unhook();
    if (state->scheduledRequest) CoroutineManager::Stop(*std::exchange(state->scheduledRequest, std::nullopt));
  }
  if (SinceInit() < state->timeToWait) {
    co_await NextFrame();
    while (PrivacyManager::LoaderHoldRequired() && SinceInit() < state->timeToWait) co_await NextFrame();
  }

  if (isRevisiting && state->isFirstRequest) {
    Core::Log::Warning(Tag::PRIVACY,
                       "AskConsent called with isRevisiting = true, but it's actually the first request, first "
                       "request flow will be applied");
    isRevisiting = false;
  } else if (!isRevisiting && !state->isFirstRequest) {
    co_return Core::Log::Error(Tag::PRIVACY,
                               "AskConsent called with isRevisiting = false, but it's not the first request");
  }
  co_await (isRevisiting ? RunRevisit() : RunFirstRequest());
}

Routine RunConsentFlow(bool isRevisiting) {
  if (state->consentFlowRunning) co_return;
  state->consentFlowRunning = true;
  co_await RunRequest(isRevisiting);
  state->consentFlowRunning = false;
}

}  // namespace

void PrivacyManager::Init() {
  if (SystemInfo::CurrentPlatform() == RuntimePlatform::Editor) state->timeToWait = 0;
  state->initTime = Time::RealSinceStartup();
  NativeConsentManager::Init();
  GdprManager::Init();
  TCFManager::Init();
  Scenes::OnUnloaded.Add(Bind<&OnSceneUnloaded>());
  state->isHooked = true;
}

RoutineHandle PrivacyManager::AskConsentAsync(bool isRevisiting) {
  return CoroutineManager::Invoke(RunConsentFlow(isRevisiting));
}

bool PrivacyManager::LoaderHoldRequired() {
  if (NativeConsentManager::GetAuthorizationStatus() == AuthorizationStatus::Denied) return false;
  return GdprManager::LoaderHoldRequired() || TCFManager::LoaderHoldRequired() ||
         NativeConsentManager::LoaderHoldRequired();
}

void PrivacyManager::OpenPrivacyPolicyURL() {
  UrlOpener::Open(Core::OstrelData::Instance().PrivacyPolicy);
}

std::string PrivacyManager::GetIDFA() {
  return Store::GetString(IDFA_KEY);
}

void PrivacyManager::SetIDFA(const std::string& value) {
  Store::SetString(IDFA_KEY, value);
}

}  // namespace Glimmet::Vorn::Ostrel::Privacy

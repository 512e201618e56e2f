#include "framework/privacy/privacy_manager.h"

#include "engine/net/url_opener.h"
#include "engine/scene/scenes.h"
#include "engine/store/store.h"
#include "framework/core/config/ostrel_data.h"
#include "framework/core/scheduling/coroutine_manager.h"
#include "framework/core/startup/initializer.h"
#include "framework/privacy/gdpr_manager.h"
#include "framework/privacy/native_consent_manager.h"

namespace Glimmet::Vorn::Ostrel::Privacy {
namespace {

Slot<bool> wasAsked;

Routine RunConsentFlow(bool isRevisiting) {
  if (!std::exchange(*wasAsked, true)) {
    Core::Internal::Initializer::PostPrivacyInitializeSystems();
  } else if (isRevisiting) {
    PrivacyManager::OpenPrivacyPolicyURL();
  }
  co_return;
}

void OnSceneUnloaded(const SceneInfo& scene) {
  if (scene.buildIndex == 0) PrivacyManager::AskConsent(false);
}

}  // namespace

void PrivacyManager::Init() {
  Internal::NativeConsentManager::Init();
  Scenes::OnUnloaded.Add(Bind<&OnSceneUnloaded>());
}

RoutineHandle PrivacyManager::AskConsentAsync(bool isRevisiting) {
  return Core::Internal::CoroutineManager::Invoke(RunConsentFlow(isRevisiting));
}

bool PrivacyManager::LoaderHoldRequired() {
  return GdprManager::LoaderHoldRequired() || Internal::NativeConsentManager::LoaderHoldRequired();
}

void PrivacyManager::OpenPrivacyPolicyURL() {
  UrlOpener::Open(Core::OstrelData::Instance().PrivacyPolicy);
}

std::string PrivacyManager::GetIDFA() {
  return Store::GetString("OSK.LastIDFA");
}

}  // namespace Glimmet::Vorn::Ostrel::Privacy

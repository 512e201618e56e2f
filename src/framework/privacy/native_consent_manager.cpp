#include "framework/privacy/native_consent_manager.h"

#include "framework/core/locator/reflection_helper.h"
#include "framework/core/startup/initializer.h"
#include "framework/privacy/base_native_consent.h"

namespace Glimmet::Vorn::Ostrel::Privacy::Internal {
namespace {

BaseNativeConsent& Instance() {
  return Core::Internal::ReflectionHelper::SharedInstance<BaseNativeConsent>();
}

}  // namespace

void NativeConsentManager::Init() {
  if (!Instance().PromptRequired()) Core::Internal::Initializer::StartLoadTimer();
}

bool NativeConsentManager::LoaderHoldRequired() {
  return Instance().GetAuthorizationStatus() == AuthorizationStatus::NotDetermined;
}

void NativeConsentManager::UpdateConversionValue(int value) {
  Instance().UpdateConversionValue(value);
}

}  // namespace Glimmet::Vorn::Ostrel::Privacy::Internal

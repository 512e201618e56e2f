#include "framework/privacy/gdpr_manager.h"

#include "engine/store/store.h"
#include "framework/core/locator/reflection_helper.h"
#include "framework/privacy/base_gdpr_manager.h"

namespace Glimmet::Vorn::Ostrel::Privacy {

ConsentStatus GdprManager::GetStatus() {
  return static_cast<ConsentStatus>(Store::GetInt("OPV.GDPRStatus"));
}

bool GdprManager::LoaderHoldRequired() {
  const auto& instance = Core::Internal::ReflectionHelper::SharedInstance<Internal::BaseGdprManager>();
  return instance.IsGDPRApplicable(Tools::GeoLocation::GetLocationData()) && !Tools::GeoLocation::IsFresh();
}

}  // namespace Glimmet::Vorn::Ostrel::Privacy

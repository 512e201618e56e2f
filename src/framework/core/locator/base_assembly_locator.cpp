/*
 * Fills the table of services once and answers lookups in it. `Init` must run before the first
 * `GetServiceType`, which otherwise finds an empty table and throws.
 */
#include "framework/core/locator/base_assembly_locator.h"

#include <stdexcept>

#include "engine/base/types/type_name.h"

namespace Glimmet::Vorn::Ostrel::Core::Internal {

void BaseAssemblyLocator::Init() {
  // These calls are virtual, so each entry comes from the platform's override where there is one.
  // A service missing from this list cannot be found, even if its function exists.
  Add(NativeConsent());
  Add(AutoRotationDetector());
  Add(CountryTierTracker());
  Add(InAppRating());
  Add(Log());
  Add(MailSender());
  Add(MonoManager());
  Add(NativeData());
  Add(NativeConsentBeggar());
  Add(NativePopup());
  Add(DeviceClassifier());
  Add(NotificationManager());
  Add(GdprManager());
  Add(BottomAreaBlocker());
  Add(UserIdentification());
  Add(UserDataSynchronizer());
  Add(NativeGallery());
  Add(PreciseLocale());
  Add(SocialMediaManager());
  Add(CrossPromotionManager());
}

const std::any& BaseAssemblyLocator::GetServiceType(std::type_index baseType) const {
  const auto found = serviceTypes.find(baseType);
  if (found == serviceTypes.end()) throw std::out_of_range("No service is registered for " + FullTypeName(baseType));
  return found->second;
}

}  // namespace Glimmet::Vorn::Ostrel::Core::Internal

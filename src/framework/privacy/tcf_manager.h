#pragma once

#include "engine/base/event.h"
#include "framework/privacy/consent_status.h"

namespace Glimmet::Vorn::Ostrel::Privacy {

/// Consent through a consent-management platform. Nothing is raised while the build has no such platform.
class TCFManager {
 public:
  /// Called with the consent for ads and that for analytics.
  using ConsentListener = Listener<TCFVendorConsentStatus, TCFVendorConsentStatus>;

  static void AddConsentChangeListener(ConsentListener action) { OnConsentChanged.Add(std::move(action)); }

  /// For the platform's adapter to raise.
  static inline StaticEvent<TCFVendorConsentStatus, TCFVendorConsentStatus> OnConsentChanged;
};

}  // namespace Glimmet::Vorn::Ostrel::Privacy

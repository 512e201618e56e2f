#pragma once

#include "framework/privacy/consent_status.h"

namespace Glimmet::Vorn::Ostrel::Privacy {

/// The framework's own GDPR and CCPA consent.
class GdprManager {
 public:
  static ConsentStatus GetStatus();
  static bool LoaderHoldRequired();
};

}  // namespace Glimmet::Vorn::Ostrel::Privacy

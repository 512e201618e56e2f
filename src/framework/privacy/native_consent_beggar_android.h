#pragma once

#include "framework/privacy/native_consent_beggar.h"

namespace Glimmet::Vorn::Ostrel::Tools::Internal {

/// Android never denies tracking, so its reminder never comes: it shows nothing.
class NativeConsentBeggarAndroid final : public BaseNativeConsentBeggar {
 public:
  void ShowEnableTrackingPopup(const std::string&, const std::string&, Callback, Callback) override {}
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal

#pragma once

#include <string>

#include "engine/base/listener.h"
#include "framework/core/log/log.h"

namespace Glimmet::Vorn::Ostrel::Tools {

/// Reminds a player who refused tracking that it can still be allowed.
class NativeConsentBeggar {
 public:
  static void Init() { Core::Log::Info(Tag::PRIVACY, "This build has no tracking reminder"); }
};

namespace Internal {

/// The service that shows the reminder.
class BaseNativeConsentBeggar {
 public:
  virtual ~BaseNativeConsentBeggar() = default;
  virtual void ShowEnableTrackingPopup(const std::string& title, const std::string& message, Callback positiveCallback,
                                       Callback negativeCallback) = 0;
};

class NativeConsentBeggarPlaceholder final : public BaseNativeConsentBeggar {
 public:
  void ShowEnableTrackingPopup(const std::string&, const std::string&, Callback, Callback) override {}
};

}  // namespace Internal

}  // namespace Glimmet::Vorn::Ostrel::Tools

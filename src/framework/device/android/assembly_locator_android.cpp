#include "framework/device/android/assembly_locator_android.h"

#include "engine/base/system/system_info.h"
#include "framework/device/android/auto_rotation_detector_android.h"
#include "framework/device/android/gdpr_manager_android.h"
#include "framework/device/android/mail_sender_android.h"
#include "framework/device/android/native_consent_android.h"
#include "framework/device/android/native_consent_beggar_android.h"
#include "framework/device/android/native_popup_android.h"
#include "framework/device/location/base_precise_locale.h"
#include "framework/device/native_data/base_native_data.h"

namespace Glimmet::Vorn::Ostrel::Core::Internal {
namespace {

class NativeDataAndroid final : public Tools::Internal::NativeDataPlaceholder {
 public:
  bool GetIsDarkModeOn() const override { return SystemInfo::IsDarkMode(); }
  int GetFontSize() const override { return 0; }
  int GetDisplaySize() const override { return 0; }
};

class PreciseLocaleAndroid final : public Tools::Internal::BasePreciseLocale {
 public:
  std::string GetRegion() const override { return SystemInfo::Region(); }
};

}  // namespace

ServiceType<Privacy::Internal::BaseNativeConsent> AssemblyLocatorAndroid::NativeConsent() const {
  return Implementation<Privacy::Internal::NativeConsentAndroid>();
}

ServiceType<BaseAutoRotationDetector> AssemblyLocatorAndroid::AutoRotationDetector() const {
  return Implementation<AutoRotationDetectorAndroid>();
}

ServiceType<Tools::Internal::BaseMailSender> AssemblyLocatorAndroid::MailSender() const {
  return Implementation<Tools::Internal::MailSenderAndroid>();
}

ServiceType<Tools::Internal::BaseNativeData> AssemblyLocatorAndroid::NativeData() const {
  return Implementation<NativeDataAndroid>();
}

ServiceType<Tools::Internal::BaseNativeConsentBeggar> AssemblyLocatorAndroid::NativeConsentBeggar() const {
  return Implementation<Tools::Internal::NativeConsentBeggarAndroid>();
}

ServiceType<Tools::Internal::BaseNativePopup> AssemblyLocatorAndroid::NativePopup() const {
  return Implementation<Tools::Internal::NativePopupAndroid>();
}

ServiceType<Privacy::Internal::BaseGdprManager> AssemblyLocatorAndroid::GdprManager() const {
  return Implementation<Privacy::Internal::GdprManagerAndroid>();
}

ServiceType<Tools::Internal::BasePreciseLocale> AssemblyLocatorAndroid::PreciseLocale() const {
  return Implementation<PreciseLocaleAndroid>();
}

}  // namespace Glimmet::Vorn::Ostrel::Core::Internal

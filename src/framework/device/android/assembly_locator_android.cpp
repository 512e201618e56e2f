/*
 * Ties the framework's device services to their Android classes. Each method names a service by
 * its base type and hands `Implementation` the concrete class, so code that asks the locator
 * depends on the base alone. The methods hold no state and no logic of their own; this is the
 * place to change which class serves a request.
 */
#include "framework/device/android/assembly_locator_android.h"

#include "framework/device/android/auto_rotation_detector_android.h"
#include "framework/device/android/bottom_area_blocker_android.h"
#include "framework/device/android/device_classifier_android.h"
#include "framework/device/android/mail_sender_android.h"
#include "framework/device/android/native_data_android.h"
#include "framework/device/android/native_popup_android.h"
#include "framework/device/android/precise_locale_android.h"

namespace Glimmet::Vorn::Ostrel::Core::Internal {

ServiceType<BaseAutoRotationDetector> AssemblyLocatorAndroid::AutoRotationDetector() const {
  return Implementation<AutoRotationDetectorAndroid>();
}

ServiceType<Tools::Internal::BaseMailSender> AssemblyLocatorAndroid::MailSender() const {
  return Implementation<Tools::Internal::MailSenderAndroid>();
}

// The concrete class appears only in the body; the signature must keep the base type, because it
// overrides the locator's own method.
ServiceType<Tools::Internal::BaseNativeData> AssemblyLocatorAndroid::NativeData() const {
  return Implementation<Tools::Internal::NativeDataAndroid>();
}

ServiceType<Tools::Internal::BaseNativePopup> AssemblyLocatorAndroid::NativePopup() const {
  return Implementation<Tools::Internal::NativePopupAndroid>();
}

ServiceType<Tools::BaseDeviceClassifier> AssemblyLocatorAndroid::DeviceClassifier() const {
  return Implementation<Tools::Internal::DeviceClassifierAndroid>();
}

ServiceType<Tools::Internal::BaseBottomAreaBlocker> AssemblyLocatorAndroid::BottomAreaBlocker() const {
  return Implementation<Tools::Internal::BottomAreaBlockerAndroid>();
}

// The same pattern as `NativeData`: a different source for the locale is a change of this one
// class name, and callers stay as they are.
ServiceType<Tools::Internal::BasePreciseLocale> AssemblyLocatorAndroid::PreciseLocale() const {
  return Implementation<Tools::Internal::PreciseLocaleAndroid>();
}

}  // namespace Glimmet::Vorn::Ostrel::Core::Internal

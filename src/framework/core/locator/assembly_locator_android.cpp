/*
 * Binds the framework's services to their Android classes. `BaseAssemblyLocator::Init` calls these
 * overrides and files each result under the type of its base, where `ReflectionHelper` later looks
 * it up. The functions make no service: each returns a `ServiceType`, which holds the class's type
 * and a function that makes it. A service without an override here keeps the answer of the base
 * class.
 */
#include "framework/core/locator/assembly_locator_android.h"

#include "framework/core/services/device_classifier_android.h"
#include "framework/core/services/in_app_rating_android.h"
#include "framework/core/tracking/auto_rotation_detector_android.h"
#include "framework/core/user/user_identification_android.h"
#include "framework/device/cloud/user_data_synchronizer_android.h"
#include "framework/device/location/base_precise_locale.h"
#include "framework/device/location/precise_locale_android.h"
#include "framework/device/media/cross_promotion_manager_android.h"
#include "framework/device/media/social_media_manager_android.h"
#include "framework/device/native_data/base_native_data.h"
#include "framework/device/native_data/native_data_android.h"
#include "framework/device/notifications/notification_manager_android.h"
#include "framework/device/views/bottom_area_blocker_android.h"
#include "framework/device/views/native_popup_android.h"
#include "framework/privacy/gdpr_manager_android.h"
#include "framework/privacy/native_consent_android.h"
#include "framework/privacy/native_consent_beggar_android.h"
#include "framework/support/mail_sender_android.h"

namespace Glimmet::Vorn::Ostrel::Core::Internal {

// `Implementation` is an empty tag. The return converts it to a `ServiceType` through that type's
// constructor template, which compiles only if the Android class derives from the base named in
// the return type.
ServiceType<Privacy::Internal::BaseNativeConsent> AssemblyLocatorAndroid::NativeConsent() const {
  return Implementation<Privacy::Internal::NativeConsentAndroid>();
}

// The conversion also settles how the service is made: a class that derives from `Component` gets
// `addTo`, another class gets `create`, and the pointer not chosen stays null.
ServiceType<BaseAutoRotationDetector> AssemblyLocatorAndroid::AutoRotationDetector() const {
  return Implementation<AutoRotationDetectorAndroid>();
}

ServiceType<BaseCrossPromotionManager> AssemblyLocatorAndroid::CrossPromotionManager() const {
  return Implementation<Tools::Internal::CrossPromotionManagerAndroid>();
}

ServiceType<Tools::Internal::BaseInAppRating> AssemblyLocatorAndroid::InAppRating() const {
  return Implementation<Tools::Internal::InAppRatingAndroid>();
}

// `NativeGalleryAndroid` has no header named after it in the list above and comes in through one
// of the others, so take care when removing an include that looks unneeded.
ServiceType<Tools::Internal::BaseNativeGallery> AssemblyLocatorAndroid::NativeGallery() const {
  return Implementation<Tools::Internal::NativeGalleryAndroid>();
}

ServiceType<BaseSocialMediaManager> AssemblyLocatorAndroid::SocialMediaManager() const {
  return Implementation<Tools::Internal::SocialMediaManagerAndroid>();
}

ServiceType<Tools::Internal::BaseMailSender> AssemblyLocatorAndroid::MailSender() const {
  return Implementation<Tools::Internal::MailSenderAndroid>();
}

ServiceType<Tools::Internal::BaseNativeData> AssemblyLocatorAndroid::NativeData() const {
  return Implementation<Tools::Internal::NativeDataAndroid>();
}

// This is a service apart from `NativeConsent`: it is filed under its own base, so either can be
// changed without the other.
ServiceType<Tools::Internal::BaseNativeConsentBeggar> AssemblyLocatorAndroid::NativeConsentBeggar() const {
  return Implementation<Tools::Internal::NativeConsentBeggarAndroid>();
}

ServiceType<Tools::Internal::BaseNativePopup> AssemblyLocatorAndroid::NativePopup() const {
  return Implementation<Tools::Internal::NativePopupAndroid>();
}

// Callers ask for the base, `Tools::BaseDeviceClassifier`, and do not name the Android class.
// Another class can therefore be returned here without a change to them, as long as it derives
// from that base.
ServiceType<Tools::BaseDeviceClassifier> AssemblyLocatorAndroid::DeviceClassifier() const {
  return Implementation<Tools::Internal::DeviceClassifierAndroid>();
}

ServiceType<Privacy::Internal::BaseGdprManager> AssemblyLocatorAndroid::GdprManager() const {
  return Implementation<Privacy::Internal::GdprManagerAndroid>();
}

ServiceType<Tools::Internal::BaseBottomAreaBlocker> AssemblyLocatorAndroid::BottomAreaBlocker() const {
  return Implementation<Tools::Internal::BottomAreaBlockerAndroid>();
}

ServiceType<Tools::Internal::BasePreciseLocale> AssemblyLocatorAndroid::PreciseLocale() const {
  return Implementation<Tools::Internal::PreciseLocaleAndroid>();
}

ServiceType<BaseUserIdentification> AssemblyLocatorAndroid::UserIdentification() const {
  return Implementation<UserIdentificationAndroid>();
}

ServiceType<Tools::Cloud::BaseUserDataSynchronizer> AssemblyLocatorAndroid::UserDataSynchronizer() const {
  return Implementation<Tools::Cloud::UserDataSynchronizerAndroid>();
}

ServiceType<Tools::Internal::BaseNotificationManager> AssemblyLocatorAndroid::NotificationManager() const {
  return Implementation<Tools::Internal::NotificationManagerAndroid>();
}

}  // namespace Glimmet::Vorn::Ostrel::Core::Internal

/*
 * Declares the locator that `ReflectionHelper` creates by name when the game runs on Android. It
 * only answers which class implements a service; the table of answers, its filling and the lookup
 * belong to the base class.
 */
#pragma once

#include "framework/core/locator/base_assembly_locator.h"

namespace Glimmet::Vorn::Ostrel::Core::Internal {

/// The services of an Android phone, each an Android class over `Tools::NativeBridgeAndroid`. Country tiers, the log
/// and the host object keep the framework's own classes, as on every platform.
class AssemblyLocatorAndroid : public BaseAssemblyLocator {
 public:
  // This equals the name that `ReflectionHelper` builds for Android: its fixed prefix and then
  // "Android". Change both together, because a name that is not found there leads to the
  // placeholders and not to an error.
  static constexpr std::string_view kTypeName = "Vorn.Ostrel.Core.Internal.AssemblyLocatorAndroid";

 protected:
  // The return types must match the base's exactly, since `ServiceType` is returned by value. A
  // new service needs a virtual function in the base and a line in its `Init` before it can be
  // overridden here.
  ServiceType<Privacy::Internal::BaseNativeConsent> NativeConsent() const override;
  ServiceType<BaseAutoRotationDetector> AutoRotationDetector() const override;
  ServiceType<BaseCrossPromotionManager> CrossPromotionManager() const override;
  ServiceType<Tools::Internal::BaseInAppRating> InAppRating() const override;
  ServiceType<Tools::Internal::BaseNativeGallery> NativeGallery() const override;
  ServiceType<BaseSocialMediaManager> SocialMediaManager() const override;
  ServiceType<Tools::Internal::BaseMailSender> MailSender() const override;
  ServiceType<Tools::Internal::BaseNativeData> NativeData() const override;
  ServiceType<Tools::Internal::BaseNativeConsentBeggar> NativeConsentBeggar() const override;
  ServiceType<Tools::Internal::BaseNativePopup> NativePopup() const override;
  ServiceType<Tools::BaseDeviceClassifier> DeviceClassifier() const override;
  ServiceType<Privacy::Internal::BaseGdprManager> GdprManager() const override;
  ServiceType<Tools::Internal::BaseBottomAreaBlocker> BottomAreaBlocker() const override;
  ServiceType<Tools::Internal::BasePreciseLocale> PreciseLocale() const override;
  ServiceType<BaseUserIdentification> UserIdentification() const override;
  ServiceType<Tools::Cloud::BaseUserDataSynchronizer> UserDataSynchronizer() const override;
  ServiceType<Tools::Internal::BaseNotificationManager> NotificationManager() const override;
};

}  // namespace Glimmet::Vorn::Ostrel::Core::Internal

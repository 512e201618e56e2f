/*
 * Keeps the table that leads from a service's base type to the class that implements it. Each
 * service has a virtual function that names a class, and `Init` calls them all and stores the
 * answers through `Add`. Afterwards `GetServiceType` reads the table without calling the virtual
 * functions again. An answer is only a description of the class, so filling the table creates no
 * service.
 */
#pragma once

#include <any>
#include <map>
#include <typeindex>

#include "framework/core/locator/service_type.h"
#include "framework/core/log/base_log.h"
#include "framework/core/scheduling/base_mono_manager.h"
#include "framework/core/services/base_in_app_rating.h"
#include "framework/core/services/device_classifier.h"
#include "framework/core/tracking/base_auto_rotation_detector.h"
#include "framework/core/user/user_identification_placeholder.h"
#include "framework/data/metrics/base_country_tier_tracker.h"
#include "framework/device/cloud/user_data_synchronizer_placeholder.h"
#include "framework/device/location/base_precise_locale.h"
#include "framework/device/media/base_cross_promotion_manager.h"
#include "framework/device/media/base_native_gallery.h"
#include "framework/device/media/base_social_media_manager.h"
#include "framework/device/native_data/base_native_data.h"
#include "framework/device/notifications/base_notification_manager.h"
#include "framework/device/views/base_bottom_area_blocker.h"
#include "framework/device/views/base_native_popup.h"
#include "framework/privacy/base_gdpr_manager.h"
#include "framework/privacy/base_native_consent.h"
#include "framework/privacy/native_consent_beggar.h"
#include "framework/support/base_mail_sender.h"

namespace Glimmet::Vorn::Ostrel::Core::Internal {

/// Says which class implements each of the framework's services. Here every one is a placeholder; a platform's
/// locator overrides those that it implements.
class BaseAssemblyLocator {
 public:
  // `ReflectionHelper` owns the platform's locator through a pointer to this class, so the
  // destructor has to be virtual.
  virtual ~BaseAssemblyLocator() = default;

  // This is a step of its own and not part of the constructor, because virtual calls made during
  // construction would not reach the platform's overrides. A second call changes nothing, as `Add`
  // keeps the first entry.
  void Init();
  /// The `ServiceType` of that base. Throws for a base that is not listed.
  const std::any& GetServiceType(std::type_index baseType) const;

 protected:
  // Protected, so that only a derived locator can be made.
  BaseAssemblyLocator() = default;

  // An override replaces the class for one service only. For instance, `AssemblyLocatorAndroid`
  // answers with `NativeConsentAndroid` here, and the table then holds that answer under
  // `BaseNativeConsent`.
  virtual ServiceType<Privacy::Internal::BaseNativeConsent> NativeConsent() const {
    return Implementation<Privacy::Internal::NativeConsentPlaceholder>();
  }
  virtual ServiceType<BaseAutoRotationDetector> AutoRotationDetector() const {
    return Implementation<AutoRotationDetectorPlaceholder>();
  }
  virtual ServiceType<GameData::Internal::BaseCountryTierTracker> CountryTierTracker() const {
    return Implementation<GameData::Internal::CountryTierTrackerPlaceholder>();
  }
  virtual ServiceType<Tools::Internal::BaseInAppRating> InAppRating() const {
    return Implementation<Tools::Internal::InAppRatingPlaceholder>();
  }
  // `LogPlaceholder` is no component, so this answer carries `create`, which `Log` needs to get
  // its shared logger.
  virtual ServiceType<BaseLog> Log() const { return Implementation<LogPlaceholder>(); }
  virtual ServiceType<Tools::Internal::BaseMailSender> MailSender() const {
    return Implementation<Tools::Internal::MailSenderPlaceholder>();
  }
  // `BaseMonoManager` is a `Component`, so this answer carries `addTo` and its `create` is null.
  // The host must therefore be added to a node, and cannot be had from `GetServiceInstance`.
  virtual ServiceType<BaseMonoManager> MonoManager() const { return Implementation<MonoManagerPlaceholder>(); }
  virtual ServiceType<Tools::Internal::BaseNativeData> NativeData() const {
    return Implementation<Tools::Internal::NativeDataPlaceholder>();
  }
  virtual ServiceType<Tools::Internal::BaseNativeConsentBeggar> NativeConsentBeggar() const {
    return Implementation<Tools::Internal::NativeConsentBeggarPlaceholder>();
  }
  virtual ServiceType<Tools::Internal::BaseNativePopup> NativePopup() const {
    return Implementation<Tools::Internal::NativePopupPlaceholder>();
  }
  virtual ServiceType<Tools::BaseDeviceClassifier> DeviceClassifier() const {
    return Implementation<Tools::Internal::DeviceClassifierPlaceholder>();
  }
  virtual ServiceType<Tools::Internal::BaseNotificationManager> NotificationManager() const {
    return Implementation<Tools::Internal::NotificationManagerPlaceholder>();
  }
  virtual ServiceType<Privacy::Internal::BaseGdprManager> GdprManager() const {
    return Implementation<Privacy::Internal::GdprManagerPlaceholder>();
  }
  virtual ServiceType<Tools::Internal::BaseBottomAreaBlocker> BottomAreaBlocker() const {
    return Implementation<Tools::Internal::BottomAreaBlockerPlaceholder>();
  }
  virtual ServiceType<BaseUserIdentification> UserIdentification() const {
    return Implementation<UserIdentificationPlaceholder>();
  }
  virtual ServiceType<Tools::Cloud::BaseUserDataSynchronizer> UserDataSynchronizer() const {
    return Implementation<Tools::Cloud::UserDataSynchronizerPlaceholder>();
  }
  virtual ServiceType<Tools::Internal::BaseNativeGallery> NativeGallery() const {
    return Implementation<NativeGalleryPlaceholder>();
  }
  virtual ServiceType<Tools::Internal::BasePreciseLocale> PreciseLocale() const {
    return Implementation<Tools::Internal::PreciseLocalePlaceholder>();
  }
  virtual ServiceType<BaseSocialMediaManager> SocialMediaManager() const {
    return Implementation<SocialMediaManagerPlaceholder>();
  }
  virtual ServiceType<BaseCrossPromotionManager> CrossPromotionManager() const {
    return Implementation<CrossPromotionManagerPlaceholder>();
  }

 private:
  // `Base` is deduced from the argument, so the return type of each function above decides the key
  // of its entry. If two functions returned the same base, the one added first would win.
  template <class Base>
  void Add(ServiceType<Base> service) {
    // The `any` holds exactly a `ServiceType<Base>`. `ReflectionHelper::GetServiceType` casts it
    // back to that type, and a cast to another type would throw.
    serviceTypes.emplace(typeid(Base), service);
  }

  // The entries differ in type, one `ServiceType` for each base, and `std::any` lets a single map
  // hold them.
  std::map<std::type_index, std::any> serviceTypes;
};

// It overrides nothing, so every service is a placeholder. `ReflectionHelper` uses it when it
// finds no locator for the platform.
class AssemblyLocatorPlaceholder final : public BaseAssemblyLocator {};

}  // namespace Glimmet::Vorn::Ostrel::Core::Internal

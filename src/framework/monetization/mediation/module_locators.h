#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/core/locator/service_type.h"
#include "framework/monetization/mediation/base_amazon_interpreter.h"
#include "framework/monetization/mediation/max/base_max_interpreter.h"

/// The mediation adapter comes in modules of its own, each with a one-entry locator that is found by type name for the
/// running platform: the mediation module (the pre-bidding SDK) and the adapter module (the ad-mediation SDK).

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {

using Core::Internal::Implementation;
using Core::Internal::ServiceType;

/// The mediation module's locator. Without a platform part, the placeholder interpreter serves.
class BaseAssemblyLocator {
 public:
  virtual ~BaseAssemblyLocator() = default;

  void Init() { _serviceTypes = std::make_unique<ServiceType<BaseAmazonInterpreter>>(AmazonInterpreter()); }
  const ServiceType<BaseAmazonInterpreter>& GetServiceType() const { return *_serviceTypes; }

 protected:
  virtual ServiceType<BaseAmazonInterpreter> AmazonInterpreter() const {
    return Implementation<AmazonInterpreterPlaceholder>();
  }

 private:
  std::unique_ptr<ServiceType<BaseAmazonInterpreter>> _serviceTypes;
};

class AssemblyLocatorPlaceholder final : public BaseAssemblyLocator {
 public:
  static constexpr std::string_view kTypeName = "Vorn.Ostrel.Monetization.Internal.AssemblyLocatorPlaceholder";
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal

namespace Glimmet::Vorn::Ostrel::Monetization {

/// Gives the mediation module's pre-bidding interpreter for this platform.
class MediationModuleReflectionHelper {
 public:
  /// The locator is looked up as "Vorn.Ostrel.Monetization.Internal.AssemblyLocator" + the platform ("Android",
  /// "IOS", else "Placeholder"), first with its module's name and then bare.
  static const Internal::ServiceType<Internal::BaseAmazonInterpreter>& GetServiceType();
  /// A new one on every call.
  static std::unique_ptr<Internal::BaseAmazonInterpreter> GetServiceInstance();
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization

namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max {

/// The adapter module's locator. The module has no placeholder locator of its own.
class BaseAssemblyLocator {
 public:
  virtual ~BaseAssemblyLocator() = default;

  void Init() { _serviceTypes = std::make_unique<ServiceType<BaseMaxInterpreter>>(MaxInterpreter()); }
  const ServiceType<BaseMaxInterpreter>& GetServiceType() const { return *_serviceTypes; }

 protected:
  virtual ServiceType<BaseMaxInterpreter> MaxInterpreter() const { return Implementation<MaxInterpreterPlaceholder>(); }

 private:
  std::unique_ptr<ServiceType<BaseMaxInterpreter>> _serviceTypes;
};

/// Gives the adapter module's mediation-SDK interpreter for this platform.
class MaxReflectionHelper {
 public:
  /// The locator is looked up as "Vorn.Ostrel.Monetization.Internal.Max.AssemblyLocator" + the platform ("Editor",
  /// "Android", "IOS", else "Placeholder"), first with its module's name and then bare. A platform without one gets
  /// the placeholder interpreter.
  static const ServiceType<BaseMaxInterpreter>& GetServiceType();
  /// A new one on every call.
  static std::unique_ptr<BaseMaxInterpreter> GetServiceInstance();
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max

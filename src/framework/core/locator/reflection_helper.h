#pragma once

#include <any>
#include <memory>

#include "engine/base/statics.h"
#include "framework/core/locator/service_type.h"

namespace Glimmet::Vorn::Ostrel::Core::Internal {

/// Hands out the running platform's implementation of each of the framework's services.
///
/// The platform's `BaseAssemblyLocator` is found in its `TypeRegistry`, as
/// "Vorn.Ostrel.Core.Internal.AssemblyLocator" followed by "Android", "IOS" or "Editor". A platform without one gets
/// the placeholders.
class ReflectionHelper {
 public:
  /// Throws for a base that the locator does not list.
  template <class Base>
  static const ServiceType<Base>& GetServiceType() {
    return std::any_cast<const ServiceType<Base>&>(FindServiceType(typeid(Base)));
  }

  /// A new instance each time.
  template <class Base>
  static std::unique_ptr<Base> GetServiceInstance() {
    const ServiceType<Base>& service = GetServiceType<Base>();
    LogCreation(service.type);
    return service.create();
  }

  /// The instance behind a facade: made on first use, and kept for the run.
  template <class Base>
  static Base& SharedInstance() {
    struct Holder {
      std::unique_ptr<Base> instance = GetServiceInstance<Base>();
    };
    return *Static<Holder>().instance;
  }

 private:
  static const std::any& FindServiceType(std::type_index base);
  static void LogCreation(std::type_index type);
};

}  // namespace Glimmet::Vorn::Ostrel::Core::Internal

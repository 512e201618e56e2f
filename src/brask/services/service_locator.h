#pragma once

#include <map>
#include <memory>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "brask/exceptions/already_adopted_exception.h"
#include "brask/exceptions/already_initialized_exception.h"
#include "brask/exceptions/already_registered_exception.h"
#include "brask/exceptions/wrong_registration_method_exception.h"
#include "brask/services/pending_services.h"
#include "brask/services/service_initializer.h"
#include "brask/services/service_initializers.h"
#include "brask/types/type.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {

class Context;

/// The services of one context, by type: those it made, the bindings still pending, and the types that its children
/// expose to it. Each service is made at most once, stored under each type it is offered as, and injected by the
/// owning context. Contexts use it; applications go through `Context`.
class ServiceLocator : public std::enable_shared_from_this<ServiceLocator> {
 public:
  explicit ServiceLocator(Context& owner) : _ownerContext(&owner) {}
  ServiceLocator(const ServiceLocator&) = delete;
  ServiceLocator& operator=(const ServiceLocator&) = delete;

  template <class TService>
  IncompleteServiceInitializer<TService>& Register() {
    return RegisterBinding<IncompleteServiceInitializer<TService>, TService>();
  }

  /// Checks that `TService` may be registered, and makes its binding pending. Pools and factories come this way.
  template <class TBinding, class TService, class... Args>
  TBinding& RegisterBinding(Args&&... args) {
    CheckRegistration<TService>(true);
    TBinding& binding = _serviceInitializers.Make<TBinding>(_serviceInitializers, std::make_shared<RegisterTargets>(),
                                                            std::forward<Args>(args)...);
    _serviceInitializers.Add(TypeOf<TService>(), binding);
    return binding;
  }

  /// Adds an object after initialization: it is stored under its own class, injected and initialized at once.
  template <class TService>
  void LateRegister(TService& instance) {
    const ObjectHandle handle = ObjectHandle::Of(instance);
    CheckType(*handle.type, std::is_base_of_v<Context, TService>);
    auto& incomplete = _serviceInitializers.Make<IncompleteServiceInitializer<TService>>(
        _serviceInitializers, std::make_shared<RegisterTargets>());
    _serviceInitializers.Add(TypeOf<TService>(), incomplete);
    Create(*handle.type, incomplete.FromInstance(instance));
  }

  /// Makes every binding that is not lazy, in registration order. From now on registration is refused.
  void Initialize();
  bool IsInitialized() const { return _isInitialized; }

  /// The service of this type here or in an adopted child; false when there is none.
  bool Resolve(const Type& type, void*& service);
  template <class TService>
  bool Resolve(TService*& service) {
    void* found = nullptr;
    const bool has = Resolve(TypeOf<TService>(), found);
    service = static_cast<TService*>(found);
    return has;
  }

  /// From now on these types are served by `child`.
  void AdoptServices(const std::shared_ptr<ServiceLocator>& child, std::span<const Type* const> types);
  /// Dismisses the services and forgets them. A failing `Dismiss` stops it, and nothing is forgotten.
  void ResetServices();

  /// Whether this locator made or was given that object as a service.
  bool ContainsServiceInstance(const void* address) const { return _serviceInstances.contains(address); }
  /// The objects that it made or was given as services, each once, in the order they came.
  std::vector<ObjectHandle> ServiceObjects() const;

 private:
  struct StoredService {
    const Type* type = nullptr;
    void* service = nullptr;
    ObjectHandle handle;
  };

  template <class TService>
  void CheckRegistration(bool checkInitialized) const {
    if (checkInitialized && _isInitialized) throw AlreadyInitializedException();
    CheckType(TypeOf<TService>(), std::is_base_of_v<Context, TService>);
  }
  void CheckType(const Type& type, bool isContext) const;
  void* FindStored(const Type& type) const;
  /// Makes the service of the binding pending under `type`, and stores it under its targets, or under `type`.
  void Create(const Type& type, ServiceInitializer<>& binding);
  void Store(const Type& type, void* service, const ObjectHandle& handle);

  Context* _ownerContext;
  std::vector<StoredService> _services;
  std::set<const void*> _serviceInstances;
  PendingServices _serviceInitializers;
  std::map<const Type*, std::weak_ptr<ServiceLocator>> _adoptedServices;
  bool _isInitialized = false;
  /// The objects that this locator made or was handed; they live as long as it does.
  std::vector<std::shared_ptr<void>> owned;
};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator

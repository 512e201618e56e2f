#pragma once

/// Bindings: how one service is made, under which types it is offered, and whether it is made when its context
/// initializes (`NonLazy`) or on its first resolution. Installers start one with `Context::Register<TService>()` and
/// complete it with one `From` operation:
///
///     context.Register<Scoreboard>().To<IScoreboard>().ToSelf().NonLazy().FromNew().WithArguments("best", 3);
///
/// Without `ToSelf`, a service bound `To` an interface is offered only under that interface once it exists.

#include <algorithm>
#include <concepts>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "brask/services/object_handle.h"
#include "brask/services/pending_services.h"
#include "brask/types/type.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {

/// What a binding made: the service as a pointer to the binding's service type, the object behind it, and the
/// ownership that the locator keeps when the object is its own.
struct CreatedService {
  void* service = nullptr;
  ObjectHandle handle;
  std::shared_ptr<void> owner;
};

/// The types under which one registration stores its service, in the order they were added, each with the cast
/// from the service type. Shared by the binding, its replacements and its extra target entries.
struct RegisterTargets {
  struct Target {
    const Type* type = nullptr;
    void* (*upcast)(void*) = nullptr;
  };

  bool Contains(const Type* type) const {
    return std::ranges::any_of(list, [type](const Target& target) { return target.type == type; });
  }

  std::vector<Target> list;
};

/// The part of every binding that the locator works with.
template <>
class ServiceInitializer<> {
 public:
  ServiceInitializer(const ServiceInitializer&) = delete;
  ServiceInitializer& operator=(const ServiceInitializer&) = delete;
  virtual ~ServiceInitializer() = default;

  virtual bool IsInitialized() const { return _instance.has_value(); }
  virtual bool IsLazy() const { return isLazy; }
  virtual CreatedService CreateInstance() = 0;

  /// Makes the service and keeps what was made.
  CreatedService Initialize() {
    _instance = CreateInstance();
    return *_instance;
  }

  /// The type that the registration named.
  virtual const Type& ServiceType() const = 0;
  const RegisterTargets& Targets() const { return *registerTargets; }

 protected:
  ServiceInitializer(PendingServices& initializers, std::shared_ptr<RegisterTargets> targets, bool lazy)
      : registerTargets(std::move(targets)), initializersRef(&initializers), isLazy(lazy) {}

  std::shared_ptr<RegisterTargets> registerTargets;
  PendingServices* initializersRef;
  bool isLazy = true;
  std::optional<CreatedService> _instance;
};

/// The pending entry of an extra target type: it stands for the registration's own binding, whatever that is when
/// it is asked.
class TargetTypeServiceInitializer final : public ServiceInitializer<> {
 public:
  TargetTypeServiceInitializer(PendingServices& initializers, std::shared_ptr<RegisterTargets> targets,
                               const Type& mainInitializerType)
      : ServiceInitializer<>(initializers, std::move(targets), true), mainInitializerType(&mainInitializerType) {}

  bool IsInitialized() const override;
  bool IsLazy() const override;
  CreatedService CreateInstance() override;
  const Type& ServiceType() const override { return *mainInitializerType; }

 private:
  ServiceInitializer<>& Main() const;

  const Type* mainInitializerType;
};

/// The fluent part that every binding of `TService` shares; each operation returns the binding as its own class.
template <class TInitializer, class TService>
class ServiceInitializer<TInitializer, TService> : public ServiceInitializer<> {
 public:
  /// Also offers the service as `TRegister`, a base class or an interface of it.
  template <class TRegister>
  TInitializer& To() {
    const Type& target = TypeOf<TRegister>();
    if (registerTargets->Contains(&target))
      throw std::runtime_error(fmt::format("Type {} already registered", target.FullName()));
    if constexpr (std::same_as<TRegister, TService>) {
      return ToSelf();
    } else if constexpr (std::is_convertible_v<TService*, TRegister*>) {
      if (initializersRef->Contains(target)) {
        throw std::invalid_argument(fmt::format("{} is pending already", target.FullName()));
      }
      registerTargets->list.push_back(
          {&target, [](void* service) -> void* { return static_cast<TRegister*>(static_cast<TService*>(service)); }});
      initializersRef->Add(target, initializersRef->template Make<TargetTypeServiceInitializer>(
                                       *initializersRef, registerTargets, TypeOf<TService>()));
      return Self();
    } else {
      throw std::runtime_error("Register type must be assignable from service type");
    }
  }

  /// Also offers the service under its own type, next to the `To` targets.
  TInitializer& ToSelf() {
    const Type& self = TypeOf<TService>();
    if (registerTargets->Contains(&self))
      throw std::runtime_error(fmt::format("Type {} already registered", self.FullName()));
    registerTargets->list.push_back({&self, [](void* service) { return service; }});
    return Self();
  }

  /// Made when the context initializes, not on first resolution.
  TInitializer& NonLazy() {
    isLazy = false;
    return Self();
  }

  const Type& ServiceType() const override { return TypeOf<TService>(); }

 protected:
  ServiceInitializer(PendingServices& initializers, std::shared_ptr<RegisterTargets> targets, bool lazy)
      : ServiceInitializer<>(initializers, std::move(targets), lazy) {}

  TInitializer& Self() { return static_cast<TInitializer&>(*this); }

  /// What an object of `TService` that the binding made or was given looks like to the locator.
  static CreatedService MadeOf(TService& service, std::shared_ptr<void> owner = nullptr) {
    return {.service = &service, .handle = ObjectHandle::Of(service), .owner = std::move(owner)};
  }
};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator

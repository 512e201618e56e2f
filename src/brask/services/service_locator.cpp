/*
 * Turns pending bindings into stored services and finds services by type. `Initialize` and
 * `Resolve` both pass a pending binding to `Create`, which makes the object, stores one pointer
 * per offered type, drops the pending entries and then has the owning context inject it. A type is
 * looked for among the stored services, then the pending bindings, then in the child that exposes
 * it.
 */
#include "brask/services/service_locator.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "brask/context/context.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {

bool TargetTypeServiceInitializer::IsInitialized() const {
  return Main().IsInitialized();
}

bool TargetTypeServiceInitializer::IsLazy() const {
  return Main().IsLazy();
}

CreatedService TargetTypeServiceInitializer::CreateInstance() {
  // `Initialize` rather than `CreateInstance`, so that the main binding keeps what was made and
  // reports itself initialized.
  return Main().Initialize();
}

ServiceInitializer<>& TargetTypeServiceInitializer::Main() const {
  // Looked up on each call, because a `From` operation replaces the binding that was pending when
  // `To` added this entry.
  ServiceInitializer<>* main = initializersRef->Find(*mainInitializerType);
  if (!main) throw InitializationNotDefinedException();
  return *main;
}

void ServiceLocator::CheckType(const Type& type, bool isContext) const {
  if (isContext) throw WrongRegistrationMethodException();
  // Covers stored services only; a type that is still pending is refused by
  // `PendingServices::Add`.
  if (FindStored(type)) throw AlreadyRegisteredException(type.Id());
}

void ServiceLocator::Initialize() {
  if (_isInitialized) return;
  // Set before the loop, so a nested call returns at once and services made below can no longer
  // register bindings.
  _isInitialized = true;
  for (const Type* type : _serviceInitializers.Keys()) {
    ServiceInitializer<>* binding = _serviceInitializers.Find(*type);
    // Making one service can remove later keys. With
    // `Register<Scoreboard>().To<IScoreboard>().NonLazy()` completed, the keys are `Scoreboard`
    // and `IScoreboard`; creating the first removes both entries, and the second key finds null.
    if (!binding || binding->IsLazy()) continue;
    if (binding->IsInitialized()) {
      _serviceInitializers.Remove(*type);
    } else {
      Create(*type, *binding);
    }
  }
}

bool ServiceLocator::Resolve(const Type& type, void*& service) {
  service = nullptr;
  for (ServiceLocator* current = this; current;) {
    if (void* stored = current->FindStored(type)) {
      service = stored;
      return true;
    }
    if (ServiceInitializer<>* binding = current->_serviceInitializers.Find(type)) {
      current->Create(type, *binding);
      service = current->FindStored(type);
      // False when the type was pending but is not offered: a `Scoreboard` bound only
      // `To<IScoreboard>()` is made here, yet stored just as `IScoreboard`.
      return service != nullptr;
    }
    const auto adopted = current->_adoptedServices.find(&type);
    if (adopted == current->_adoptedServices.end()) return false;
    // A child that is gone serves nothing, as an empty locator would.
    const std::shared_ptr<ServiceLocator> child = adopted->second.lock();
    current = child.get();
  }
  return false;
}

void ServiceLocator::AdoptServices(const std::shared_ptr<ServiceLocator>& child, std::span<const Type* const> types) {
  for (const Type* type : types) {
    if (_adoptedServices.contains(type)) throw AlreadyAdoptedException(*type);
    if (FindStored(*type) || _serviceInitializers.Contains(*type)) throw AlreadyRegisteredException(type->Id());
    _adoptedServices.emplace(type, child);
  }
}

void ServiceLocator::ResetServices() {
  // An object stored under several types is dismissed once.
  std::set<const void*> dismissed;
  // Walks a copy, so a `Dismiss` that leads to another service being stored does not disturb the
  // loop.
  for (const StoredService& stored : std::vector(_services)) {
    if (!stored.handle.dismissible || !dismissed.insert(stored.handle.address).second) continue;
    stored.handle.dismissible->Dismiss();
  }
  // `owned` is not cleared, so objects held there outlive the reset, and `_isInitialized` stays
  // set.
  _serviceInitializers.Clear();
  _services.clear();
  _serviceInstances.clear();
}

// The pointer was already adjusted to `type` when stored, which is why the typed `Resolve` can
// cast it back from `void*`.
void* ServiceLocator::FindStored(const Type& type) const {
  const auto found = std::ranges::find(_services, &type, &StoredService::type);
  return found == _services.end() ? nullptr : found->service;
}

void ServiceLocator::Create(const Type& type, ServiceInitializer<>& binding) {
  CreatedService made = binding.Initialize();
  const auto pointerFor = [&made, &binding](const Type& target) {
    if (&target == &binding.ServiceType()) return made.service;
    // Reached when `LateRegister` gets an object through a base class: it is stored under its own
    // class, not under `TService`.
    return made.handle.type->Cast(made.handle.typed, target);
  };
  const RegisterTargets& targets = binding.Targets();
  if (targets.list.empty()) {
    Store(type, pointerFor(type), made.handle);
    _serviceInitializers.Remove(type);
  } else {
    for (const RegisterTargets::Target& target : targets.list) {
      Store(*target.type, target.upcast(made.service), made.handle);
      _serviceInitializers.Remove(*target.type);
    }
    if (!targets.Contains(made.handle.type)) _serviceInitializers.Remove(*made.handle.type);
  }
  // Also when the object's own class differs from the registered type: it must not be made a second time.
  _serviceInitializers.Remove(binding.ServiceType());
  // Empty for an object given by reference or copied from a template; the locator does not keep
  // those alive.
  if (made.owner) owned.push_back(made.owner);
  _serviceInstances.insert(made.handle.address);
  // Comes after storing, so a `Resolve` of this type during injection finds the service instead of
  // making another.
  _ownerContext->FulfillDependencies(made.handle);
  if (made.handle.refreshable) _ownerContext->AddRefreshAction(*made.handle.refreshable);
}

std::vector<ObjectHandle> ServiceLocator::ServiceObjects() const {
  std::vector<ObjectHandle> objects;
  std::set<const void*> seen;
  for (const StoredService& stored : _services) {
    // An object stored under two types has two entries with one address; the first supplies the
    // handle.
    if (seen.insert(stored.handle.address).second) objects.push_back(stored.handle);
  }
  return objects;
}

void ServiceLocator::Store(const Type& type, void* service, const ObjectHandle& handle) {
  if (FindStored(type)) throw std::invalid_argument(fmt::format("{} is stored already", type.FullName()));
  _services.push_back({.type = &type, .service = service, .handle = handle});
}

}  // namespace Glimmet::Vorn::Brask::ServiceLocator

#pragma once

/// A deferred holder: a resolve field of type `Lazy<TService>` gets one at injection, and the service is resolved
/// through the injecting context on the first read of `Value`. A read that finds nothing throws
/// ServiceNotFoundException and leaves the holder unresolved, so the next read tries again. The holder keeps its
/// context weakly: once that is gone, reads find nothing.
///
///     Lazy<Scoreboard> _scoreboard;   // described with .Resolve("_scoreboard", &Self::_scoreboard)
///     _scoreboard->Add(10);

#include "brask/types/type.h"
#include "engine/base/ref.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {

class Context;

/// What every holder has: the context that made it.
template <>
class Lazy<> {
 protected:
  explicit Lazy(Ref<Context> callerContext) : callerContext(std::move(callerContext)) {}

  /// Through the whole chain from the caller context; throws when nothing has it.
  void* Resolve(const Type& type) const;

  Ref<Context> callerContext;
};

template <class TService>
class Lazy<TService> : public Lazy<> {
 public:
  /// Empty until the container injects the field.
  Lazy() : Lazy<>(nullptr) {}

  TService& Value() {
    if (!hasValue) {
      value = static_cast<TService*>(Resolve(TypeOf<TService>()));
      hasValue = true;
    }
    return *value;
  }
  operator TService&() { return Value(); }  // NOLINT(google-explicit-constructor)
  TService* operator->() { return &Value(); }
  bool HasValue() const { return hasValue; }

 private:
  template <class T>
  friend Lazy<T> Brask::Detail::MakeLazy(Context& context);

  explicit Lazy(Context& context);

  TService* value = nullptr;
  bool hasValue = false;
};

template <class TService>
Lazy<TService>::Lazy(Context& context) : Lazy<>(Ref<Context>(&context)) {}

}  // namespace Glimmet::Vorn::Brask::ServiceLocator

namespace Glimmet::Vorn::Brask::Detail {

template <class TService>
ServiceLocator::Lazy<TService> MakeLazy(ServiceLocator::Context& context) {
  return ServiceLocator::Lazy<TService>(context);
}

}  // namespace Glimmet::Vorn::Brask::Detail

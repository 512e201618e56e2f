#pragma once

/// The container's operations as an object asks for them about itself: services and pool or factory items never
/// hold their context. Each call finds the context that owns `self` (the one that made it as a service, or the one
/// running its `Initialize`) and carries the operation out there, searching up the chain as the context does.
/// An object that no active context owns fails with ServiceInstanceNotFoundException.
///
///     void Chest::Initialize() {
///       ContextExtensions::FollowEvent<LevelWon>(*this, Bind<&Chest::Open>(this));
///       wallet = &ContextExtensions::Resolve<IWallet>(*this);
///     }

#include <utility>

#include "brask/context/context.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {

class ContextExtensions {
 public:
  template <class TService, class T>
  static TService& Resolve(T& self) {
    return Context::GetContextForObject(self).template Resolve<TService>();
  }

  template <std::derived_from<Event> TEvent, class T, class TPayload>
  static void SendEvent(T& self, TPayload&& eventData) {
    Context::GetContextForObject(self).template SendEvent<TEvent>(std::forward<TPayload>(eventData));
  }
  template <class TEvent, class T, class TCallback>
  static void FollowEvent(T& self, TCallback&& callback, int invocationOrder = 0) {
    Context::GetContextForObject(self).template FollowEvent<TEvent>(std::forward<TCallback>(callback), invocationOrder);
  }
  template <class TEvent, class T, class TCallback>
  static void UnfollowEvent(T& self, TCallback&& callback) {
    Context::GetContextForObject(self).template UnfollowEvent<TEvent>(std::forward<TCallback>(callback));
  }

  template <std::derived_from<Stream> TStream, class T, class TPayload>
  static void PlayStream(T& self, TPayload&& streamData) {
    Context::GetContextForObject(self).template PlayStream<TStream>(std::forward<TPayload>(streamData));
  }
  template <std::derived_from<Stream> TStream, class T>
  static void StopStream(T& self) {
    Context::GetContextForObject(self).template StopStream<TStream>();
  }
  template <std::derived_from<Stream> TStream, class T>
  static void PauseStream(T& self) {
    Context::GetContextForObject(self).template PauseStream<TStream>();
  }
  template <std::derived_from<Stream> TStream, class T>
  static void UnpauseStream(T& self) {
    Context::GetContextForObject(self).template UnpauseStream<TStream>();
  }
  template <class TStream, class T, class TCallback>
  static void FollowStream(T& self, TCallback&& callback, int invocationOrder = 0) {
    Context::GetContextForObject(self).template FollowStream<TStream>(std::forward<TCallback>(callback),
                                                                      invocationOrder);
  }
  template <class TStream, class T, class TCallback>
  static void UnfollowStream(T& self, TCallback&& callback) {
    Context::GetContextForObject(self).template UnfollowStream<TStream>(std::forward<TCallback>(callback));
  }

  template <std::derived_from<Timer> TTimer, class T, class TPayload>
  static void StartTimer(T& self, TPayload&& timerData) {
    Context::GetContextForObject(self).template StartTimer<TTimer>(std::forward<TPayload>(timerData));
  }
  template <std::derived_from<Timer> TTimer, class T>
  static void StopTimer(T& self) {
    Context::GetContextForObject(self).template StopTimer<TTimer>();
  }
  template <std::derived_from<Timer> TTimer, class T>
  static void PauseTimer(T& self) {
    Context::GetContextForObject(self).template PauseTimer<TTimer>();
  }
  template <std::derived_from<Timer> TTimer, class T>
  static void UnpauseTimer(T& self) {
    Context::GetContextForObject(self).template UnpauseTimer<TTimer>();
  }
  template <class TTimer, class T, class TCallback>
  static void FollowTimer(T& self, TCallback&& callback, int invocationOrder = 0) {
    Context::GetContextForObject(self).template FollowTimer<TTimer>(std::forward<TCallback>(callback), invocationOrder);
  }
  template <class TTimer, class T, class TCallback>
  static void UnfollowTimer(T& self, TCallback&& callback) {
    Context::GetContextForObject(self).template UnfollowTimer<TTimer>(std::forward<TCallback>(callback));
  }
};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator

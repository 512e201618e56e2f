#pragma once

#include "engine/base/listener.h"

namespace Glimmet::Vorn::Ostrel::Core {

/// Whether the device has a network, polled every few seconds without a request. Listeners hear each change.
class ConnectionListener {
 public:
  static void Init();

  static bool Reachable();

  static void AddListener(Listener<bool> listener);
  static void RemoveListener(const Listener<bool>& listener);
  static void AddPersistentListener(Listener<bool> listener);
  static void RemovePersistentListener(const Listener<bool>& listener);
};

}  // namespace Glimmet::Vorn::Ostrel::Core

#pragma once

namespace Glimmet {

/// Whether the device has a network. While it has none, every request fails, also those in flight.
class Network {
 public:
  static bool IsReachable();
  /// For the host.
  static void SetReachable(bool reachable);
};

}  // namespace Glimmet

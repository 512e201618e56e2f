#pragma once

namespace Glimmet::Vorn::Ostrel::Core {

/// Adds up, across runs, the seconds spent in the foreground with and without a network.
class ConnectionTracker {
 public:
  static void Init();

  /// These include the interval that is running.
  static float GetOnlineTime();
  static float GetOfflineTime();
  /// 0 while no time has been counted.
  static float GetOfflineRatio();

  /// The stored totals.
  static float GetTotalOnlineTime();
  static void SetTotalOnlineTime(float time);
  static float GetTotalOfflineTime();
  static void SetTotalOfflineTime(float time);
};

}  // namespace Glimmet::Vorn::Ostrel::Core

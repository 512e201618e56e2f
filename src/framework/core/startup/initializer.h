#pragma once

namespace Glimmet::Vorn::Ostrel::Core::Internal {

/// Starts the framework's managers in four phases. A step that throws is logged and reported, and the later steps
/// still run. It also bounds how long the loading screen waits for consent, the player's identity and cloud data.
class Initializer {
 public:
  static constexpr float MAX_INITIAL_WAIT_TIME = 5;

  /// The engine's three start-up hooks, in their order.
  static void SplashInitializeSystems();
  static void EarlyInitializeSystems();
  static void LateInitializeSystems();
  /// For the privacy manager, when the first consent flow ends. Only the first call counts.
  static void PostPrivacyInitializeSystems();
  static bool PostPrivacySystemsInitialized();

  /// False before the splash phase.
  static bool IsDebug();

  /// For the loading screen to poll. The first false answer stops the load timer.
  static bool LoaderHoldRequired();
  /// Runs at most once.
  static void StartLoadTimer();
  static float PassedLoadTime();
  /// False once the load timer has timed out.
  static bool HasTimeToLoad();
};

}  // namespace Glimmet::Vorn::Ostrel::Core::Internal

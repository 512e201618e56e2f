#pragma once

#include "engine/base/types/enum_table.h"
#include "engine/scene/component.h"

namespace Glimmet::Pexo {

/// The result of the last completed check.
GLIMMET_ENUM(NetStatus, PendingCheck, NoDNSConnection, WalledGarden, Connected);

/// Decides whether the game is online, and counts the time that it spends online and offline.
///
/// It asks the "connectivity.url" setting every two seconds of game time. Only the status 204 counts as online, so a
/// hotspot's login page does not. Changes are raised as `Actions::OnInternetStatusChanged`.
class InternetChecker : public Component {
 public:
  static inline Ref<InternetChecker> Instance;

  /// Seconds online or offline that have not been added to the player data yet: a fraction of one after a save.
  static double UnsavedSeconds(bool online);

  /// Starts the checks, which go on for the rest of the run.
  void Init();

  /// False until the first check has succeeded.
  bool isConnected = false;
  /// The testers' switch: the game counts as offline from the next completed check on.
  bool internetOverride = false;

 private:
  void OnCreate() override { Instance = this; }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  Routine CheckInternetStatus();
  Routine Check();
  void SetIsConnected();
  void SaveTime();
  /// Adds the game time since the last count to the connection's side.
  static void CountUpToNow();

  NetStatus status = NetStatus::PendingCheck;
};

}  // namespace Glimmet::Pexo

#pragma once

#include "engine/base/time/date_time.h"

namespace Glimmet::Vorn::Ostrel::Tools::Cloud {

/// Keeps a copy of selected player data in the platform's cloud.
class UserDataSynchronizer {
 public:
  static void Init();

  /// True while the start-up fetch runs.
  static bool IsRequesting();
  /// Stops waiting for the cloud, and drops the answers that arrive later.
  static void LockUserData();
  /// When this device last matched the cloud copy; the minimum date when it never did.
  static DateTime GetLastSaveDate();
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Cloud

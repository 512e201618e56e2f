#pragma once

namespace Glimmet {

/// Turns SIGTERM, SIGINT and SIGHUP into a request to quit in good order.
class QuitSignals {
 public:
  /// Also keeps a closed pipe or socket from ending the process.
  static void Catch();
  static bool Received();
};

}  // namespace Glimmet

#pragma once

#include <chrono>

namespace Glimmet {

/// Holds a loop to the application's target frame rate.
class FramePacer {
 public:
  /// Sleeps until the next frame is due. A late frame is not made up for.
  void WaitForNextFrame();

 private:
  std::chrono::steady_clock::time_point due;
};

}  // namespace Glimmet

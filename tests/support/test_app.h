#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/engine_log.h"
#include "engine/base/time/simulated_clock.h"
#include "engine/host/runtime.h"
#include "support/temp_folder.h"

namespace Glimmet {

/// A running application on simulated time, with a data folder of its own and nothing to draw on.
/// An exception that the engine catches fails the test, unless `TakeExceptions` claims it.
class TestApp {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  explicit TestApp(AppDefinition app = {}, Settings::Values settings = {});
  ~TestApp();

  /// Runs frames, letting work in flight finish before each.
  void Step(int frames = 1);
  void Wait(double seconds);
  /// False when the condition does not hold within that much simulated time.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double seconds = 30);

  /// Sends the application to the background for a while, and runs the frame that announces its return.
  void StayAway(double seconds);
  /// Quits, lets `secondsAway` pass, and starts again on the same data folder.
  void Restart(double secondsAway = 0);

  /// Whether a message of this or an earlier run contains `text`.
  bool Logged(std::string_view text) const;
  /// The messages of the exceptions caught since the last call.
  std::vector<std::string> TakeExceptions();

  Runtime& GetRuntime() { return *runtime; }
  const std::filesystem::path& DataFolder() const { return folder.Path(); }

  SimulatedClock clock;
  /// For the next start.
  RuntimeOptions options;

 private:
  void Launch();

  AppDefinition app;
  TempFolder folder;
  mutable std::mutex logMutex;
  std::vector<LogMessage> log;
  std::vector<std::string> exceptions;
  std::optional<Runtime> runtime;
};

}  // namespace Glimmet

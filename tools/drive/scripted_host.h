#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/assembly.h"
#include "app/launch.h"
#include "drive/frame_stats.h"
#include "engine/base/time/simulated_clock.h"
#include "engine/host/frame_pacer.h"
#include "engine/host/gl_window.h"
#include "engine/host/system_clock.h"

namespace Glimmet::Drive {

struct DriveOptions {
  App::LaunchOptions launch;
  int64_t utcTicks = SimulatedClock::kDefaultUtcTicks;
  uint64_t seed = 0;
  /// Paces and draws as the window does.
  bool realTime = false;
};

/// Runs the game on a device that does only what it is told. The engine is up from construction, so the store and
/// the network can be set; the application starts with the first frame. Points are pixels from the top left.
class ScriptedHost {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  explicit ScriptedHost(DriveOptions options, AppDefinition app = App::Assemble());

  void Step(int64_t frames = 1);
  void Wait(double seconds);
  /// False when the condition does not hold within that time.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double seconds);

  /// Runs the frames of a short touch.
  void Tap(Vec2 point);
  /// Taps the centre of a button; throws `DriveError` when it is not offered.
  void Press(std::string_view button);

  /// Both start the application if it has not started.
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  /// What a support button of the framework does; starts the application if it has not started.
  void AskForSupport();
  /// What a share button of the game would do: shares the text, or without one the frame as a picture. Starts the
  /// application if it has not started.
  void Share(const std::optional<std::string>& text);
  /// Before the start, this is the link that launches the application.
  void OpenLink(std::string link);

  /// What a tap on the scheduled or shown notification of that id does: the running game ends, and the next frame
  /// starts it again, opened from the notification. Throws `DriveError` when there is no such notification.
  void OpenNotification(int32_t id);

  /// Throws `DriveError` when the file cannot be written.
  void SaveScreenshot(const std::filesystem::path& file);
  /// Since the last call.
  FrameStats TakeStats();
  /// In real time, until the frames drawn so far are painted.
  void AwaitPainted() {
    if (display) display->AwaitPainted();
  }
  /// In real time, whether a frame waits for its time; without, frames follow each other as fast as they are made.
  void SetPaced(bool paced) { isPaced = paced; }

  /// Pauses and quits; nothing but `Relaunch` may follow.
  void Quit();
  /// Brings the engine up afresh on the same data folder. Without a `Quit` before it, the last run gets no warning.
  void Relaunch();
  /// Whether the application or a signal has asked for the end; no more frames run then.
  bool IsQuitRequested() const;

  Backend::LocalBackend& GetBackend() { return launch->GetBackend(); }

  SimulatedClock clock;
  /// For the next launch.
  DriveOptions options;

 private:
  void Start();
  void RunFrame();
  /// Moves the clock to the next frame, and lets work in flight finish unless time is real.
  void AwaitFrame();

  AppDefinition app;
  SystemClock machineClock;
  FramePacer pacer;
  bool isPaced = true;
  FrameStats stats;
  /// When the last frame began, by the machine's clock; nothing after a break between two commands.
  std::optional<double> lastFrameTime;
  bool started = false;
  bool hasDrawn = false;
  std::unique_ptr<GlWindow> display;
  std::optional<App::Launch> launch;
};

}  // namespace Glimmet::Drive

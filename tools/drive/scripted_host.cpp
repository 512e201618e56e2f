/*
 * Turns script commands into frames of one launched game. Waits and taps end in RunFrame, which
 * starts the application once, moves the simulated clock on and then runs the engine's frame.
 * Without real time a frame is worth exactly kFrameSeconds; with it, the clock follows the
 * machine's. Relaunch replaces launch and display together, while Quit leaves no launch, so
 * whatever uses one needs a Relaunch in between.
 */
#include "drive/scripted_host.h"

#include <utility>

#include <fmt/format.h>

#include "drive/drive_error.h"
#include "drive/screen_space.h"
#include "drive/state.h"
#include "engine/assets/folders.h"
#include "engine/base/system/files.h"
#include "engine/host/quit_signals.h"
#include "engine/input/input_queue.h"
#include "engine/net/http.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/render/sprites.h"
#include "engine/routine/tasks.h"
#include "engine/scene/application.h"
#include "engine/scene/time.h"
#include "framework/device/media/social_media_manager.h"
#include "framework/support/help_center.h"
#include "platform/java/android/notification_spool.h"

namespace Glimmet::Drive {
namespace {

/// Apart from the fingers that a script numbers itself.
constexpr int64_t kTapPointer = -1;

}  // namespace

ScriptedHost::ScriptedHost(DriveOptions driveOptions, AppDefinition app)
    : options(std::move(driveOptions)), app(std::move(app)) {
  // Set once, ahead of the first launch; a later Relaunch does not rewind the clock.
  clock.SetUtcTicks(options.utcTicks);
  Relaunch();
}

void ScriptedHost::Step(int64_t frames) {
  // Time spent between two commands must not count as play, so the first frame advances by
  // kFrameSeconds.
  lastFrameTime.reset();
  for (int64_t frame = 0; frame < frames && !IsQuitRequested(); ++frame) RunFrame();
}

void ScriptedHost::Wait(double seconds) {
  static_cast<void>(StepUntil([] { return false; }, seconds));
}

bool ScriptedHost::StepUntil(const std::function<bool()>& condition, double seconds) {
  lastFrameTime.reset();
  // Half a frame of slack keeps rounding in the summed clock from adding a frame: 0.05 seconds
  // ends at 2.5 frames, so three run. The condition is tested before the time, so one that the
  // last frame fulfils still counts.
  for (const double end = clock.RealSeconds() + seconds - kFrameSeconds / 2; !condition(); RunFrame()) {
    if (clock.RealSeconds() >= end || IsQuitRequested()) return false;
  }
  return true;
}

void ScriptedHost::Tap(Vec2 point) {
  InputQueue::TouchDown(kTapPointer, FlipY(point));
  InputQueue::TouchUp(kTapPointer, FlipY(point));
  // The finger lands, lifts, and is gone.
  Step(3);
}

void ScriptedHost::Press(std::string_view button) {
  // The box is already measured from the top left, as Tap expects.
  const std::optional<ButtonState> found = FindButton(button);
  if (!found) throw DriveError(fmt::format("The button {} is not offered", button));
  Tap(found->box.Center());
}

void ScriptedHost::SetPaused(bool paused) {
  Start();
  launch->GetRuntime().SetPaused(paused);
}

void ScriptedHost::SetFocused(bool focused) {
  Start();
  launch->GetRuntime().SetFocused(focused);
}

void ScriptedHost::AskForSupport() {
  Start();
  Vorn::Ostrel::Tools::Support::HelpCenter::GetSupport();
}

void ScriptedHost::Share(const std::optional<std::string>& text) {
  Start();
  if (text) return Vorn::Ostrel::SocialMediaManager::Share(*text);
  const Picture picture = Graphics::Capture(Camera::Main().Get(), Screen::Width(), Screen::Height());
  Vorn::Ostrel::SocialMediaManager::Share(picture.EncodePng(), "frame.png");
}

void ScriptedHost::OpenLink(std::string link) {
  launch->GetRuntime().OpenLink(std::move(link));
}

void ScriptedHost::OpenNotification(int32_t id) {
  Platform::Java::NotificationSpool phone(Folders::Persistent());
  const auto entries = phone.Entries();
  const auto missing = [id] { return DriveError(fmt::format("There is no notification {}", id)); };
  // Checked before anything ends, so an unknown id leaves the game running.
  if (std::ranges::none_of(entries, [id](const auto& entry) { return entry.id == id; })) throw missing();
  // The running game keeps writing the list until it has quit, so the tap comes after that.
  if (started) Quit();
  // The entry may have gone while the game quit. The result is kept until a launch exists again,
  // so the host stays usable after the throw.
  const bool tapped = phone.Tap(id);
  if (!launch) Relaunch();
  if (!tapped) throw missing();
}

void ScriptedHost::SaveScreenshot(const std::filesystem::path& file) {
  // A screenshot may come before the first frame has made the display.
  if (display) display->Create();
  const Picture picture = Graphics::Capture(Camera::Main().Get(), Screen::Width(), Screen::Height());
  if (!Files::Write(std::filesystem::absolute(file), picture.EncodePng()))
    throw DriveError("Cannot write " + file.string());
}

FrameStats ScriptedHost::TakeStats() {
  return std::exchange(stats, {});
}

void ScriptedHost::Quit() {
  launch->GetRuntime().Quit();
  launch.reset();
}

void ScriptedHost::Relaunch() {
  // The launch goes before the display, as it does when the members are destroyed.
  launch.reset();
  display.reset();
  if (options.realTime) GlWindow::PrepareDriver(true);
  // Options are read here, so changes made since the last launch take effect, while the clock
  // carries on from where it stands.
  launch.emplace(options.launch, clock, options.seed);
  started = false;
  hasDrawn = false;
  if (const auto& size = options.launch.size) Screen::SetSize(size->x, size->y);
  if (options.realTime) {
    if (!app.firstAtlas.empty()) Sprites::DecodeAhead(app.firstAtlas);
    // Made by the first frame's draw, once the start and the frame's work have run beside the driver's loading.
    display = GlWindow::PlanWindowless(Screen::Size());
    Graphics::Attach(*display);
  }
}

bool ScriptedHost::IsQuitRequested() const {
  return QuitSignals::Received() || Application::IsQuitRequested();
}

void ScriptedHost::Start() {
  // The flag is set before the runtime starts, so a repeated call falls through at once.
  if (std::exchange(started, true)) return;
  launch->GetRuntime().Start(app);
}

void ScriptedHost::RunFrame() {
  Start();
  AwaitFrame();
  // The clock has moved by now, so a Wait also ends in a paused application; the paused frame
  // leaves no statistics.
  if (Application::IsPaused()) return;
  const double begin = machineClock.RealSeconds();
  launch->GetRuntime().RunFrame();
  // In milliseconds, and without the wait for the frame's turn: 0.004 seconds are added as 4.
  stats.Add((machineClock.RealSeconds() - begin) * 1000, Graphics::LastDrawCalls());
  // As the window does: decoded earlier, the atlases would slow the graphics driver's loading.
  if (options.realTime && !std::exchange(hasDrawn, true)) Sprites::DecodeAhead();
}

void ScriptedHost::AwaitFrame() {
  if (!options.realTime) {
    // Work in flight finishes before time moves, so its results do not depend on how fast the
    // machine is.
    Tasks::WaitForWorkers();
    Http::Settle();
    clock.Advance(kFrameSeconds);
    return;
  }
  if (isPaced) pacer.WaitForNextFrame();
  // Read after the pacer's wait, so the gap includes it: frames at 10.00 and 10.05 advance the
  // clock by 0.05.
  const double now = machineClock.RealSeconds();
  clock.Advance(lastFrameTime ? now - *lastFrameTime : kFrameSeconds);
  lastFrameTime = now;
}

}  // namespace Glimmet::Drive

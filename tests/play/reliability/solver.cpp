/*
 * Plays the game in small steps: PlayUntil reads the state, asks the goal about it, and hands it
 * to Move, which makes one step and returns. Each decision starts from a freshly read state, so no
 * plan is carried from step to step. What the solver remembers is the last look of the screen and
 * when that look began, which is how HasStalled notices that its steps change nothing. ReachLevel
 * and WinLevel are goals laid over the same loop.
 */
#include "play/reliability/solver.h"

#include <stdexcept>

#include "drive/interpreter.h"
#include "play/ways_on.h"

namespace Glimmet {
namespace {

constexpr int kIdleFrames = 6;
constexpr double kPatienceSeconds = 90;
constexpr double kHoldSeconds = 1.2;
/// How long a screen may stay as it is before a person tries the back key.
constexpr double kBackAfterSeconds = 3;
/// Where no screen has anything to press.
constexpr Vec2 kBlankSpot{2, 600};

}  // namespace

void Solver::Move(const Drive::GameState& state) {
  // This goes first in each move because it also records the look; behind another branch, the
  // record would fall behind the screen.
  if (HasStalled(state)) {
    // As a person does when nothing on the screen moves on, such as a full-screen ad without a close button.
    player.Do("key Escape");
    player.Host().Step(kIdleFrames);
  } else if (std::ranges::count(state.panels, "Tutorial") > 0) {
    player.Tap(kBlankSpot);
  } else if (state.status == "Gameplay" && state.popup == "None" && state.level) {
    if (!Press(kToolsAway)) FindDifference(state);
  } else if (state.status == "Preload" || state.status == "Transition") {
    player.Host().Step(kIdleFrames);
  } else if (!PressWayOn()) {
    player.Host().Step(kIdleFrames);
  }
}

bool Solver::HasStalled(const Drive::GameState& state) {
  std::string look = fmt::format("{} {} {} {} {}", state.status, state.menu, state.popup, fmt::join(state.panels, ","),
                                 state.level ? state.level->id : "-");
  // Within a level the buttons can stay the same from find to find, so the number found is what
  // shows progress.
  if (state.level)
    look += fmt::format(" {}", std::ranges::count(state.level->differences, true, &Drive::DifferenceState::found));
  for (const Drive::ButtonState& button : Drive::OfferedButtons()) look += " " + button.name;
  const double now = player.Host().clock.RealSeconds();
  if (look != lastLook) {
    lastLook = std::move(look);
    lookSince = now;
    return false;
  }
  if (now - lookSince < kBackAfterSeconds) return false;
  // Without this the back key would go down on each move after the third second instead of once in
  // three.
  lookSince = now;
  return true;
}

void Solver::PlayUntil(const std::function<bool(const Drive::GameState&)>& goal) {
  const SimulatedClock& clock = player.Host().clock;
  const double end = clock.RealSeconds() + kPatienceSeconds;
  for (Drive::GameState state = player.State(); !goal(state); state = player.State()) {
    if (clock.RealSeconds() > end || player.Host().IsQuitRequested()) {
      throw std::runtime_error("The game is stuck: " + Drive::Interpreter(player.Host()).Execute("state"));
    }
    Move(state);
  }
}

void Solver::ReachLevel() {
  PlayUntil([](const Drive::GameState& state) { return state.status == "Gameplay"; });
}

void Solver::WinLevel() {
  // Reaching the level separately gives the win its own 90 seconds.
  ReachLevel();
  PlayUntil([](const Drive::GameState& state) { return state.status == "LevelSuccess"; });
}

bool Solver::PressWayOn() {
  return Press(kToolsAway) || Press(kWaysOn);
}

bool Solver::Press(std::span<const std::string_view> names) {
  const std::vector<Drive::ButtonState> buttons = Drive::OfferedButtons();
  // The order of the names decides, not the order on the screen.
  for (const std::string_view name : names) {
    const auto button = std::ranges::find(buttons, name, &Drive::ButtonState::name);
    if (button == buttons.end()) continue;
    player.Tap(button->box.Center());
    return true;
  }
  return false;
}

void Solver::FindDifference(const Drive::GameState& state) {
  const Vec2 point = std::ranges::find(state.level->differences, false, &Drive::DifferenceState::found)->upper;
  const Rect window = state.level->upper;
  // An unfound difference out of view is found again by a later move, which then taps it.
  if (window.Contains(point)) {
    player.Tap(point);
  } else {
    // A long touch brings the whole picture back.
    player.Touch(0, "down", window.Center()).Wait(kHoldSeconds).Touch(0, "up", window.Center());
  }
  player.Host().Step(kIdleFrames);
}

}  // namespace Glimmet

/*
 * Drives the game with weighted random moves, in bursts. A burst looks at the screen, then repeats
 * one move, a restart if the game asked to quit, and another look, and finally puts the device in
 * order. Each look refreshes the buttons and remembered places at which later moves aim. Device
 * commands pass through one function that writes them to the diary before running them. Choices
 * come from a single random generator, so adding, dropping or reordering a draw changes the rest
 * of a seed's run.
 */
#include "play/reliability/monkey.h"

#include "engine/render/screen.h"

namespace Glimmet {
namespace {

using Backend::Fault;
using Backend::LocalBackend;

constexpr int kMostMovesInABurst = 160;
constexpr int kFingers = 3;
constexpr int kMinute = 60;
constexpr int kDay = 24 * 60 * kMinute;

// BreakService picks from this list and Settle mends by it, so a route that can be broken must be
// listed here.
constexpr std::string_view kRoutes[] = {LocalBackend::kConnectivityRoute, LocalBackend::kTimeRoute,
                                        LocalBackend::kRemoteConfigRoute, LocalBackend::kIdentityRoute,
                                        LocalBackend::kBucketRoute,       LocalBackend::kCdnRoute};

}  // namespace

void Monkey::Burst() {
  // Only the diary starts afresh; button places and the record of what was reached carry over from
  // burst to burst.
  diary.clear();
  Observe();
  for (int moves = random.Next(1, kMostMovesInABurst); moves > 0; --moves) {
    MakeMove();
    if (player.Host().IsQuitRequested()) Restart();
    Observe();
  }
  Settle();
}

void Monkey::MakeMove() {
  constexpr std::pair<int, void (Monkey::*)()> kWeightedMoves[] = {
      {26, &Monkey::PressOffered},   {12, &Monkey::TapAnywhere},  {6, &Monkey::TapTwoAtOnce},
      {4, &Monkey::TapWhileWaiting}, {6, &Monkey::TapDifference}, {2, &Monkey::LoseLives},
      {7, &Monkey::PlaySensibly},    {5, &Monkey::MoveOneFinger}, {3, &Monkey::Drag},
      {3, &Monkey::Pinch},           {6, &Monkey::PressBack},     {11, &Monkey::Idle},
      {2, &Monkey::LeaveForAWhile},  {1, &Monkey::ToggleFocus},   {2, &Monkey::ToggleNetwork},
      {1, &Monkey::BreakService},    {2, &Monkey::SetClock},      {1, &Monkey::SeldomRestart}};
  int total = 0;
  // The weights now add up to 100, so each reads as a percentage, but summing them here lets one
  // change alone.
  for (const auto& [weight, move] : kWeightedMoves) total += weight;
  int lot = random.Next(total);
  for (const auto& [weight, move] : kWeightedMoves) {
    lot -= weight;
    // The test is strict because lots start at 0: 0 to 25 give PressOffered, and 26 leaves 0, then
    // -12, which gives TapAnywhere. The lot is below the total, so some move is always chosen.
    if (lot < 0) return (this->*move)();
  }
}

void Monkey::Observe() {
  const Drive::GameState state = player.State();
  reached.insert({"menu:" + state.menu, "popup:" + state.popup});
  for (const std::string& panel : state.panels) reached.insert("panel:" + panel);
  offered = Drive::OfferedButtons();
  // Places are never removed, and a button seen again under the same name overwrites its old
  // centre.
  for (const Drive::ButtonState& button : offered) buttonPlaces[button.name] = button.box.Center();
  diary.push_back(fmt::format("  -> {:.2f} s: {} {} {} [{}] {} lives {} hints {} zoom {}",
                              player.Host().clock.RealSeconds(), state.status, state.menu, state.popup,
                              fmt::join(state.panels, " "), state.level ? state.level->id : "-", state.lives,
                              state.hints, state.zoom));
}

void Monkey::Settle() {
  while (!fingersDown.empty()) Touch(fingersDown.begin()->first, "up", fingersDown.begin()->second);
  // BreakService keeps no note of what it broke, so every route is reset.
  for (const std::string_view route : kRoutes) player.Host().GetBackend().Server().SetFault(route, {});
  for (const char* command : {"focus on", "network on", "step 2"}) Do(command);
}

void Monkey::PressOffered() {
  if (offered.empty()) return Idle();
  const Drive::ButtonState button = OneOf(offered);
  reached.insert("button:" + button.name);
  diary.push_back("(" + button.name + ")");
  Tap(button.box.Center());
  // Without this, what the button opens would seldom be ready for the next press.
  if (OneIn(2)) Do("wait 0.7");
}

void Monkey::TapAnywhere() {
  Tap(LikelyPoint());
}

void Monkey::TapTwoAtOnce() {
  const std::optional<Drive::LevelState> level = player.State().level;
  const Vec2 first = offered.empty() ? LikelyPoint() : OneOf(offered).box.Center();
  const Vec2 second = level && OneIn(2) ? OneOf(level->differences).lower : LikelyPoint();
  Touch(0, "down", first);
  if (OneIn(2)) Do("step 1");
  // The second finger goes down before the first is lifted, so the two touches overlap; the
  // optional steps vary how far apart they come.
  Touch(1, "down", second);
  Do("step 1");
  Touch(0, "up", first);
  if (OneIn(4)) Do("key Escape");
  if (OneIn(2)) Do("step 1");
  Touch(1, "up", second);
  Do("step 1");
}

/// Meets every frame of a transition.
void Monkey::TapWhileWaiting() {
  const Vec2 point = LikelyPoint();
  const bool pressesBack = OneIn(3);
  for (int count = random.Next(3, 30); count > 0; --count) {
    if (pressesBack) Do("key Escape");
    Tap(point);
  }
}

void Monkey::TapDifference() {
  // This copy must outlive the tap, because the difference chosen below is a reference into it.
  const std::optional<Drive::LevelState> level = player.State().level;
  if (!level) return PressOffered();
  const Drive::DifferenceState& difference = OneOf(level->differences);
  Tap(OneIn(2) ? difference.upper : difference.lower);
}

void Monkey::LoseLives() {
  if (!player.State().level) return PressOffered();
  diary.push_back("(misses)");
  // The level may leave the screen between two taps.
  for (int misses = random.Next(1, 4); misses > 0 && player.State().level; --misses) player.Miss();
}

void Monkey::PlaySensibly() {
  const int moves = random.Next(1, 25);
  // The solver acts on the player directly, so the diary gets only this count, not the single
  // moves.
  diary.push_back(fmt::format("({} sensible moves)", moves));
  for (int move = 0; move < moves; ++move) solver.Move(player.State());
}

/// The finger may stay down through the moves that follow.
void Monkey::MoveOneFinger() {
  // With no finger down there is nothing to lift, so one is pressed; otherwise one time in four
  // presses again, perhaps with a finger that is already down.
  if (fingersDown.empty() || OneIn(4)) {
    Touch(random.Next(kFingers), "down", LikelyPoint());
  } else {
    const auto [finger, point] = OneOf(fingersDown);
    Touch(finger, "up", point);
  }
  Do(fmt::format("step {}", random.Next(1, 45)));
  if (!fingersDown.empty() && OneIn(2)) Touch(fingersDown.begin()->first, "up", fingersDown.begin()->second);
}

void Monkey::Drag() {
  const Vec2 from = LikelyPoint();
  const Vec2 to = AnyPoint();
  const int steps = random.Next(1, 12);
  for (int step = 0; step <= steps; ++step) {
    // The cast keeps the division from truncating to 0 before the last step. With 4 steps from x
    // 100 to 300, the finger visits 100, 150, 200, 250 and 300.
    Touch(0, step == 0 ? "down" : "move", from + (to - from) * (static_cast<float>(step) / steps));
    Do("step 1");
  }
  Touch(0, "up", to);
}

void Monkey::Pinch() {
  const Vec2 middle = AnyPoint();
  const int steps = random.Next(2, 15);
  // Halved, so each finger ends at most half way to the drawn point's distance. With 5 steps,
  // middle x 200 and drawn x 400, the stride is 20 and the fingers reach 300 and 100.
  const Vec2 stride = (AnyPoint() - middle) / static_cast<float>(2 * steps);
  const bool spreads = !OneIn(3);
  for (int step = 0; step <= steps; ++step) {
    const Vec2 reach = stride * static_cast<float>(spreads ? step : steps - step);
    const char* phase = step == 0 ? "down" : step == steps ? "up" : "move";
    Touch(0, phase, middle + reach);
    Touch(1, phase, middle - reach);
    Do("step 1");
  }
}

void Monkey::PressBack() {
  Do("key Escape");
  Do(fmt::format("step {}", random.Next(1, 40)));
}

void Monkey::Idle() {
  Do(fmt::format("step {}", random.Next(1, OneIn(40) ? 1800 : 60)));
}

void Monkey::LeaveForAWhile() {
  constexpr int kAbsences[] = {0, 5, 3 * kMinute, 40 * kMinute, kDay, 30 * kDay};
  Do("pause");
  // The clock moves between pause and resume, so the game meets the whole absence at once on its
  // return.
  player.Host().clock.Advance(OneOf(kAbsences));
  Do("resume");
}

void Monkey::ToggleFocus() {
  Do(OneIn(2) ? "focus on" : "focus off");
}

void Monkey::ToggleNetwork() {
  Do(OneIn(2) ? "network on" : "network off");
}

void Monkey::BreakService() {
  const Fault faults[] = {Fault::Status(403), Fault::Status(500), Fault::Garbled(), Fault::HalfBody()};
  // The CDN fails in 7 cases of 12: half outright, plus a sixth of the other half. The fault lasts
  // until Settle or until another replaces it on that route.
  const std::string_view route = OneIn(2) ? LocalBackend::kCdnRoute : OneOf(kRoutes);
  diary.push_back(fmt::format("({} fails)", route));
  player.Host().GetBackend().Server().SetFault(route, OneOf(faults));
}

void Monkey::SetClock() {
  constexpr int kShifts[] = {1, 61 * kMinute, kDay, 9 * kDay, 400 * kDay};
  const int shift = OneOf(kShifts);
  Do(fmt::format("clock {}", OneIn(3) ? -shift : shift));
}

/// A start costs as much as a thousand frames.
void Monkey::SeldomRestart() {
  // With a weight of 1 in 100, this makes about one move in 300 a restart.
  if (OneIn(3)) Restart();
}

void Monkey::Restart() {
  diary.push_back("(restart)");
  // Forgotten first, so that no later move lifts a finger pressed before the restart.
  fingersDown.clear();
  player.Restart(OneIn(2) ? kDay : 0);
  if (OneIn(4)) Do("network off");
}

void Monkey::Do(const std::string& command) {
  // Written before the command runs, so if it throws, the diary's last line names it.
  diary.push_back(command);
  player.Do(command);
}

// The point is taken by value because callers pass one stored in fingersDown, whose entry is
// erased here on "up".
void Monkey::Touch(int finger, std::string_view phase, Vec2 point) {
  Do(fmt::format("touch {} {} {:.0f} {:.0f}", finger, phase, point.x, point.y));
  fingersDown[finger] = point;
  if (phase == "up") fingersDown.erase(finger);
}

void Monkey::Tap(Vec2 point) {
  Do(fmt::format("tap {:.0f} {:.0f}", point.x, point.y));
}

Vec2 Monkey::AnyPoint() {
  // Braces evaluate left to right, so x is always drawn before y and a seed replays the same
  // points.
  return {random.Next(Screen::Width()), random.Next(Screen::Height())};
}

Vec2 Monkey::LikelyPoint() {
  return buttonPlaces.empty() || OneIn(3) ? AnyPoint() : OneOf(buttonPlaces).second;
}

}  // namespace Glimmet

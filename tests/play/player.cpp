/*
 * Runs the game on a scripted host over a temporary folder and turns a player's steps into host
 * calls or text commands. The constructor settles the settings and builds the host, and the other
 * methods go through it. Find, Miss and Win read the game's state afresh for their taps, so no
 * copy of it can go stale here. A refused command or a find that does not count throws, while an
 * exception caught by the engine is recorded as a test failure.
 */
#include "play/player.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "drive/interpreter.h"
#include "engine/base/engine_log.h"
#include "game/core/data/user_data.h"
#include "support/temp_folder.h"

namespace Glimmet {
namespace {

// ADD_FAILURE marks the test as failed without ending it, so the step under way still runs on.
void FailOnCaughtExceptions() {
  EngineLog::AddSink([](const LogMessage& message) {
    if (message.type != LogType::Exception) return;
    ADD_FAILURE() << "The engine caught: " << message.text << " (in " << message.stackTrace << ")";
  });
}

/// The point of the upper copy that is farthest from any difference.
Vec2 EmptySpot(const Drive::LevelState& level) {
  // Tries the 11 by 11 inner points of a 12-step grid and leaves out the picture's edges. In a
  // picture 240 wide the columns lie at 20, 40 and so on to 220.
  constexpr int kSteps = 12;
  Vec2 best{0};
  // Below any real distance, so the first point is taken even when it lies inside a box.
  float bestClearance = -1;
  for (int row = 1; row < kSteps; ++row) {
    for (int column = 1; column < kSteps; ++column) {
      const Vec2 point = level.upper.Min() + level.upper.Size() * Vec2(column, row) / float{kSteps};
      float clearance = level.upper.width;
      for (const Drive::DifferenceState& difference : level.differences) {
        // The nearest point of the box; a point inside the box clamps to itself and gets clearance
        // 0.
        const Vec2 nearest = glm::clamp(point, difference.box.Min(), difference.box.Max());
        clearance = std::min(clearance, glm::distance(point, nearest));
      }
      // Of equally clear points the first one stays, so the same state gives the same spot.
      if (clearance <= bestClearance) continue;
      best = point;
      bestClearance = clearance;
    }
  }
  return best;
}

}  // namespace

// The host is declared last and so destroyed first, while the folder it writes to still exists. It
// is optional because its settings name that folder and must be built before it.
struct Player::Device {
  TempFolder folder;
  std::optional<Drive::ScriptedHost> host;
};

// Both inserts go to the front, so the caller's settings stay last: a test's device.region=DE
// follows the default device.region=US and is meant to take over from it.
Player::Player(std::vector<std::string> settings, Drive::DriveOptions options) : device(std::make_unique<Device>()) {
  // Whatever the machine that runs the tests is set to.
  settings.insert(settings.begin(), {"device.language=English", "device.region=US", "device.dark_mode=false"});
  // The player's cloud and the payment service's records stay inside the test's folder, unless the test shares them
  // between devices.
  settings.insert(settings.begin(), {"cloud.folder=" + (device->folder.Path() / "cloud").string(),
                                     "payments.folder=" + (device->folder.Path() / "payments").string()});
  // Replaces any overrides already in the options; callers pass theirs as settings.
  options.launch.overrides = std::move(settings);
  // A folder inside the test's own, so that what the game keeps beside its data folder stays there too.
  if (options.launch.dataFolder.empty()) options.launch.dataFolder = device->folder / "data";
  const bool sample = options.launch.sample;
  device->host.emplace(std::move(options), App::Assemble(sample));
  FailOnCaughtExceptions();
}

// Defaulted here, where Device is complete, as unique_ptr needs that to delete it.
Player::Player(Player&&) = default;

Player::~Player() = default;

Player Player::BeforeLevel(int number, std::vector<std::string> settings) {
  Player player(std::move(settings));
  // An install puts the player on the first level in its first frame.
  player.Do("step 1");
  // The stored level counts from zero: level 4 is stored as 3.
  Pexo::UserData::RegularLevel.Set(number - 1);
  player.Do("until status MainMenu");
  return player;
}

Player Player::AtLevel(int number, std::vector<std::string> settings) {
  Player player = BeforeLevel(number, std::move(settings));
  player.Play();
  return player;
}

Player& Player::Do(std::string_view command) {
  const std::string answer = Drive::Interpreter(Host()).Execute(command);
  // Compares the start of the answer's text, so "ok" has to be its first field.
  if (!answer.starts_with(R"({"ok":true)")) throw std::runtime_error(fmt::format("{}: {}", command, answer));
  return *this;
}

Player& Player::Wait(double seconds) {
  Host().Wait(seconds);
  return *this;
}

Player& Player::Tap(Vec2 point) {
  Host().Tap(point);
  return *this;
}

Player& Player::Touch(int finger, std::string_view phase, Vec2 point) {
  return Do(fmt::format("touch {} {} {} {}", finger, phase, point.x, point.y));
}

// Runs 31 frames, one with both fingers going down and 30 moves. From 30 to 110 the half-distance
// is 70 at step 15. Both touches are given before the step, so they share a frame.
Player& Player::Pinch(Vec2 center, float from, float to) {
  constexpr int kSteps = 30;
  for (int step = 0; step <= kSteps; ++step) {
    const Vec2 reach(Lerp(from, to, static_cast<float>(step) / kSteps), 0);
    const char* phase = step == 0 ? "down" : "move";
    Touch(0, phase, center - reach).Touch(1, phase, center + reach).Do("step 1");
  }
  return *this;
}

Player& Player::EndPinch(Vec2 center, float reach) {
  return Touch(0, "up", center - Vec2(reach, 0)).Touch(1, "up", center + Vec2(reach, 0)).Do("step 1");
}

Player& Player::Press(std::string_view button) {
  Do(fmt::format("until button {}", button)).Host().Press(button);
  return *this;
}

// The clock moves while the game is closed, so the time away passes between the runs. The device's
// folder stays, and with it what the game saved.
Player& Player::Restart(double secondsAway) {
  Host().Quit();
  Host().clock.Advance(secondsAway);
  Host().Relaunch();
  FailOnCaughtExceptions();
  return *this;
}

Player& Player::Play() {
  return Press("RegularPlay").Do("until status Gameplay");
}

// With 2 found, Find(3) expects 5. Each round looks up the next difference again, so a tap that
// did not count is repeated on the same one and the total falls short.
Player& Player::Find(int count) {
  const int expected = FoundCount() + count;
  for (int i = 0; i < count; ++i) Tap(NextDifference().upper);
  if (FoundCount() != expected) throw std::runtime_error("A tap on a difference did not find it");
  return *this;
}

// Does not check for a lost life, since the tutorial and highlights may swallow the tap.
Player& Player::Miss(int count) {
  for (int i = 0; i < count; ++i) Tap(EmptySpot(State().level.value()));
  return *this;
}

Player& Player::Win() {
  // With nothing left this taps nothing and only waits for the end screen.
  return Find(std::ssize(State().level.value().differences) - FoundCount()).Do("until status LevelSuccess");
}

int Player::FoundCount() const {
  return std::ranges::count(State().level.value().differences, true, &Drive::DifferenceState::found);
}

Drive::DifferenceState Player::NextDifference() const {
  // Kept in a local, because the iterator below points into it.
  const Drive::LevelState level = State().level.value();
  const auto next = std::ranges::find(level.differences, false, &Drive::DifferenceState::found);
  if (next == level.differences.end()) throw std::runtime_error("Every difference is found");
  return *next;
}

// The whole label must match, not a part of it.
bool Player::Sees(std::string_view labelText) const {
  return std::ranges::count(Drive::VisibleLabels(), labelText, &Drive::LabelState::text) > 0;
}

Drive::ScriptedHost& Player::Host() {
  return *device->host;
}

}  // namespace Glimmet

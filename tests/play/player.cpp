#include "play/player.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "drive/interpreter.h"
#include "engine/base/engine_log.h"
#include "support/temp_folder.h"

namespace Glimmet {
namespace {

void FailOnCaughtExceptions() {
  EngineLog::AddSink([](const LogMessage& message) {
    if (message.type != LogType::Exception) return;
    ADD_FAILURE() << "The engine caught: " << message.text << " (in " << message.stackTrace << ")";
  });
}

}  // namespace

struct Player::Device {
  TempFolder folder;
  std::optional<Drive::ScriptedHost> host;
};

Player::Player(std::vector<std::string> settings, Drive::DriveOptions options) : device(std::make_unique<Device>()) {
  // Whatever the machine that runs the tests is set to.
  settings.insert(settings.begin(), {"device.language=English", "device.region=US", "device.dark_mode=false"});
  options.launch.overrides = std::move(settings);
  options.launch.dataFolder = device->folder.Path();
  device->host.emplace(std::move(options));
  FailOnCaughtExceptions();
}

Player::Player(Player&&) = default;

Player::~Player() = default;

Player& Player::Do(std::string_view command) {
  const std::string answer = Drive::Interpreter(Host()).Execute(command);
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

Player& Player::Press(std::string_view button) {
  Do(fmt::format("until button {}", button)).Host().Press(button);
  return *this;
}

Player& Player::Restart(double secondsAway) {
  Host().Quit();
  Host().clock.Advance(secondsAway);
  Host().Relaunch();
  FailOnCaughtExceptions();
  return *this;
}

bool Player::Sees(std::string_view labelText) const {
  return std::ranges::count(Drive::VisibleLabels(), labelText, &Drive::LabelState::text) > 0;
}

Drive::ScriptedHost& Player::Host() {
  return *device->host;
}

}  // namespace Glimmet

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "drive/scripted_host.h"
#include "drive/state.h"

namespace Glimmet {

/// Somebody with a fresh device who plays the whole game, by touches alone. Steps chain, and one that cannot be taken
/// throws. An exception that the engine catches fails the test.
class Player {
 public:
  /// `settings` are "KEY=VALUE" each. The game starts with the first step that runs a frame, so the store can be
  /// prepared until then.
  explicit Player(std::vector<std::string> settings = {}, Drive::DriveOptions options = {});
  Player(Player&&);
  ~Player();

  /// Any command of the driver's protocol, such as "until menu Main" or "key Escape".
  Player& Do(std::string_view command);
  Player& Wait(double seconds);
  Player& Tap(Vec2 point);
  /// Waits until the button is offered, then taps it.
  Player& Press(std::string_view button);
  /// Closes the game and, after that time, opens it again.
  Player& Restart(double secondsAway = 0);

  Drive::GameState State() const { return Drive::ReadGameState(); }
  bool Sees(std::string_view labelText) const;
  bool IsOffered(std::string_view button) const { return Drive::FindButton(button).has_value(); }

  Drive::ScriptedHost& Host();

 private:
  struct Device;

  std::unique_ptr<Device> device;
};

}  // namespace Glimmet

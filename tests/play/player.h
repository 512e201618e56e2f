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

  /// One who has installed the game and come as far as level `number` (from 2), and is in its main menu or playing it.
  static Player BeforeLevel(int number, std::vector<std::string> settings = {});
  static Player AtLevel(int number, std::vector<std::string> settings = {});

  /// Any command of the driver's protocol, such as "until menu Main" or "key Escape".
  Player& Do(std::string_view command);
  Player& Wait(double seconds);
  Player& Tap(Vec2 point);
  /// "down", "move" or "up", for the next frame.
  Player& Touch(int finger, std::string_view phase, Vec2 point);
  /// Two fingers on either side of `center` go from one half-distance to another, and stay down until `EndPinch`.
  Player& Pinch(Vec2 center, float from, float to);
  Player& EndPinch(Vec2 center, float reach);
  /// Waits until the button is offered, then taps it.
  Player& Press(std::string_view button);
  /// Closes the game and, after that time, opens it again.
  Player& Restart(double secondsAway = 0);

  /// Presses the play button, and waits until the level takes taps.
  Player& Play();
  /// Taps that many of the differences that are left, in the level's order, on the upper copy.
  Player& Find(int count = 1);
  /// Taps the picture far from every difference.
  Player& Miss(int count = 1);
  /// Finds all that is left, and waits for the level-end screen.
  Player& Win();

  Drive::GameState State() const { return Drive::ReadGameState(); }
  int Lives() const { return State().lives; }
  int FoundCount() const;
  /// The first that is not found.
  Drive::DifferenceState NextDifference() const;
  bool Sees(std::string_view labelText) const;
  bool IsOffered(std::string_view button) const { return Drive::FindButton(button).has_value(); }

  Drive::ScriptedHost& Host();

 private:
  struct Device;

  std::unique_ptr<Device> device;
};

}  // namespace Glimmet

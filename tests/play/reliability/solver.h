#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "play/player.h"

namespace Glimmet {

/// Plays on from wherever the game stands, as a sensible person does: it leaves popups, takes what is given, presses
/// play and finds the differences. It goes by what is on the screen, and never misses or spends a hint.
class Solver {
 public:
  explicit Solver(Player& player) : player(player) {}

  /// One touch, or a short wait when there is nothing to do.
  void Move(const Drive::GameState& state);

  /// These throw, with the state of the game, when they get nowhere.
  void PlayUntil(const std::function<bool(const Drive::GameState&)>& goal);
  void ReachLevel();
  /// Up to the level-end screen.
  void WinLevel();

 private:
  bool PressWayOn();
  /// The first of these that is offered; false when none is.
  bool Press(std::span<const std::string_view> names);
  void FindDifference(const Drive::GameState& state);
  /// Whether the screen has looked the same for a while; then it starts to count again.
  bool HasStalled(const Drive::GameState& state);

  Player& player;
  std::string lastLook;
  double lookSince = 0;
};

}  // namespace Glimmet

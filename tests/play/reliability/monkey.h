#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/subtractive_random.h"
#include "play/reliability/solver.h"

namespace Glimmet {

/// Does at random whatever a person and a device can do to the game, without waiting for it to be ready. One seed
/// gives one run.
class Monkey {
 public:
  Monkey(Player& player, int seed) : player(player), solver(player), random(seed) {}

  /// Leaves the device in order: in the foreground, online, and with no finger on it.
  void Burst();

  /// What it did in the last burst, and what it saw after each move.
  const std::vector<std::string>& Diary() const { return diary; }
  /// The menus, popups, panels and buttons that it has come across.
  const std::set<std::string>& Reached() const { return reached; }

 private:
  void MakeMove();
  void Observe();
  void Settle();

  void PressOffered();
  void TapAnywhere();
  void TapTwoAtOnce();
  void TapWhileWaiting();
  void TapDifference();
  void LoseLives();
  void PlaySensibly();
  void MoveOneFinger();
  void Drag();
  void Pinch();
  void PressBack();
  void Idle();
  void LeaveForAWhile();
  void ToggleFocus();
  void ToggleNetwork();
  void BreakService();
  void SetClock();
  void SeldomRestart();
  void Restart();

  void Do(const std::string& command);
  void Touch(int finger, std::string_view phase, Vec2 point);
  void Tap(Vec2 point);
  Vec2 AnyPoint();
  /// Often where a button is or once was, whether or not it takes a touch now.
  Vec2 LikelyPoint();
  bool OneIn(int count) { return random.Next(count) == 0; }

  template <class Range>
  const auto& OneOf(const Range& items) {
    return *std::next(std::begin(items), random.Next(std::ssize(items)));
  }

  Player& player;
  Solver solver;
  SubtractiveRandom random;
  std::vector<Drive::ButtonState> offered;
  std::map<std::string, Vec2> buttonPlaces;
  std::map<int, Vec2> fingersDown;
  std::vector<std::string> diary;
  std::set<std::string> reached;
};

}  // namespace Glimmet

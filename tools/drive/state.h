#pragma once

/// What a player can see, as the `state` command reports it. Points and boxes are pixels from the top left.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace Glimmet::Drive {

struct DifferenceState {
  int index = 0;
  bool found = false;
  /// Points inside its hit shape, on each copy.
  Vec2 upper{};
  Vec2 lower{};
  /// Bounds the hit shape on the upper copy.
  Rect box;
};

struct LevelState {
  std::string id;
  std::string name;
  Rect upper;
  Rect lower;
  std::vector<DifferenceState> differences;
};

struct GameState {
  std::string status = "Preload";
  std::string menu = "None";
  /// The top one.
  std::string popup = "None";
  std::vector<std::string> panels;
  int lives = 0;
  int hints = 0;
  float zoom = 1;
  /// The level that is shown, if any.
  std::optional<LevelState> level;
};

struct ButtonState {
  std::string name;
  Rect box;
};

struct LabelState {
  std::string text;
  Rect box;
  /// False when the text is clipped, overflows its rectangle or lacks a glyph.
  bool fits = true;
};

/// All of these need a running application.
GameState ReadGameState();
/// Those on screen that a touch reaches and that accept one now. A button is a node with a click
/// handler, and has that node's name. Repeated names get "#2", "#3".
std::vector<ButtonState> OfferedButtons();
std::optional<ButtonState> FindButton(std::string_view name);
std::vector<LabelState> VisibleLabels();

}  // namespace Glimmet::Drive

#pragma once

#include <string>
#include <string_view>

#include "bake/levels/script/scope.h"

namespace Glimmet::Bake {

/// A prop as a scene names it: an emoji or a piece, then any of `:COLOUR`, `*SCALE`, `^DEGREES`, `<` (faces the other
/// way) and `=` (never differs, for instance because something rests on it).
struct Item {
  /// Throws ScriptError.
  static Item Parse(std::string_view word, const Scope& scope);

  /// The emoji or piece that a word names.
  static std::string_view NameIn(std::string_view word);

  /// `_` leaves room in a row.
  bool IsGap() const { return name == "_"; }
  Transform Pose() const { return Transform::Scale(flipped ? -scale : scale, scale) * Transform::Turn(turn); }

  std::string name;
  std::optional<Color> color;
  double scale = 1;
  double turn = 0;
  bool flipped = false;
  bool fixed = false;
};

}  // namespace Glimmet::Bake

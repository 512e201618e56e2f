#pragma once

#include <string_view>
#include <vector>

#include "bake/levels/differences/difference.h"
#include "bake/levels/drawing/drawing.h"

namespace Glimmet::Bake {

inline constexpr int kDifferencesPerLevel = 20;

/// What a level's place in the list asks of its differences.
struct Challenge {
  int playedCount = 0;    ///< How many regular play uses: the more there are, the subtler they are made.
  bool tutorial = false;  ///< The played ones leave room below and beside them for the pointing hands.
};

/// A picture and what can differ in it.
struct Puzzle {
  Picture picture;
  std::vector<Difference> differences;
};

/// Chooses differences of mixed kinds that do not overlap, each as far as it can be from those before it, so that the
/// first few already cover the picture. Answers fewer than kDifferencesPerLevel when the drawing offers no more.
Puzzle PickDifferences(const Drawing& drawing, const Challenge& challenge, std::string_view seed);

}  // namespace Glimmet::Bake

#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "game/levels/model/level.h"

namespace Glimmet::Pexo {

/// Sits on every built level, and holds its two copies of the picture: the original above, the alternative below.
class BasePrefabHolder : public Component {
 public:
  using Differences = std::vector<Ref<Difference>>;

  void Fill(Level& original, Level& alternative, Differences chosenOnOriginal, Differences chosenOnAlternative);

  /// The fixed windows, each with a `SpriteMask` and a hit shape. A copy is its window's child, at rest at (0, 0).
  Ref<Node> originalMask;
  Ref<Node> alternativeMask;
  Ref<Level> originalLevel;
  Ref<Level> alternativeLevel;
  /// The differences chosen for play, in the same order on both copies.
  Differences originalDifferences;
  Differences alternativeDifferences;
};

/// A template of the frame of a built level: the holder and its two empty windows.
Node& CreateLevelBasePrefab();

}  // namespace Glimmet::Pexo

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/bundle.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "game/levels/model/level_category.h"

namespace Glimmet::Pexo {

/// What a level bundle holds, decoded, and in world units from the picture's centre. docs/levels.md has the format.
struct LevelContent {
  struct Patch {
    int index = 0;
    /// The ring's centre, which is also the sprite's pivot and the origin of the outline.
    Vec2 center{0};
    float ringRadius = 0;
    Sprite sprite;
    std::vector<Vec2> outline;
  };

  /// Nothing for a bundle that is malformed, beyond the limits or without a difference that can be played.
  /// Slow, and meant for a worker.
  static std::optional<LevelContent> Read(Bundle& bundle);

  /// A template with a `Level`. Its copies share the textures.
  Node& CreateTemplate(std::string name) const;

  Sprite picture;
  std::vector<LevelCategory> tags;
  std::vector<Patch> differences;
};

}  // namespace Glimmet::Pexo

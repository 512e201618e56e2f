#pragma once

#include <string_view>

#include "engine/render/sprite.h"

namespace Glimmet {

/// The sprites of the baked atlases, by name. Their unit is the canvas unit.
class Sprites {
 public:
  /// Throws, naming the sprite, when no atlas has it.
  static const Sprite& Get(std::string_view name);
  static bool Has(std::string_view name);

  /// For a host that draws, once its first frame is up: decodes the atlases on a worker. Otherwise each is decoded
  /// when it is first drawn, which may be never.
  static void DecodeAhead();
};

}  // namespace Glimmet

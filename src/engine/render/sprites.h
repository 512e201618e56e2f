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

  /// For a host that draws, while its window opens: decodes the atlases on workers, the smallest first, since those
  /// are what a first frame shows. Otherwise each is decoded when it is first drawn, which may be never.
  static void DecodeAhead();
};

}  // namespace Glimmet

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

  /// For a host that draws, once its first frame is shown: decodes the atlases on workers, the smallest first, so that
  /// a screen that opens later does not decode its own. Otherwise each is decoded when it is first drawn, which may be
  /// never.
  static void DecodeAhead();
  /// The same for one atlas, named after its file ("splash" for "splash.png"): the first frame's, while the window
  /// opens. Throws when there is no such atlas.
  static void DecodeAhead(std::string_view atlas);
};

}  // namespace Glimmet

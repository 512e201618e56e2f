#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "bake/core/picture.h"

namespace Glimmet::Bake {

/// What a `<symbol>` says about its sprite. Lengths are canvas units.
struct SpriteSource {
  std::string name;
  double width = 0;
  double height = 0;
  double scale = 1;                       ///< Pixels to a canvas unit.
  std::array<double, 4> border{};         ///< Nine-slice margins: left, top, right, bottom.
  std::array<double, 2> pivot{0.5, 0.5};  ///< From the bottom left.
};

/// An SVG file in which every `<symbol>` is a sprite. It may refer to whatever a second, shared file defines.
class SpriteSheet {
 public:
  /// Throws BakeError when either file is malformed or refers to an id that neither has.
  SpriteSheet(const std::filesystem::path& file, const std::filesystem::path& shared);

  const std::vector<SpriteSource>& Sprites() const { return sprites; }
  Picture Render(const SpriteSource& sprite) const;

 private:
  std::filesystem::path file;
  std::string definitions;
  std::vector<SpriteSource> sprites;
};

}  // namespace Glimmet::Bake

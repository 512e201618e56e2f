#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/render/texture.h"
#include "engine/text/font_face.h"

namespace Glimmet {

/// Where a glyph's distance field lies. One field serves every size, weight and outline of that glyph.
struct AtlasGlyph {
  /// Null for a glyph with no ink.
  std::shared_ptr<Texture> sheet;
  /// From the sheet's top left.
  Rect texels;
  /// The same region around the glyph's origin, in ems.
  Rect bounds;
};

/// The sheets of all glyphs drawn so far; a glyph is added when it is first asked for.
class GlyphAtlas {
 public:
  static constexpr int kTexelsPerEm = 64;
  static constexpr int kSpreadTexels = 10;
  /// How far a field reaches to either side of the glyph's edge, in ems.
  static constexpr float kSpread = static_cast<float>(kSpreadTexels) / kTexelsPerEm;

  const AtlasGlyph& Get(const FontFace& face, std::uint32_t glyph);

 private:
  AtlasGlyph Add(const FontFace& face, std::uint32_t glyph);
  void MakeRoom(int width, int height);

  std::map<std::pair<const FontFace*, std::uint32_t>, AtlasGlyph> glyphs;
  /// The sheet that is being filled, row by row.
  std::shared_ptr<Texture> sheet;
  int penX = 0;
  int rowTop = 0;
  int rowBottom = 0;
};

}  // namespace Glimmet

/*
 * Renders a glyph's distance field the first time it is asked for, and then serves it from a map.
 * On a miss, `Get` calls `Add`, which has `MakeRoom` put the pen on a free spot, writes the field
 * there and moves the pen on.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>

#include "engine/text/distance_field.h"

namespace Glimmet {
namespace {

constexpr int kSheetSide = 1024;

}  // namespace

const AtlasGlyph& GlyphAtlas::Get(const FontFace& face, std::uint32_t glyph) {
  const auto [entry, isNew] = glyphs.try_emplace({&face, glyph});
  if (isNew) entry->second = Add(face, glyph);
  return entry->second;
}

AtlasGlyph GlyphAtlas::Add(const FontFace& face, std::uint32_t glyph) {
  const DistanceField field = MakeDistanceField(face.Contours(glyph), kTexelsPerEm, kSpreadTexels);
  // This empty entry is stored too, so a blank or oversized glyph is not worked out again.
  if (field.texels.empty() || field.width > kSheetSide || field.height > kSheetSide) return {};

  MakeRoom(field.width, field.height);
  sheet->WriteGlyph(penX, rowTop, field.width, field.height, field.texels);
  const Vec2 place(penX, rowTop);
  const Vec2 size(field.width, field.height);
  penX += field.width;
  rowBottom = std::max(rowBottom, rowTop + field.height);

  constexpr float kEmsPerTexel = 1.0f / kTexelsPerEm;
  return {sheet, Rect::FromCorners(place, place + size),
          Rect::FromCorners(field.corner * kEmsPerTexel, (field.corner + size) * kEmsPerTexel)};
}

void GlyphAtlas::MakeRoom(int width, int height) {
  if (penX + width > kSheetSide) {
    penX = 0;
    rowTop = rowBottom;
  }
  // Glyphs already placed keep the earlier sheet alive through their own shared pointers.
  if (!sheet || rowTop + height > kSheetSide) {
    sheet = Texture::CreateGlyphSheet(kSheetSide, kSheetSide);
    penX = rowTop = rowBottom = 0;
  }
}

}  // namespace Glimmet

/*
 * Paints a finished layout in layers from back to front: shadow, outline, letters, then inline
 * sprites. The first three draw the same glyphs from the same distance fields and differ in
 * growth, colour and offset. `PaintGlyph` turns a growth in ems into a threshold on the field and
 * trims the quad to the part that can show.
 */
#include "engine/text/text_painter.h"

#include <algorithm>

#include "engine/base/statics.h"
#include "engine/render/draw_list.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace Glimmet {
namespace {

constexpr float kItalicSlant = 0.2f;
/// Inline sprites are centred on the middle of a capital letter, this many ems above the baseline.
constexpr float kCapitalMiddle = 0.35f;

Rect Shrunk(Rect rect, float margin) {
  return Rect::FromCorners(rect.Min() + margin, rect.Max() - margin);
}

class Painter {
 public:
  Painter(DrawList& list, const TextLayout& layout)
      : list(list), layout(layout), pixelsPerEm(list.PixelsPerUnit() * layout.fontSize) {}

  /// Paints every glyph, with each side of its strokes moved out by `growth` ems.
  template <class ColorOf>
  void PaintLayer(Vec2 corner, float growth, ColorOf colorOf) const {
    // The width of the fade is divided by this value.
    if (pixelsPerEm <= 0) return;
    for (const PlacedGlyph& glyph : layout.glyphs) {
      if (glyph.face) PaintGlyph(glyph, corner, growth + glyph.growth, colorOf(glyph));
    }
  }

  void PaintSprites(Vec2 corner, std::span<const Sprite> sprites, float alpha) const {
    for (const PlacedGlyph& glyph : layout.glyphs) {
      if (!glyph.style.sprite) continue;
      // The index is not checked here: the caller's list must cover every sprite number that
      // shaping accepted through `spriteAspects`.
      const Sprite& sprite = sprites[*glyph.style.sprite];
      // Scales the sprite to the height that shaping assumed, so its width matches the advance
      // kept for it.
      const Vec2 size = sprite.Size() * (kInlineSpriteHeight * layout.fontSize / sprite.Size().y);
      const Vec2 low = corner + glyph.position + Vec2(0, kCapitalMiddle * layout.fontSize - size.y / 2);
      list.AddSprite(sprite, Rect::FromCorners(low, low + size), Color::White().WithAlpha(alpha));
    }
  }

 private:
  void PaintGlyph(const PlacedGlyph& glyph, Vec2 corner, float growth, Color color) const {
    const AtlasGlyph& field = atlas.Get(*glyph.face, glyph.id);
    if (!field.sheet) return;
    constexpr float kSpread = GlyphAtlas::kSpread;
    // The edge fades over one pixel, which has to end inside the field or the whole quad would show.
    const float halfFade = std::min(0.5f / pixelsPerEm, kSpread / 2);
    // At 32 pixels per em the half fade is 0.5 / 32 = 0.0156 ems, and growth may go to about 0.14
    // either way before the fade would leave the field's reach of 0.156.
    growth = std::clamp(growth, halfFade - kSpread, kSpread - halfFade);
    // The field's values span twice the spread, with 0.5 on the glyph's own edge. A growth of
    // 0.03125 ems lowers the threshold by 0.03125 / 0.3125 to 0.4, which makes strokes thicker.
    const GlyphStyle style{.edge = 0.5f - growth / (2 * kSpread), .sharpness = kSpread / halfFade};

    // Blank margins cost a software rasteriser as much as ink does.
    const float blank = kSpread - growth - halfFade;
    // The clamp above keeps `blank` from going negative. With no growth at 32 pixels per em it is
    // 0.1406 ems, or 9 of the 10 spread texels. Bounds and texels must shrink by the same amount,
    // or the glyph would be stretched.
    const Rect bounds = Shrunk(field.bounds, blank);
    const float slant = glyph.style.italic ? kItalicSlant : 0;
    // Shifts the lower edge by its own height times the slant, so the baseline stays put and parts
    // below it move left.
    const Vec2 low = corner + glyph.position + Vec2(bounds.x + slant * bounds.y, bounds.y) * layout.fontSize;
    list.AddGlyph(field.sheet, Shrunk(field.texels, blank * GlyphAtlas::kTexelsPerEm),
                  Rect::FromCorners(low, low + bounds.Size() * layout.fontSize), color, style, slant);
  }

  DrawList& list;
  const TextLayout& layout;
  GlyphAtlas& atlas = Static<GlyphAtlas>();
  float pixelsPerEm;
};

}  // namespace

void PaintText(DrawList& list, const TextLayout& layout, Vec2 corner, Color color, const TextEffects& effects,
               std::span<const Sprite> inlineSprites) {
  const Painter painter(list, layout);
  // Scales a colour's own alpha by that of the text, so shadow, outline and tagged letters fade
  // along with the rest.
  const auto faded = [&](Color own) { return own.WithAlpha(own.a * color.a); };
  const float outlined = effects.weight + effects.outlineWidth;
  if (effects.shadowColor.a > 0) {
    painter.PaintLayer(corner + effects.shadowOffset * layout.fontSize, outlined,
                       [&](const PlacedGlyph&) { return faded(effects.shadowColor); });
  }
  if (effects.outlineColor.a > 0 && effects.outlineWidth > 0) {
    painter.PaintLayer(corner, outlined, [&](const PlacedGlyph&) { return faded(effects.outlineColor); });
  }
  // Drawn over the outline, which leaves just the outline's outer rim in view.
  painter.PaintLayer(corner, effects.weight,
                     [&](const PlacedGlyph& glyph) { return glyph.style.color ? faded(*glyph.style.color) : color; });
  painter.PaintSprites(corner, inlineSprites, color.a);
}

}  // namespace Glimmet

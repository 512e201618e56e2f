/*
 * Answers questions about a text's size, lines, links and fit, and paints it, from two lazily
 * cached steps: shaping, then layout. A changed text, font, tag setting or inline sprite empties
 * the whole cache, while a changed format keeps the shaped text. The layout also depends on the
 * rectangle's size, which is compared at each request, so a resize needs no call to the label.
 * Layout positions count from the rectangle's lower left corner and are shifted by it on the way
 * out.
 */
#include "engine/ui/label.h"

#include "engine/assets/folders.h"
#include "engine/base/statics.h"
#include "engine/base/strings/utf8.h"
#include "engine/render/screen.h"
#include "engine/text/text_layout.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_view.h"

namespace Glimmet {
namespace {

/// The blank that a line has above and below its letters, which a mask may cut unnoticed. In ems.
constexpr float kLineBlank = 0.15f;
constexpr float kClipTolerancePixels = 1;

struct BakedFonts : FontLibrary {
  BakedFonts() : FontLibrary(Folders::Assets() / "fonts") {}
};

// The negative inset widens the outer rectangle by a pixel on each side: one that ends at 100
// still encloses ink up to 100.8, but not up to 101.2.
bool Encloses(Rect outer, Rect inner) {
  const Rect room = Insets::All(-kClipTolerancePixels).Apply(outer);
  return room.Contains(inner.Min()) && room.Contains(inner.Max());
}

}  // namespace

void Label::SetFormat(const TextFormat& value) {
  // Shaping does not read the format, so its result is carried over; the layout and both preferred
  // lengths are dropped.
  if (Change(format, value)) cache = {.shaped = cache.shaped};
}

float Label::FontSize() const {
  // Only a real range needs a layout to find the size. With 20 to 40 the layout decides; with 40
  // to 40 the answer is 40 at once.
  return format.minSize < format.size ? Layout().fontSize : format.size;
}

void Label::SetAutoSize(float minSize, float maxSize) {
  TextFormat changed = format;
  changed.minSize = minSize;
  changed.size = maxSize;
  SetFormat(changed);
}

void Label::SetAlignment(Alignment alignment) {
  TextFormat changed = format;
  changed.alignment = alignment;
  SetFormat(changed);
}

void Label::SetWrap(bool wrap) {
  TextFormat changed = format;
  changed.wrap = wrap;
  SetFormat(changed);
}

const std::vector<TextLine>& Label::Lines() const {
  return Layout().lines;
}

std::string Label::PlainText() const {
  std::string plain;
  for (const StyledCharacter& character : ParseMarkup(text, richText)) {
    if (!character.style.sprite) Utf8::Append(plain, character.code);
  }
  return plain;
}

Rect Label::TextBounds() const {
  const Rect bounds = Layout().bounds;
  const Vec2 corner = GetRect().LocalRect().Min();
  return Rect::FromCorners(corner + bounds.Min(), corner + bounds.Max());
}

std::optional<int> Label::LinkAt(Vec2 local) const {
  // A glyph's box reaches from its origin to the next glyph's, or a character's width at the end of a run; a little
  // room around it makes a short link easy to hit with a finger.
  constexpr float kReach = 0.6f;
  constexpr float kBelow = 0.45f;
  constexpr float kAbove = 1.05f;
  const TextLayout& layout = Layout();
  const Vec2 point = local - GetRect().LocalRect().Min();
  const float size = layout.fontSize;
  for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
    const PlacedGlyph& glyph = layout.glyphs[i];
    if (!glyph.style.link) continue;
    // The next glyph bounds this one only if it stands further right on the same baseline; after a
    // line's last glyph the assumed width takes over.
    const bool hasNext = i + 1 < layout.glyphs.size() && layout.glyphs[i + 1].position.y == glyph.position.y &&
                         layout.glyphs[i + 1].position.x > glyph.position.x;
    const float right = hasNext ? layout.glyphs[i + 1].position.x : glyph.position.x + kReach * size;
    // At size 40, a last glyph at x 100 ends at 124 and is hit from 88 to 136, and from 18 below
    // its baseline to 42 above. Where such boxes overlap, the earlier glyph wins.
    if (point.x >= glyph.position.x - kReach * size / 2 && point.x <= right + kReach * size / 2 &&
        point.y >= glyph.position.y - kBelow * size && point.y <= glyph.position.y + kAbove * size) {
      return glyph.style.link;
    }
  }
  return std::nullopt;
}

float Label::PreferredLength(Axis axis) const {
  if (axis == Axis::X) {
    // The unwrapped width does not depend on the rectangle, so it needs no key, unlike the height
    // below, which is measured again when the rectangle's width differs from the one stored with
    // it.
    if (!cache.preferredWidth) cache.preferredWidth = MeasureText(Shaped(), format).x;
    return *cache.preferredWidth;
  }
  const float width = GetRect().Size().x;
  if (!cache.preferredHeight || cache.preferredHeight->x != width) {
    cache.preferredHeight = Vec2(width, MeasureText(Shaped(), format, width).y);
  }
  return cache.preferredHeight->y;
}

bool Label::Fits() const {
  // An empty text fits wherever it lies, even off the screen.
  return text.empty() || (!Shaped().lacksGlyphs && !Layout().overflows && !IsClipped());
}

void Label::Draw(DrawList& list, float opacity) const {
  const float alpha = Alpha() * opacity;
  if (text.empty() || alpha <= 0) return;
  PaintText(list, Layout(), GetRect().LocalRect().Min(), GetColor().WithAlpha(alpha), effects, inlineSprites);
}

const ShapedText& Label::Shaped() const {
  if (!cache.shaped) {
    ShapingOptions options{.tags = richText, .visualOrder = visualOrder};
    // The aspects go into the shaped text, which is why new inline sprites must empty the cache.
    for (const Sprite& sprite : inlineSprites) options.spriteAspects.push_back(sprite.Size().x / sprite.Size().y);
    FontLibrary& fonts = Static<BakedFonts>();
    cache.shaped = std::make_shared<ShapedText>(ShapeText(text, fonts.Named(font), fonts, options));
  }
  return *cache.shaped;
}

const TextLayout& Label::Layout() const {
  const Vec2 area = GetRect().Size();
  if (!cache.layout || cache.layoutArea != area) {
    cache.layout = std::make_shared<TextLayout>(LayOutText(Shaped(), format, area));
    cache.layoutArea = area;
  }
  return *cache.layout;
}

bool Label::IsClipped() const {
  // Takes the blank off the top and bottom before testing: at size 40 that is 6 units each.
  const Rect ink = GetRect().ScreenBounds(Insets::Symmetric(0, kLineBlank * FontSize()).Apply(TextBounds()));
  for (const RectMask* mask : RectMask::Above(GetNode())) {
    // Such a mask ends the search as not clipped, so neither the masks after it nor the screen's
    // edge is tested; a mask that came before it still counts.
    if (mask->Reveals() || mask->GetNode().Get<ScrollView>()) return false;
    if (!Encloses(mask->GetRect().ScreenBounds(), ink)) return true;
  }
  return !Encloses(Rect::FromCorners({0, 0}, Screen::Size()), ink);
}

}  // namespace Glimmet

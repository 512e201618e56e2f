#pragma once

#include <vector>

#include "engine/text/shaped_text.h"
#include "engine/text/text_format.h"

namespace Glimmet {

/// A glyph or, with no face, an inline sprite.
struct PlacedGlyph {
  const FontFace* face = nullptr;
  std::uint32_t id = 0;
  /// Its origin on the baseline, from the rectangle's bottom-left corner.
  Vec2 position{0};
  CharacterStyle style;
  /// As in `TextCell`.
  float growth = 0;
};

struct TextLayout {
  std::vector<TextLine> lines;
  /// Line by line, from left to right.
  std::vector<PlacedGlyph> glyphs;
  float fontSize = 0;
  /// The block of lines, from the rectangle's bottom-left corner.
  Rect bounds;
  /// The text reaches out of the rectangle, or a word had to be cut in two.
  bool overflows = false;
};

TextLayout LayOutText(const ShapedText& text, const TextFormat& format, Vec2 area);

/// The size of the block of lines at the format's full size, when wrapped to `width`.
Vec2 MeasureText(const ShapedText& text, const TextFormat& format, float width = kUnbounded);

}  // namespace Glimmet

#pragma once

#include <string_view>
#include <vector>

#include "engine/text/font_library.h"
#include "engine/text/markup.h"

namespace Glimmet {

/// The height of an inline sprite, in ems.
inline constexpr float kInlineSpriteHeight = 1.15f;

/// One character with the glyphs that begin at it. Lengths are in ems.
struct TextCell {
  StyledCharacter character;
  /// Null for line breaks, controls and sprites.
  const FontFace* face = nullptr;
  /// From left to right. Empty for a character that was merged into the one before it.
  std::vector<ShapedGlyph> glyphs;
  float advance = 0;
  /// How far each side of the strokes is moved out: for `<b>`, and to give a fall-back face the weight of the main one.
  float growth = 0;
  /// The embedding level of the bidirectional algorithm; odd levels run from right to left.
  int level = 0;
  bool mayStartLine = false;
};

/// A text turned into glyphs, in reading order. It depends on neither font size nor rectangle, so it is made once and
/// wrapped as often as needed.
struct ShapedText {
  std::vector<TextCell> cells;
  float ascent = 0;
  float descent = 0;
  bool lacksGlyphs = false;
};

struct ShapingOptions {
  bool tags = true;
  /// The text is already in display order. Text that holds Arabic presentation forms is taken to be so in any case.
  bool visualOrder = false;
  /// Width over height of each sprite that `<sprite=N>` may name.
  std::vector<float> spriteAspects;
};

ShapedText ShapeText(std::string_view text, const FontFace& face, FontLibrary& fonts,
                     const ShapingOptions& options = {});

}  // namespace Glimmet

/*
 * Turns marked-up text into one cell per character, with glyphs and advances in ems. `ShapeText`
 * passes over the same cells several times, and the order matters: levels and faces have to be
 * settled before `ShapeRuns` can group neighbours that share both. `cells` and `codes` match index
 * for index throughout, which lets a glyph's cluster number address its cell.
 */
#include "engine/text/shaped_text.h"

#include <algorithm>
#include <span>
#include <string>

#include <fribidi.h>
#include <hb.h>

#include "engine/text/arabic.h"
#include "engine/text/line_breaks.h"

namespace Glimmet {
namespace {

constexpr char32_t kFirstRightToLeft = 0x0590;
/// In ems, on each side of a stroke.
constexpr float kBoldGrowth = 0.018f;
constexpr float kMostThickening = 0.02f;
/// Less, because the strokes of a dense ideograph are thinner than those of its face's letters.
constexpr float kMostThinning = 0.01f;

hb_unicode_general_category_t CategoryOf(char32_t code) {
  return hb_unicode_general_category(hb_unicode_funcs_get_default(), code);
}

/// Marks, joiners and variation selectors are shaped together with the character before them.
bool AttachesToPrevious(char32_t code) {
  const auto category = CategoryOf(code);
  return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK || category == HB_UNICODE_GENERAL_CATEGORY_FORMAT;
}

void ResolveParagraphLevels(std::span<TextCell> cells) {
  std::vector<FriBidiChar> codes;
  for (const TextCell& cell : cells) codes.push_back(cell.character.code);
  const auto count = static_cast<FriBidiStrIndex>(codes.size());
  std::vector<FriBidiCharType> types(codes.size());
  std::vector<FriBidiBracketType> brackets(codes.size());
  std::vector<FriBidiLevel> levels(codes.size());
  fribidi_get_bidi_types(codes.data(), count, types.data());
  fribidi_get_bracket_types(codes.data(), count, types.data(), brackets.data());
  // Neutral, so the paragraph's first strong character sets its direction. If the call below
  // fails, the levels stay 0 and the text runs from left to right.
  FriBidiParType direction = FRIBIDI_PAR_ON;
  if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), count, &direction, levels.data())) return;
  for (std::size_t i = 0; i < cells.size(); ++i) cells[i].level = static_cast<unsigned char>(levels[i]);
}

void ResolveLevels(std::span<TextCell> cells, std::u32string_view codes) {
  for (std::size_t begin = 0; begin < codes.size();) {
    // Each paragraph is resolved apart, so the direction of one does not leak into the next. The
    // line break itself keeps level 0.
    const std::size_t end = std::min(codes.find(U'\n', begin), codes.size());
    if (end > begin) ResolveParagraphLevels(cells.subspan(begin, end - begin));
    begin = end + 1;
  }
}

// Half the difference in stem width, because growth applies to both sides of a stroke. Stems of
// 0.07 against a wanted 0.09 give 0.01; a difference of 0.06 would give 0.03 and is held to 0.02.
// A face without a known stem width is left as it is.
float WeightCorrection(const FontFace& used, const FontFace& wanted) {
  if (!used.StemWidth() || !wanted.StemWidth()) return 0;
  return std::clamp((*wanted.StemWidth() - *used.StemWidth()) / 2, -kMostThinning, kMostThickening);
}

void ChooseFaces(std::span<TextCell> cells, std::u32string_view codes, const FontFace& face, FontLibrary& fonts) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // These cells keep a null face, which also ends the run before them.
    if (cells[i].character.style.sprite || CategoryOf(codes[i]) == HB_UNICODE_GENERAL_CATEGORY_CONTROL) continue;
    const FontFace* previous = i > 0 ? cells[i - 1].face : nullptr;
    // A mark has to share the face of its base, or the two would fall into different runs and be
    // shaped apart. With nothing before it to attach to, it gets the main face.
    const FontFace* chosen = AttachesToPrevious(codes[i]) ? previous : fonts.FaceFor(codes[i], face);
    cells[i].face = chosen ? chosen : &face;
    cells[i].growth = WeightCorrection(*cells[i].face, face) + (cells[i].character.style.bold ? kBoldGrowth : 0);
  }
}

void ShapeRun(ShapedText& text, std::u32string_view codes, int begin, int end) {
  const TextCell& first = text.cells[begin];
  for (const ShapedGlyph& glyph : first.face->Shape(codes, begin, end, first.level % 2 == 1)) {
    // The glyphs of a ligature all land on the cell where it begins; the other cells it covers
    // keep no glyphs and no advance.
    TextCell& cell = text.cells[glyph.cluster];
    cell.glyphs.push_back(glyph);
    cell.advance += glyph.advance;
    // Extra room would tear joined letters apart.
    const bool widens = cell.character.style.bold && glyph.advance > 0 && cell.character.code < kFirstRightToLeft;
    // Both sides grow, so a bold glyph gets 2 × 0.018 = 0.036 ems more. Marks without an advance
    // get none, which keeps them over their base.
    if (widens) cell.advance += 2 * kBoldGrowth;
    text.lacksGlyphs |= glyph.id == 0;
  }
}

void ShapeRuns(ShapedText& text, std::u32string_view codes) {
  const int count = static_cast<int>(text.cells.size());
  for (int begin = 0, end = 0; begin < count; begin = end) {
    const TextCell& first = text.cells[begin];
    while (end < count && text.cells[end].face == first.face && text.cells[end].level == first.level) ++end;
    if (first.face) ShapeRun(text, codes, begin, end);
  }
}

void SizeSprites(ShapedText& text, const std::vector<float>& aspects) {
  for (TextCell& cell : text.cells) {
    std::optional<int>& sprite = cell.character.style.sprite;
    if (!sprite) continue;
    // A number too large for `int` has become negative by now; the cast makes it huge, so it fails
    // this test as well.
    if (static_cast<std::size_t>(*sprite) < aspects.size()) {
      cell.advance = aspects[*sprite] * kInlineSpriteHeight;
    } else {
      sprite.reset();
      text.lacksGlyphs = true;
    }
  }
}

}  // namespace

ShapedText ShapeText(std::string_view text, const FontFace& face, FontLibrary& fonts, const ShapingOptions& options) {
  ShapedText shaped{.ascent = face.Ascent(), .descent = face.Descent()};
  std::u32string codes;
  for (const StyledCharacter& character : ParseMarkup(text, options.tags)) {
    const bool mayStartLine = !codes.empty() && MayBreakBetween(codes.back(), character.code);
    shaped.cells.push_back({.character = character, .mayStartLine = mayStartLine});
    // A tab counts as a control character, which `ChooseFaces` would skip, leaving it without
    // width. As a space it is shaped like one, while its cell keeps the original code.
    codes += character.code == U'\t' ? U' ' : character.code;
  }

  // Reordering text that is already in display order would turn it around again, so its levels
  // stay 0.
  const bool inDisplayOrder = options.visualOrder || std::ranges::any_of(codes, IsArabicPresentationForm);
  const bool mayReorder = std::ranges::any_of(codes, [](char32_t code) { return code >= kFirstRightToLeft; });
  if (mayReorder && !inDisplayOrder) ResolveLevels(shaped.cells, codes);
  ChooseFaces(shaped.cells, codes, face, fonts);
  ShapeRuns(shaped, codes);
  SizeSprites(shaped, options.spriteAspects);
  return shaped;
}

}  // namespace Glimmet

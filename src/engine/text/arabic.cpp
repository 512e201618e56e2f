/*
 * Decodes UTF-8, edits the characters while they are still in logical order, and passes one
 * paragraph at a time to FriBidi, which joins and reorders it. Nothing is kept between calls.
 */
#include "engine/text/arabic.h"

#include <algorithm>
#include <vector>

#include <fribidi.h>

#include "engine/base/strings/utf8.h"

namespace Glimmet {
namespace {

constexpr char32_t kHinduZero = 0x0660;

bool IsDiacritic(char32_t code) {
  return (code >= 0x064B && code <= 0x065F) || code == 0x0670;
}

std::u32string ToDisplayForm(std::u32string_view paragraph) {
  if (paragraph.empty()) return {};
  const std::vector<FriBidiChar> logical(paragraph.begin(), paragraph.end());
  std::vector<FriBidiChar> visual(logical.size());
  // Neutral, so a paragraph takes its direction from its own first strong letter, or runs left to
  // right when it has none.
  FriBidiParType direction = FRIBIDI_PAR_ON;
  if (!fribidi_log2vis(logical.data(), static_cast<FriBidiStrIndex>(logical.size()), &direction, visual.data(), nullptr,
                       nullptr, nullptr)) {
    return std::u32string(paragraph);
  }
  // A ligature leaves a filler in the place of its second letter.
  std::erase(visual, FRIBIDI_CHAR_FILL);
  return {visual.begin(), visual.end()};
}

}  // namespace

std::string ShapeArabic(std::string_view text, bool keepDiacritics, bool useHinduDigits) {
  std::u32string shaped;
  std::u32string paragraph;
  for (const char32_t code : Utf8::Decode(text)) {
    // The break is added after its paragraph has been reordered, so it cannot move. In "\r\n" the
    // paragraph between the two is empty and adds nothing.
    if (code == U'\n' || code == U'\r') {
      shaped += ToDisplayForm(paragraph) + code;
      paragraph.clear();
    } else if (useHinduDigits && code >= U'0' && code <= U'9') {
      paragraph += kHinduZero + (code - U'0');
    } else if (keepDiacritics || !IsDiacritic(code)) {
      paragraph += code;
    }
  }
  // The last paragraph has no break to close it.
  return Utf8::Encode(shaped + ToDisplayForm(paragraph));
}

bool IsArabicPresentationForm(char32_t code) {
  return (code >= 0xFB50 && code <= 0xFBFF) || (code >= 0xFE70 && code <= 0xFEFC);
}

}  // namespace Glimmet

/*
 * Judges from two neighbouring characters alone whether a line may end between them. The first
 * rule that applies wins: spaces, then characters barred from a line's start or end, then hyphens,
 * then ideographs.
 */
#include "engine/text/line_breaks.h"

#include <string_view>

namespace Glimmet {
namespace {

constexpr char32_t kZeroWidthSpace = 0x200B;
constexpr char32_t kIdeographicSpace = 0x3000;

constexpr std::u32string_view kNeverStartsLine =
    U")]},.!?:;%»’”…‥、。，．・：；！？％）］｝〕〉》」』】〜～ー々ゝゞヽヾ"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view kNeverEndsLine = U"([{«‘“（［｛〔〈《「『【";
/// French sets a space before these.
constexpr std::u32string_view kClingsAcrossSpace = U"!?:;»";

bool IsAmong(char32_t code, std::u32string_view set) {
  return set.find(code) != std::u32string_view::npos;
}

/// Scripts that are written without spaces and may break anywhere. Korean is not: it wraps at its spaces.
bool IsIdeographic(char32_t code) {
  return (code >= 0x2E80 && code <= 0x312F) || (code >= 0x31F0 && code <= 0x9FFF) ||
         (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFF9F) ||
         (code >= 0x20000 && code <= 0x3FFFF);
}

}  // namespace

bool IsBreakingSpace(char32_t code) {
  return code == U' ' || code == U'\t' || code == U'\r' || code == kZeroWidthSpace || code == kIdeographicSpace;
}

bool MayBreakBetween(char32_t before, char32_t after) {
  // The break comes after the last space of a run, so that the spaces stay on the earlier line.
  if (IsBreakingSpace(after)) return false;
  if (IsBreakingSpace(before)) return !IsAmong(after, kClingsAcrossSpace);
  if (IsAmong(after, kNeverStartsLine) || IsAmong(before, kNeverEndsLine)) return false;
  // Keeps "-5" and "3-4" whole, while "well-known" may break after its hyphen.
  if (before == U'-') return after < U'0' || after > U'9';
  return IsIdeographic(before) || IsIdeographic(after);
}

}  // namespace Glimmet

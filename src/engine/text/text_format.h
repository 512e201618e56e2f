#pragma once

#include <limits>

#include "engine/text/alignment.h"

namespace Glimmet {

/// A width or height that sets no limit.
inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

/// How a text is set into a rectangle.
struct TextFormat {
  /// The font size; the largest one when `minSize` is lower.
  float size = 48;
  /// The size to which the text may shrink in order to fit.
  float minSize = kUnbounded;
  Alignment alignment = Alignment::Center;
  bool wrap = true;
  /// Wraps into lines of about equal length, in place of filling each in turn. Their number stays the same.
  bool balanced = false;
  /// A factor on the face's own line height.
  float lineSpacing = 1;

  bool operator==(const TextFormat&) const = default;
};

struct TextLine {
  /// Index of its first character in the source, counted in characters (not bytes), tags included.
  int firstCharacter = 0;
  float width = 0;
};

}  // namespace Glimmet

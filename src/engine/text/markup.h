#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace Glimmet {

/// What the tags around a character ask for.
struct CharacterStyle {
  bool bold = false;
  bool italic = false;
  std::optional<Color> color;
  /// Set on the one character that a sprite tag stands for.
  std::optional<int> sprite;
  /// The number of the link that the character belongs to.
  std::optional<int> link;
};

struct StyledCharacter {
  char32_t code = 0;
  /// Where it stands in the source, in characters, tags included.
  int index = 0;
  CharacterStyle style;
};

/// Splits UTF-8 text into characters. With `tags`, it obeys and removes `<b>`, `<i>`, `<color=#RRGGBB[AA]>` or
/// `<color=name>`, `<link=N>` and their closing tags, `<sprite=N>`, `<br>`, and `<lt>` for a "<" that is text; anything
/// else in angle brackets stays as text.
std::vector<StyledCharacter> ParseMarkup(std::string_view text, bool tags);

}  // namespace Glimmet

/*
 * Turns marked-up text into characters that each carry their complete style. `Parse` walks the
 * decoded text once; at a `<`, `TagAtStart` reads the tag and `Obey` changes the running state or
 * adds a character. A tag that either of them turns down is kept as plain text. `Add` stamps the
 * current state on the new character, so a tag affects what follows it and not what came before.
 */
#include "engine/text/markup.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

#include "engine/base/strings/utf8.h"

namespace Glimmet {
namespace {

constexpr char32_t kObjectReplacement = 0xFFFC;
// Counts both brackets, and bounds the search that a lone `<` sets off.
constexpr std::size_t kLongestTag = 32;

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"black", "#000000"},  {"blue", "#0000ff"}, {"green", "#00c000"}, {"grey", "#808080"},  {"orange", "#ff8000"},
    {"purple", "#a020f0"}, {"red", "#ff0000"},  {"white", "#ffffff"}, {"yellow", "#ffeb04"}};

std::optional<std::uint32_t> ParseNumber(std::string_view digits, int base) {
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  // `from_chars` stops at the first character that is no digit, so the test of `end` is what
  // refuses "12px". Empty text and a minus sign come back as errors.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

std::optional<Color> ParseColor(std::string_view text) {
  for (const auto& [name, hex] : kColorNames) {
    if (text == name) text = hex;
  }
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  const std::optional<std::uint32_t> number = ParseNumber(text.substr(1), 16);
  if (!number) return std::nullopt;
  // Six digits get full alpha: `#ff8000` becomes 0xFF8000FF.
  const std::uint32_t rgba = text.size() == 7 ? *number << 8 | 0xFF : *number;
  const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

/// The inside of the tag that opens `text`, in lower case and without quotes; none when it is not a short ASCII one.
std::optional<std::string> TagAtStart(std::u32string_view text) {
  const std::size_t close = text.substr(0, kLongestTag).find(U'>');
  if (close == std::u32string_view::npos) return std::nullopt;
  std::string tag;
  for (const char32_t code : text.substr(1, close - 1)) {
    if (code > 0x7F) return std::nullopt;
    if (code == U'"' || code == U'\'') continue;
    tag += static_cast<char>(code >= U'A' && code <= U'Z' ? code - U'A' + U'a' : code);
  }
  return tag;
}

class Parser {
 public:
  std::vector<StyledCharacter> Parse(std::u32string_view text, bool tags) {
    for (index = 0; index < text.size(); ++index) {
      const auto tag = tags && text[index] == U'<' ? TagAtStart(text.substr(index)) : std::nullopt;
      if (tag && Obey(*tag)) {
        // This must follow `Obey`, because characters that a tag adds take the position of its `<`
        // from `index`. The loop then steps past the `>`.
        index = text.find(U'>', index);
      } else {
        Add(text[index]);
      }
    }
    return std::move(characters);
  }

 private:
  void Add(char32_t code, std::optional<int> sprite = std::nullopt) {
    const std::optional<Color> color = colors.empty() ? std::nullopt : std::optional(colors.back());
    characters.push_back({code, static_cast<int>(index), {boldDepth > 0, italicDepth > 0, color, sprite, link}});
  }

  bool Obey(std::string_view tag) {
    // Without a "=", `find` returns `npos` and adding 1 wraps to 0, so the value is the whole tag.
    // The `starts_with` tests below still turn down a bare `<red>`.
    const std::string_view value = tag.substr(tag.find('=') + 1);
    if (tag == "b" || tag == "/b") {
      // Bold is counted, so in `<b><b>x</b>y` the y is still bold. A stray closing tag stops at
      // zero.
      boldDepth = std::max(0, boldDepth + (tag == "b" ? 1 : -1));
    } else if (tag == "i" || tag == "/i") {
      italicDepth = std::max(0, italicDepth + (tag == "i" ? 1 : -1));
    } else if (tag == "br") {
      Add(U'\n');
    } else if (tag == "lt") {
      Add(U'<');
    } else if (tag == "/link") {
      link.reset();
    } else if (const auto number = ParseNumber(value, 10); number && tag.starts_with("link=")) {
      link = static_cast<int>(*number);
    } else if (tag == "/color") {
      if (!colors.empty()) colors.pop_back();
    } else if (const auto color = ParseColor(value); color && tag.starts_with("color=")) {
      colors.push_back(*color);
    } else if (const auto sprite = ParseNumber(value, 10); sprite && tag.starts_with("sprite=")) {
      Add(kObjectReplacement, static_cast<int>(*sprite));
    } else {
      return false;
    }
    return true;
  }

  std::vector<StyledCharacter> characters;
  std::vector<Color> colors;
  std::optional<int> link;
  std::size_t index = 0;
  int boldDepth = 0;
  int italicDepth = 0;
};

}  // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view text, bool tags) {
  return Parser().Parse(Utf8::Decode(text), tags);
}

}  // namespace Glimmet

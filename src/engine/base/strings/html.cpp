#include "engine/base/strings/html.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

#include "engine/base/strings/utf8.h"

namespace Glimmet::Html {
namespace {

/// "&#x10FFFF;", and room for a few leading zeros.
constexpr std::size_t kLongestReference = 12;
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;

constexpr std::array<std::pair<char, std::string_view>, 5> kEscapes = {
    {{'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\'', "&#39;"}}};

constexpr std::array<std::pair<std::string_view, char32_t>, 6> kNamed = {
    {{"amp", U'&'}, {"lt", U'<'}, {"gt", U'>'}, {"quot", U'"'}, {"apos", U'\''}, {"nbsp", U' '}}};

bool IsCharacter(char32_t code) {
  return code != 0 && code <= kLastCharacter && (code < kFirstSurrogate || code > kLastSurrogate);
}

}  // namespace

std::string Escape(std::string_view text, std::string_view characters) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    const auto* found = std::ranges::find_if(kEscapes, [c](const auto& entry) { return entry.first == c; });
    if (found != kEscapes.end() && characters.find(c) != std::string_view::npos) {
      escaped += found->second;
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::optional<Reference> ReadReference(std::string_view text) {
  if (!text.starts_with('&')) return std::nullopt;
  const std::size_t end = text.substr(0, kLongestReference).find(';');
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view name = text.substr(1, end - 1);
  for (const auto& [entity, character] : kNamed) {
    if (name == entity) return Reference{character, end + 1};
  }
  if (name.size() < 2 || name[0] != '#') return std::nullopt;
  const bool hex = name[1] == 'x' || name[1] == 'X';
  const std::string_view digits = name.substr(hex ? 2 : 1);
  uint32_t code = 0;
  const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
  if (digits.empty() || error != std::errc() || stop != digits.data() + digits.size()) return std::nullopt;
  return Reference{code, end + 1};
}

std::string Decode(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::optional<Reference> reference = text[at] == '&' ? ReadReference(text.substr(at)) : std::nullopt;
    if (!reference) {
      decoded += text[at++];
      continue;
    }
    Utf8::Append(decoded, IsCharacter(reference->character) ? reference->character : kReplacement);
    at += reference->length;
  }
  return decoded;
}

}  // namespace Glimmet::Html

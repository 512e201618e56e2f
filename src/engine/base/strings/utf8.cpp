#include "engine/base/strings/utf8.h"

#include <array>
#include <bit>

namespace Glimmet::Utf8 {
namespace {

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesEnd = 0xE000;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kLastCharacter = 0x10FFFF;
/// The first character that needs each number of continuation bytes.
constexpr std::array<char32_t, 4> kFirstWithTail = {0, 0x80, 0x800, kFirstPaired};

bool IsCharacter(char32_t value) {
  return value <= kLastCharacter && (value < kHighSurrogates || value >= kSurrogatesEnd);
}

size_t Skip(std::string_view text, size_t offset, size_t characters) {
  for (; characters > 0 && offset < text.size(); --characters) Next(text, offset);
  return offset;
}

}  // namespace

char32_t Next(std::string_view text, size_t& offset) {
  const auto lead = static_cast<unsigned char>(text[offset++]);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  const size_t tail = length - 1;
  if (tail == 0 || tail >= kFirstWithTail.size() || offset + tail > text.size()) return kReplacement;

  char32_t character = lead & (0x7F >> length);
  for (const char byte : text.substr(offset, tail)) {
    if ((byte & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (byte & 0x3F);
  }
  if (character < kFirstWithTail[tail] || !IsCharacter(character)) return kReplacement;
  offset += tail;
  return character;
}

void Append(std::string& text, char32_t character) {
  constexpr std::array<char32_t, 4> kLeadMarks = {0, 0xC0, 0xE0, 0xF0};
  if (!IsCharacter(character)) character = kReplacement;
  size_t tail = kFirstWithTail.size() - 1;
  while (character < kFirstWithTail[tail]) --tail;
  text += static_cast<char>(kLeadMarks[tail] | character >> (6 * tail));
  while (tail-- > 0) text += static_cast<char>(0x80 | (character >> (6 * tail) & 0x3F));
}

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  for (size_t offset = 0; offset < text.size();) characters += Next(text, offset);
  return characters;
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) Append(text, character);
  return text;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  for (const char32_t character : Decode(text)) {
    if (character < kFirstPaired) {
      units += static_cast<char16_t>(character);
    } else {
      units += static_cast<char16_t>(kHighSurrogates + ((character - kFirstPaired) >> 10));
      units += static_cast<char16_t>(kLowSurrogates + (character & 0x3FF));
    }
  }
  return units;
}

std::string FromUtf16(std::u16string_view units) {
  std::string text;
  for (size_t i = 0; i < units.size(); ++i) {
    char32_t character = units[i];
    const bool opensPair = character >= kHighSurrogates && character < kLowSurrogates;
    if (opensPair && i + 1 < units.size() && units[i + 1] >= kLowSurrogates && units[i + 1] < kSurrogatesEnd) {
      character = kFirstPaired + ((character - kHighSurrogates) << 10) + (units[++i] - kLowSurrogates);
    }
    Append(text, character);
  }
  return text;
}

size_t Length(std::string_view text) {
  size_t length = 0;
  for (size_t offset = 0; offset < text.size(); ++length) Next(text, offset);
  return length;
}

std::string Substring(std::string_view text, size_t first, size_t count) {
  const size_t begin = Skip(text, 0, first);
  return std::string(text.substr(begin, Skip(text, begin, count) - begin));
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

}  // namespace Glimmet::Utf8

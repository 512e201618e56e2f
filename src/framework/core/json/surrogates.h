#pragma once

/// JSON escapes are UTF-16 units, and the program's texts UTF-8. These carry half a surrogate pair across as the three
/// bytes of its number, where `Utf8` would put a replacement character.

#include <string>
#include <string_view>

#include "engine/base/strings/utf8.h"

namespace Glimmet::Vorn::Ostrel::Tools::Surrogates {

constexpr char32_t kFirstHigh = 0xD800;
constexpr char32_t kFirstLow = 0xDC00;
constexpr char32_t kEnd = 0xE000;
constexpr char32_t kFirstPaired = 0x10000;
constexpr size_t kEncodedLength = 3;

/// Like `Utf8::Next`.
inline char32_t Next(std::string_view text, size_t& offset) {
  const std::string_view bytes = text.substr(offset, kEncodedLength);
  if (bytes.size() < kEncodedLength || bytes[0] != '\xED' || (bytes[1] & 0xE0) != 0xA0 || (bytes[2] & 0xC0) != 0x80) {
    return Utf8::Next(text, offset);
  }
  offset += kEncodedLength;
  return 0xD000 | (bytes[1] & 0x3F) << 6 | (bytes[2] & 0x3F);
}

/// Appends one unit; a low half joins the high half before it.
inline void AppendUnit(std::string& text, char32_t unit) {
  if (unit < kFirstHigh || unit >= kEnd) return Utf8::Append(text, unit);
  if (unit >= kFirstLow && text.size() >= kEncodedLength) {
    size_t offset = text.size() - kEncodedLength;
    if (const char32_t high = Next(text, offset); high >= kFirstHigh && high < kFirstLow) {
      text.resize(text.size() - kEncodedLength);
      return Utf8::Append(text, kFirstPaired + ((high - kFirstHigh) << 10) + (unit - kFirstLow));
    }
  }
  text += {'\xED', static_cast<char>(0x80 | (unit >> 6 & 0x3F)), static_cast<char>(0x80 | (unit & 0x3F))};
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Surrogates

#pragma once

#include <string>
#include <string_view>

/// Every text of the program is UTF-8; these convert where characters matter.
/// Malformed input never fails: each bad byte or lone surrogate becomes kReplacement.
namespace Glimmet::Utf8 {

constexpr char32_t kReplacement = 0xFFFD;

/// Reads the character at `offset`, which must lie inside the text, and moves the offset past it.
char32_t Next(std::string_view text, size_t& offset);
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);

/// The number of characters.
size_t Length(std::string_view text);
/// Up to `count` characters from character `first` on.
std::string Substring(std::string_view text, size_t first, size_t count = std::string::npos);

/// The text without a leading byte-order mark.
std::string_view WithoutByteOrderMark(std::string_view text);

}  // namespace Glimmet::Utf8

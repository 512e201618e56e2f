#include "engine/base/strings/text_util.h"

#include <algorithm>
#include <clocale>
#include <cwctype>

#include "engine/base/strings/utf8.h"

namespace Glimmet {
namespace {

locale_t UnicodeLocale() {
  static const locale_t locale = [] {
    const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
  }();
  return locale;
}

std::string MapCharacters(std::string_view text, wint_t (*map)(wint_t, locale_t)) {
  std::string mapped;
  for (size_t offset = 0; offset < text.size();) Utf8::Append(mapped, map(Utf8::Next(text, offset), UnicodeLocale()));
  return mapped;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  for (size_t end = 0; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> SplitNonEmpty(std::string_view text, char separator) {
  std::vector<std::string> pieces = Split(text, separator);
  std::erase(pieces, "");
  return pieces;
}

std::string Trim(std::string_view text, std::string_view characters) {
  return TrimEnd(TrimStart(text, characters), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters) {
  return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
  return std::string(text.substr(0, text.find_last_not_of(characters) + 1));
}

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(kWhiteSpace) == std::string_view::npos;
}

std::string ToLower(std::string_view text) {
  return MapCharacters(text, towlower_l);
}

std::string ToUpper(std::string_view text) {
  return MapCharacters(text, towupper_l);
}

bool EqualsIgnoreCase(std::string_view first, std::string_view second) {
  return ToUpper(first) == ToUpper(second);
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  return Join(Split(text, from), to);
}

}  // namespace Glimmet

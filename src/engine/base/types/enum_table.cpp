/*
 * Turns an enumeration's source text into a list of names and values, then searches that list in
 * either direction. The constructor splits at commas and numbers the entries by the language's own
 * rule. Names stay views into the declaration.
 */
#include "engine/base/types/enum_table.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace Glimmet {
namespace {

std::string_view WithoutSpaces(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

int DeclaredValue(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Refuses anything from_chars doesn't consume whole, such as a hexadecimal value or another
  // member's name.
  if (error != std::errc() || end != text.data() + text.size()) {
    throw std::logic_error(fmt::format("The enumeration value \"{}\" is not a decimal number", text));
  }
  return value;
}

// Unsigned parameters matter: tolower is undefined for negative characters.
bool SameLetter(unsigned char a, unsigned char b) {
  return std::tolower(a) == std::tolower(b);
}

}  // namespace

EnumTable::EnumTable(std::string_view declaration) {
  while (!WithoutSpaces(declaration).empty()) {
    const std::string_view entry = declaration.substr(0, declaration.find(','));
    // Skips the comma too; the last entry may have none, hence the min.
    declaration.remove_prefix(std::min(entry.size() + 1, declaration.size()));
    const size_t equals = entry.find('=');
    int value = 0;
    if (equals != std::string_view::npos) {
      value = DeclaredValue(WithoutSpaces(entry.substr(equals + 1)));
    } else if (!members.empty()) {
      // "Unknown = -1, Hearts, Spades = 10" gives -1, 0 and 10.
      value = members.back().value + 1;
    }
    members.push_back({WithoutSpaces(entry.substr(0, equals)), value});
  }
}

std::string EnumTable::NameOf(int value) const {
  // When members share a value, the one declared first gives the name.
  const auto member = std::ranges::find(members, value, &Member::value);
  return member == members.end() ? std::to_string(value) : std::string(member->name);
}

std::optional<int> EnumTable::ValueOf(std::string_view name, LetterCase letterCase) const {
  for (const Member& member : members) {
    const bool same =
        letterCase == LetterCase::Exact ? member.name == name : std::ranges::equal(member.name, name, SameLetter);
    if (same) return member.value;
  }
  return std::nullopt;
}

}  // namespace Glimmet

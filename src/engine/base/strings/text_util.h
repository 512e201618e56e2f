#pragma once

// Everyday operations on UTF-8 texts.

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace Glimmet {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> SplitNonEmpty(std::string_view text, char separator);

/// Joins texts or whole numbers.
template <class Range>
std::string Join(const Range& items, std::string_view separator) {
  return fmt::format("{}", fmt::join(items, separator));
}

/// `characters` is a set of ASCII characters.
std::string Trim(std::string_view text, std::string_view characters = kWhiteSpace);
std::string TrimStart(std::string_view text, std::string_view characters = kWhiteSpace);
std::string TrimEnd(std::string_view text, std::string_view characters = kWhiteSpace);
/// Empty, or white space alone.
bool IsBlank(std::string_view text);

/// Character by character in every script, the same in every locale.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view first, std::string_view second);

bool Contains(std::string_view text, std::string_view part);
/// Replaces every occurrence, from left to right.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

}  // namespace Glimmet

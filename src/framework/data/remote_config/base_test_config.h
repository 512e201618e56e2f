/*
 * Pairs the text of six comparison operators with functions that apply them, so that a comparison
 * can be picked at run time by its text.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/base/system/version.h"
#include "engine/base/time/date_time.h"

namespace Glimmet::Vorn::Ostrel::GameData::Internal {

// The size has to follow the list: a missing entry would still exist, with an empty text and a
// null function.
template <class T>
using ComparisonTable = std::array<std::pair<std::string_view, bool (*)(const T&, const T&)>, 6>;

// A lookup has to compare the whole text, since "<" also begins "<=".
template <class T>
constexpr ComparisonTable<T> kComparisonFunctions{{
    {"<", [](const T& a, const T& b) { return a < b; }},
    {"<=", [](const T& a, const T& b) { return a <= b; }},
    {">", [](const T& a, const T& b) { return a > b; }},
    {">=", [](const T& a, const T& b) { return a >= b; }},
    {"==", [](const T& a, const T& b) { return a == b; }},
    {"!=", [](const T& a, const T& b) { return a != b; }},
}};

/// The comparisons that a test configuration can name by their operator's text.
struct BaseTestConfig {
  // A reference, so the table is shared and not copied.
  static constexpr const ComparisonTable<Version>& VersionComparisonFunctions = kComparisonFunctions<Version>;
  static constexpr const ComparisonTable<DateTime>& DateTimeComparisonFunctions = kComparisonFunctions<DateTime>;
};

}  // namespace Glimmet::Vorn::Ostrel::GameData::Internal

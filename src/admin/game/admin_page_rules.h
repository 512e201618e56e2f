#pragma once

// The arithmetic of the game's admin page, apart from its controls.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Glimmet::Pexo {

/// A place in the level lists: the regular position, and the explorer position beyond the regular list.
struct LevelPosition {
  int regular = 0;
  int explorer = 0;

  bool operator==(const LevelPosition&) const = default;
};

/// A jump by level number. Nothing for a text that is no whole number, or a negative one.
std::optional<LevelPosition> JumpByNumber(std::string_view text, int regularCount);

/// The time scale typed by a tester, kept between 0.1 and 10. Nothing for a text that is no finite number.
std::optional<float> ParseTimeScale(std::string_view text);

/// A difference count for the override: at least 1. Nothing for a text that is no whole number, or one below 1.
std::optional<int> ParseDifferenceCount(std::string_view text);

/// The internet override level: a whole number, negative ones as 0.
std::optional<int> ParseInternetLevel(std::string_view text);

/// The picker's lists.
std::vector<std::string> YearOptions(int clockYear);
std::vector<std::string> MonthOptions();
std::vector<std::string> DayOptions(int year, int month);
/// "00" up to `count - 1`, two digits each.
std::vector<std::string> TwoDigitOptions(int count);

}  // namespace Glimmet::Pexo

// Writing and reading DateTime as text.

#include <array>
#include <span>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/base/strings/text_scanner.h"
#include "engine/base/strings/text_util.h"
#include "engine/base/time/date_time.h"

namespace Glimmet {
namespace {

// Indexed by month number minus one; the reader adds the one back to the index it matched.
constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};
// The order must agree with DayOfWeek(), whose value indexes this table directly.
constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 2> kHalfDayNames = {"AM", "PM"};
constexpr size_t kShortNameLength = 3;
// A tick is 100 ns, so seven digits hold the fraction of a second exactly.
constexpr size_t kFractionDigits = 7;

/// A run of one pattern letter, or literal text when `letter` is 0.
struct Token {
  char letter;
  std::string_view text;

  size_t Width() const { return text.size(); }
  // Width decides between number and name: for March, "MM" gives 03, "MMM" gives Mar and "MMMM"
  // gives March.
  bool IsName() const { return Width() >= kShortNameLength; }
  std::string_view Cut(std::string_view name) const {
    return Width() == kShortNameLength ? name.substr(0, kShortNameLength) : name;
  }
};

// The tokens are views into `format`, so they are valid only as long as its characters are.
// Letters outside `kLetters` count as literal text.
std::vector<Token> Tokenize(std::string_view format) {
  constexpr std::string_view kLetters = "yMdHhmsft";
  std::vector<Token> tokens;
  while (!format.empty()) {
    const char first = format.front();
    size_t length = 1;
    if (kLetters.find(first) != std::string_view::npos) {
      length = std::min(format.find_first_not_of(first), format.size());
      tokens.push_back({first, format.substr(0, length)});
    } else if (first == '\'') {
      // With no closing quote, the length wraps around to a huge number and substr takes all that
      // is left. The two added to the width below stand for the quotes.
      tokens.push_back({0, format.substr(1, format.find('\'', 1) - 1)});
      length = tokens.back().Width() + 2;
    } else {
      // A backslash makes the next character literal, even a pattern letter. At the very end of
      // the format it yields an empty token.
      length = first == '\\' ? 2 : 1;
      tokens.push_back({0, format.substr(length - 1, 1)});
    }
    format.remove_prefix(std::min(length, format.size()));
  }
  return tokens;
}

std::string Write(const DateTime& time, const Token& token) {
  // The run's length is the least number of digits: the seventh day is 7 for "d" and 07 for "dd".
  const auto padded = [&](int value) { return fmt::format("{:0{}}", value, token.Width()); };
  switch (token.letter) {
    case 'y':
      return padded(token.Width() <= 2 ? time.Year() % 100 : time.Year());
    case 'M':
      return token.IsName() ? std::string(token.Cut(kMonthNames[time.Month() - 1])) : padded(time.Month());
    case 'd':
      return token.IsName() ? std::string(token.Cut(kDayNames[time.DayOfWeek()])) : padded(time.Day());
    case 'H':
      return padded(time.Hour());
    case 'h':
      // Maps 0-23 to 1-12, so that midnight and noon both show 12: 0 gives 11 % 12 + 1 = 12, and
      // 13 gives 24 % 12 + 1 = 1.
      return padded((time.Hour() + 11) % 12 + 1);
    case 'm':
      return padded(time.Minute());
    case 's':
      return padded(time.Second());
    case 'f':
      // Padding to seven digits comes before the cut, which drops digits without rounding:
      // 1,239,999 ticks under "fff" give 123.
      return fmt::format("{:07}", time.Ticks() % TimeSpan::kTicksPerSecond).substr(0, token.Width());
    case 't':
      return std::string(kHalfDayNames[time.Hour() / 12]);
    default:
      return std::string(token.text);
  }
}

/// Collects the parts of a date from a text; the first mismatch spoils the result.
class DateReader {
 public:
  explicit DateReader(std::string_view text) : scanner(text) {}

  std::optional<DateTime> ReadPattern(std::string_view format) {
    // Reading goes on after a mismatch; `matches` stays false from then on, so Result() still
    // refuses the text.
    for (const Token& token : Tokenize(format)) Read(token);
    return Result();
  }

  std::optional<DateTime> ReadGeneral() {
    ReadDate();
    if (scanner.Take('T') || scanner.Take(' ')) ReadTime();
    if (scanner.Take('Z')) return Result(DateTimeKind::Utc);
    // A sign here starts a zone offset, as the date and time have already been consumed.
    const int sign = scanner.Take('+') ? 1 : scanner.Take('-') ? -1 : 0;
    if (sign == 0) return Result();
    const TimeSpan offset = TimeSpan::FromMinutes(sign * ReadOffsetMinutes());
    // Must come after the offset is read, because Result() demands the end of the text.
    const std::optional<DateTime> written = Result(DateTimeKind::Utc);
    // An offset says how far the written time is ahead of UTC, so it is subtracted: 14:00+02:00 is
    // 12:00 UTC, which is then turned into local time.
    return written ? std::optional((*written - offset).ToLocalTime()) : std::nullopt;
  }

 private:
  void Require(bool condition) { matches = matches && condition; }

  int Number(size_t least, size_t most) {
    const std::optional<int64_t> number = scanner.TakeNumber(least, most);
    Require(number.has_value());
    // The 0 after a failure only lets reading continue; it never reaches a caller, since `matches`
    // is already false.
    return static_cast<int>(number.value_or(0));
  }

  int Name(const Token& token, std::span<const std::string_view> names) {
    for (size_t i = 0; i < names.size(); ++i) {
      if (scanner.Take(token.Cut(names[i]))) return static_cast<int>(i);
    }
    matches = false;
    return 0;
  }

  void ReadFraction(size_t digits) {
    fraction = Number(digits, std::min(digits, kFractionDigits));
    // Scales the digits up to ticks: "fff" on 123 is multiplied by ten four times and gives
    // 1,230,000.
    for (size_t i = digits; i < kFractionDigits; ++i) fraction *= 10;
  }

  void Read(const Token& token) {
    // Two-digit years all fall in this century: 26 becomes 2026 and 99 becomes 2099.
    constexpr int kCenturyOfShortYears = 2000;
    const size_t width = token.Width();
    if (token.letter == 'y') {
      year = width <= 2 ? kCenturyOfShortYears + Number(width, 2) : Number(width, 4);
    } else if (token.letter == 'M') {
      month = token.IsName() ? Name(token, kMonthNames) + 1 : Number(width, 2);
    } else if (token.letter == 'd' && token.IsName()) {
      // The name must be a known weekday, but its index is dropped: the date comes from the other
      // parts alone.
      Name(token, kDayNames);
    } else if (token.letter == 'd') {
      day = Number(width, 2);
    } else if (token.letter == 'H' || token.letter == 'h') {
      hour = Number(width, 2);
    } else if (token.letter == 'm') {
      minute = Number(width, 2);
    } else if (token.letter == 's') {
      second = Number(width, 2);
    } else if (token.letter == 'f') {
      ReadFraction(width);
    } else if (token.letter == 't') {
      halfDay = Name(token, kHalfDayNames);
    } else {
      Require(scanner.Take(token.text));
    }
  }

  void ReadDate() {
    // Four digits in front choose year-month-day order; otherwise the text is read as
    // month/day/year, which relies on the failed attempt leaving the scanner where it was.
    const std::optional<int64_t> leadingYear = scanner.TakeNumber(4, 4);
    // The dash is accepted only after a leading year, so 2026-03-07 is read and 03-07-2026 is
    // refused.
    const auto separator = [&] { Require(scanner.Take('/') || (leadingYear && scanner.Take('-'))); };
    if (leadingYear) separator();
    month = Number(1, 2);
    separator();
    day = Number(1, 2);
    if (!leadingYear) separator();
    year = leadingYear ? static_cast<int>(*leadingYear) : Number(4, 4);
  }

  void ReadTime() {
    hour = Number(1, 2);
    Require(scanner.Take(':'));
    minute = Number(1, 2);
    if (scanner.Take(':')) second = Number(1, 2);
    if (scanner.Take('.')) fraction = scanner.TakeFraction().value_or(0);
    scanner.SkipSpaces();
    if (scanner.Take("AM")) halfDay = 0;
    if (scanner.Take("PM")) halfDay = 1;
  }

  int ReadOffsetMinutes() {
    constexpr int kFarthestZoneHours = 14;
    const int hours = Number(1, 2);
    scanner.Take(':');
    // The minutes may be left out or follow without a colon: +02 gives 120 and +0530 gives 330.
    const int minutes = scanner.AtEnd() ? 0 : Number(2, 2);
    Require(hours <= kFarthestZoneHours && minutes < 60);
    return hours * 60 + minutes;
  }

  std::optional<DateTime> Result(DateTimeKind kind = DateTimeKind::Unspecified) const {
    // Text left over after the last part counts as a mismatch too.
    if (!matches || !scanner.AtEnd()) return std::nullopt;
    try {
      // With a half-day mark, 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15. An hour above
      // 12 is already on the 24-hour clock and is kept.
      const int hourOfDay = halfDay && hour <= 12 ? hour % 12 + *halfDay * 12 : hour;
      return DateTime(year, month, day, hourOfDay, minute, second, kind) + TimeSpan(fraction);
    } catch (const std::out_of_range&) {
      return std::nullopt;
    }
  }

  TextScanner scanner;
  bool matches = true;
  // Parts that the text or pattern doesn't supply keep these values, so "HH:mm" alone gives a time
  // on the first day of year 1.
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  int64_t fraction = 0;
  std::optional<int> halfDay;
};

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  // Trimmed text and reader share one expression, so the text lives until the result is made.
  return DateReader(Trim(text)).ReadGeneral();
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format) {
  // Unlike Parse, spaces around the text are not trimmed and must be matched by the format.
  return DateReader(text).ReadPattern(format);
}

std::string DateTime::ToString() const {
  return ToString("MM/dd/yyyy HH:mm:ss");
}

std::string DateTime::ToString(std::string_view format) const {
  std::string text;
  for (const Token& token : Tokenize(format)) text += Write(*this, token);
  return text;
}

}  // namespace Glimmet

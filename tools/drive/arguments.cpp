/*
 * Cuts a command line into words from the front. `rest` holds what is still unread and has no
 * white space at either end, so that being empty means being at the end. The typed readers build
 * on `Word` and refuse a word after it has been taken off.
 */
#include "drive/arguments.h"

#include <utility>

#include "drive/drive_error.h"
#include "engine/base/strings/number_text.h"
#include "engine/base/strings/text_util.h"

namespace Glimmet::Drive {
namespace {

/// About 300 years of seconds: anything larger is a mistake, and would overflow the clock's ticks sooner or later.
constexpr double kLargestNumber = 1e10;

[[noreturn]] void Refuse(std::string_view what, std::string_view found) {
  throw DriveError(found.empty() ? fmt::format("Expected {}", what)
                                 : fmt::format("Expected {}, not \"{}\"", what, found));
}

}  // namespace

Arguments::Arguments(std::string_view line) : rest(Trim(line)) {}

std::string Arguments::Word(std::string_view what) {
  if (AtEnd()) Refuse(what, "");
  std::string word = rest.substr(0, rest.find_first_of(kWhiteSpace));
  rest = TrimStart(std::string_view(rest).substr(word.size()));
  return word;
}

std::string Arguments::OneOf(std::initializer_list<std::string_view> choices) {
  const std::string what = Join(choices, "|");
  std::string word = Word(what);
  if (std::ranges::count(choices, word) == 0) Refuse(what, word);
  return word;
}

int64_t Arguments::Count(std::string_view what) {
  const std::string word = Word(what);
  // -1 stands for text that is no number, so one test refuses both that and negative counts.
  const int64_t count = ParseLong(word).value_or(-1);
  if (count < 0) Refuse(what, word);
  return count;
}

int32_t Arguments::Integer(std::string_view what) {
  const std::string word = Word(what);
  const std::optional<int32_t> integer = ParseInt(word);
  if (!integer) Refuse(what, word);
  return *integer;
}

double Arguments::Number(std::string_view what) {
  const std::string word = Word(what);
  const std::optional<double> number = ParseDouble(word);
  // The negated `<=` also refuses NaN, for which every comparison is false.
  if (!number || !(std::abs(*number) <= kLargestNumber)) Refuse(what, word);
  return *number;
}

double Arguments::Seconds() {
  const double seconds = Number("a number of seconds");
  if (seconds < 0) Refuse("a number of seconds that is not negative", "");
  return seconds;
}

Vec2 Arguments::Point() {
  // X needs a statement of its own: the order in which a call's arguments are evaluated is not
  // fixed.
  const double x = Number("X");
  return Vec2(x, Number("Y"));
}

std::string Arguments::Rest(std::string_view what) {
  if (AtEnd()) Refuse(what, "");
  return std::exchange(rest, {});
}

std::optional<double> Arguments::LastSeconds() {
  const size_t space = rest.find_last_of(kWhiteSpace);
  // A single word is never taken: `until button 5` waits for a button called 5, `until button Play
  // 5` for Play during 5 seconds.
  if (space == std::string::npos || !ParseDouble(std::string_view(rest).substr(space + 1))) return std::nullopt;
  Arguments last(std::string_view(rest).substr(space + 1));
  rest = TrimEnd(std::string_view(rest).substr(0, space));
  return last.Seconds();
}

void Arguments::End() const {
  if (!AtEnd()) Refuse("the end of the line", rest);
}

}  // namespace Glimmet::Drive

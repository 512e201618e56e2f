/*
 * Turns typed values into the text that the store keeps, and back. Text that does not parse ends
 * in a default or is dropped from its list, so callers need no error handling. DateList is layered
 * on TextList, which does its splitting and joining. Counters is the one form here whose read may
 * also write.
 */
#include "game/core/data/stored_forms.h"

#include "engine/base/strings/number_text.h"
#include "engine/base/strings/text_util.h"

namespace Glimmet::Pexo::Forms {
namespace {

constexpr std::string_view kDateFormat = "yyyy-M-dd HH:mm:ss";
// Goes down to minutes only, so a listed date loses its seconds: 09:07:03 comes back as 09:07:00.
// It must stay free of commas, which separate the dates.
constexpr std::string_view kListedDateFormat = "yyyy-MM-dd HH-mm";
constexpr float kLeastFactor = 0.1f;
constexpr float kGreatestFactor = 10;

}  // namespace

float Factor::Read(std::string_view key) const {
  const std::optional<float> factor = ParseFloat(Store::GetString(key));
  // Both bounds are accepted. A value outside them is not pulled to the nearest one: 12 reads as
  // 1, not 10. Write does not check the range.
  return factor && *factor >= kLeastFactor && *factor <= kGreatestFactor ? *factor : 1;
}

void Factor::Write(std::string_view key, float value) const {
  Store::SetString(key, NumberText(value));
}

DateTime Date::Read(std::string_view key) const {
  return DateTime::ParseExact(Store::GetString(key), kDateFormat).value_or(DateTime::MinValue());
}

void Date::Write(std::string_view key, DateTime value) const {
  // Looks only at whether the key exists, so even an unreadable text blocks later writes.
  if (keepsFirstValue && Store::HasKey(key)) return;
  Store::SetString(key, value.ToString(kDateFormat));
}

DateTime DateOrNow::Read(std::string_view key) const {
  return DateTime::Parse(Store::GetString(key)).value_or(DateTime::Now());
}

void DateOrNow::Write(std::string_view key, DateTime value) const {
  Store::SetString(key, value.ToString());
}

TimeSpan Span::Read(std::string_view key) const {
  return TimeSpan::Parse(Store::GetString(key)).value_or(TimeSpan());
}

void Span::Write(std::string_view key, TimeSpan value) const {
  Store::SetString(key, value.ToString());
}

TextList::Value TextList::Read(std::string_view key) const {
  return SplitNonEmpty(Store::GetString(key), ',');
}

void TextList::Write(std::string_view key, const Value& value) const {
  // Commas are not escaped: an item "a,b" comes back as two items.
  Store::SetString(key, Join(value, ","));
}

DateList::Value DateList::Read(std::string_view key) const {
  Value dates;
  for (const std::string& piece : TextList().Read(key)) {
    if (const std::optional<DateTime> date = DateTime::ParseExact(piece, kListedDateFormat)) dates.push_back(*date);
  }
  return dates;
}

void DateList::Write(std::string_view key, const Value& value) const {
  TextList::Value pieces;
  for (const DateTime date : value) pieces.push_back(date.ToString(kListedDateFormat));
  TextList().Write(key, pieces);
}

Counters::Value Counters::Read(std::string_view key) const {
  Value counters;
  // An unreadable piece becomes 0 instead of being dropped, so later counters keep their slots:
  // "3,x,5" starts with 3, 0, 5.
  for (const std::string& piece : Split(Store::GetString(key), ',')) counters.push_back(ParseInt(piece).value_or(0));
  if (counters.size() < slotCount) {
    counters.resize(slotCount);
    // Saves the padded list, but only over an existing key, so that reading does not create one.
    if (Store::HasKey(key)) Write(key, counters);
  }
  return counters;
}

void Counters::Write(std::string_view key, const Value& value) const {
  Store::SetString(key, Join(value, ","));
}

}  // namespace Glimmet::Pexo::Forms

#pragma once

/// The forms in which `Stored` values are kept. Every version of the game must read what earlier ones wrote, so a form
/// never changes. A text that cannot be parsed reads as if the key were missing.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/time/date_time.h"
#include "engine/base/types/plain_json.h"
#include "engine/store/store.h"

namespace Glimmet::Pexo::Forms {

/// An integer or an enumeration.
template <class T>
struct Integral {
  using Value = T;
  T Read(std::string_view key) const { return static_cast<T>(Store::GetInt(key)); }
  void Write(std::string_view key, T value) const { Store::SetInt(key, static_cast<int>(value)); }
};

using Int = Integral<int>;

/// An integer that counts up from 0.
struct Count {
  using Value = int;
  int Read(std::string_view key) const { return Store::GetCount(key); }
  void Write(std::string_view key, int value) const { Store::SetInt(key, value); }
};

/// An integer, of which only 1 is true.
struct Flag {
  using Value = bool;
  bool Read(std::string_view key) const { return Store::GetInt(key, fallback) == 1; }
  void Write(std::string_view key, bool value) const { Store::SetInt(key, value); }

  bool fallback = false;
};

/// A real that counts up from 0.
struct Measure {
  using Value = float;
  float Read(std::string_view key) const { return Store::GetMeasure(key); }
  void Write(std::string_view key, float value) const { Store::SetFloat(key, value); }
};

struct Text {
  using Value = std::string;
  std::string Read(std::string_view key) const { return Store::GetString(key, fallback); }
  void Write(std::string_view key, std::string_view value) const { Store::SetString(key, value); }

  std::string_view fallback;
};

/// A speed at which the game can be played, from 0.1 to 10, as text; 1 when missing.
struct Factor {
  using Value = float;
  float Read(std::string_view key) const;
  void Write(std::string_view key, float value) const;
};

/// "2024-3-05 09:07:03"; the minimum date when missing.
struct Date {
  using Value = DateTime;
  DateTime Read(std::string_view key) const;
  void Write(std::string_view key, DateTime value) const;

  bool keepsFirstValue = false;
};

/// A date's default text; the device's time now when missing.
struct DateOrNow {
  using Value = DateTime;
  DateTime Read(std::string_view key) const;
  void Write(std::string_view key, DateTime value) const;
};

struct Span {
  using Value = TimeSpan;
  TimeSpan Read(std::string_view key) const;
  void Write(std::string_view key, TimeSpan value) const;
};

/// Joined by ","; empty pieces are dropped.
struct TextList {
  using Value = std::vector<std::string>;
  Value Read(std::string_view key) const;
  void Write(std::string_view key, const Value& value) const;
};

/// "2024-03-05 09-07" each, joined by ","; pieces that are no such date are dropped.
struct DateList {
  using Value = std::vector<DateTime>;
  Value Read(std::string_view key) const;
  void Write(std::string_view key, const Value& value) const;
};

/// At least `slotCount` integers joined by ","; missing and unreadable slots are 0.
struct Counters {
  using Value = std::vector<int>;
  Value Read(std::string_view key) const;
  void Write(std::string_view key, const Value& value) const;

  size_t slotCount;
};

/// A list of records, as the JSON of the one-field record that wraps it.
template <class Wrapper>
struct JsonList {
  using Value = std::tuple_element_t<0, decltype(Wrapper::Fields())>::Type;

  Value Read(std::string_view key) const {
    auto [list] = PlainJson::FromJson<Wrapper>(Store::GetString(key)).value_or(Wrapper{});
    return list;
  }
  void Write(std::string_view key, const Value& list) const { Store::SetString(key, PlainJson::ToJson(Wrapper{list})); }
};

}  // namespace Glimmet::Pexo::Forms

#pragma once

/// The markers that steer the mapping of a record. A type is mapped field by field when it lists its fields:
///
///     struct Interval {
///       int seconds = 5;
///       std::optional<std::string> note;
///       GLIMMET_FIELDS(Interval, GLIMMET_FIELD(seconds, JsonAlias{"s"}),
///                      GLIMMET_FIELD(note, JsonIgnoreIfDefaultValue{}));
///     };
///
/// A text, list or record that may be null is a `std::optional`; a record that may be of a derived class is a
/// `std::shared_ptr` (see `JsonTypes`). An optional number, boolean, enumeration or date is written but never read.

#include <optional>
#include <string_view>

#include "engine/base/time/date_time.h"
#include "engine/base/types/field_table.h"

namespace Glimmet::Vorn::Ostrel {

template <class T>
concept JsonSerializable = Record<T>;

/// The field is written under this name, and read by its own name first and then by this one.
struct JsonAlias {
  std::string_view name;
};

/// The field is neither written nor read.
struct JsonIgnore {};

/// The field is not written while it is null.
struct JsonIgnoreIfDefaultValue {};

/// The number or boolean is written inside quotes.
struct JsonQuotes {};

/// The date is written and read in this format, in place of its packed value.
struct JsonDate {
  std::optional<DateTime> Parse(std::string_view text) const { return DateTime::ParseExact(text, format); }

  std::string_view format;
};

/// A record that is built from some of its fields declares `using Construction = JsonCustomConstruction<&T::a, &T::b>;`
/// and a constructor that takes them in that order.
template <auto... Members>
struct JsonCustomConstruction {};

}  // namespace Glimmet::Vorn::Ostrel

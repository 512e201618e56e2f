#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "framework/core/json/serializable_dictionary.h"

namespace Glimmet::Vorn::Ostrel::Tools {

class JsonObject;
using JsonArray = std::vector<JsonObject>;
using JsonDict = SerializableDictionary<JsonObject>;

enum class JsonKind { Null, Text, Integer, Real, Boolean, Array, Object };

/// One JSON value; null by default. The getters never fail: they convert as far as they can, and otherwise give 0,
/// false or an empty container. Copies share their array or object.
///
/// Texts are UTF-8. Half a surrogate pair is kept in the three bytes of its number, so that it is written as it came.
class JsonObject {
 public:
  /// In the order of `JsonKind`.
  using Held = std::variant<std::monostate, std::string, int64_t, double, bool, std::shared_ptr<JsonArray>,
                            std::shared_ptr<JsonDict>>;

  JsonObject() = default;
  JsonObject(std::string text) : held(std::move(text)) {}
  JsonObject(const char* text) : held(text ? Held(std::string(text)) : Held()) {}
  JsonObject(int integer) : held(int64_t{integer}) {}
  JsonObject(int64_t integer) : held(integer) {}
  JsonObject(double real) : held(real) {}
  template <std::same_as<bool> Boolean>
  JsonObject(Boolean boolean) : held(boolean) {}
  explicit JsonObject(JsonArray array);
  explicit JsonObject(JsonDict members);

  JsonKind Kind() const { return static_cast<JsonKind>(held.index()); }
  bool IsNull() const { return Kind() == JsonKind::Null; }
  /// The way to change a shared container in place.
  const Held& Value() const { return held; }

  /// True for true, 1, 1.0 and the exact texts "true", "on" and "1".
  bool BoolValue() const;
  /// Reals and texts are truncated, and stop at the ends of the range; an integer gives its low 32 bits.
  int32_t IntValue() const;
  /// A text passes through a double.
  int64_t LongValue() const;
  float FloatValue() const;
  double DoubleValue() const;
  /// Nothing for null; a container gives its compact JSON text.
  std::optional<std::string> StringValue() const;
  /// `StringValue`, with the empty text for null.
  std::string ToString() const { return StringValue().value_or(""); }

  const JsonArray& ArrayValue() const&;
  const JsonDict& DictValue() const&;
  /// A temporary gives a copy, which a loop can walk.
  JsonArray ArrayValue() && { return ArrayValue(); }
  JsonDict DictValue() && { return DictValue(); }

  /// The member of that name; null when there is none, or this is no object.
  JsonObject operator[](std::string_view name) const;

 private:
  Held held;
};

}  // namespace Glimmet::Vorn::Ostrel::Tools

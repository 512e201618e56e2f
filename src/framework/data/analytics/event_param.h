#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/types/enum_table.h"
#include "framework/core/json/ostrel_json.h"

namespace Glimmet::Vorn::Ostrel::GameData {

/// One named value of an event. The value keeps the kind that it was given: integer, real, text, or null (`nullptr`, an
/// empty optional). Anything else, a boolean or an enumeration value included, is sent as its JSON text.
class EventParam {
 public:
  struct Other {
    std::string json;
    /// What sampling rules see: the same, but an enumeration value's name.
    std::string text;
  };
  using Held = std::variant<std::monostate, int32_t, int64_t, float, double, std::string, Other>;

  template <class T>
  EventParam(std::string key, const T& value) : key(std::move(key)), value(Hold(value)) {}

  const std::string& Key() const { return key; }
  const Held& Value() const { return value; }

  /// Empty for null.
  std::string ValueText() const;
  std::string ValueJson() const;
  /// The key, ": " and the value's JSON.
  std::string ToString() const;
  std::pair<std::string, std::optional<std::string>> ToAppsflyerParameter() const;

 private:
  static Held Hold(std::nullptr_t) { return {}; }
  static Held Hold(std::monostate) { return {}; }
  static Held Hold(const char* text) { return text ? Held(std::string(text)) : Held(); }

  template <class T>
  static Held Hold(const std::optional<T>& optional) {
    return optional ? Hold(*optional) : Held();
  }

  template <class... Kinds>
  static Held Hold(const std::variant<Kinds...>& variant) {
    return std::visit([](const auto& held) { return Hold(held); }, variant);
  }

  template <class T>
  static Held Hold(const T& given) {
    if constexpr (std::floating_point<T> || std::same_as<T, int32_t>) {
      return given;
    } else if constexpr (std::integral<T> && !std::same_as<T, bool>) {
      return static_cast<int64_t>(given);
    } else if constexpr (std::convertible_to<T, std::string_view>) {
      return std::string(std::string_view(given));
    } else if constexpr (NamedEnum<T>) {
      return Other{Tools::OstrelJson::Serialize(given), EnumName(given)};
    } else {
      const std::string json = Tools::OstrelJson::Serialize(given);
      return Other{json, json};
    }
  }

  std::string key;
  Held value;
};

/// In the order in which they are sent; a name may stand twice.
using EventParams = std::vector<EventParam>;

/// An array of objects with the members "key" and "value".
std::string ToJson(const EventParams& parameters);

}  // namespace Glimmet::Vorn::Ostrel::GameData

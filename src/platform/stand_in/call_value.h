#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Glimmet::Platform {

class CallValue;
/// The members of a JSON object, written in this order.
using CallFields = std::vector<std::pair<std::string, CallValue>>;

/// One argument in a stand-in's call log, held as strict JSON. Made implicitly from whatever an SDK is given.
class CallValue {
 public:
  CallValue(std::monostate) : json("null") {}
  CallValue(bool value) : json(value ? "true" : "false") {}
  template <std::integral Integer>
  CallValue(Integer value) : json(std::to_string(value)) {}
  CallValue(double value);
  CallValue(std::string_view text);
  CallValue(const std::string& text) : CallValue(std::string_view(text)) {}
  CallValue(const char* text) : CallValue(std::string_view(text)) {}
  CallValue(const CallFields& fields);

  template <class T>
  CallValue(const std::optional<T>& value) : CallValue(value ? CallValue(*value) : CallValue(std::monostate())) {}
  template <class... Kinds>
  CallValue(const std::variant<Kinds...>& value)
      : CallValue(std::visit([](const auto& held) { return CallValue(held); }, value)) {}

  /// An array of the items.
  template <class Range>
  static CallValue List(const Range& items) {
    return Array(std::vector<CallValue>(items.begin(), items.end()));
  }
  /// An object of the name and value pairs.
  template <class Range>
  static CallValue Map(const Range& pairs) {
    return CallFields(pairs.begin(), pairs.end());
  }

  const std::string& Json() const { return json; }

 private:
  CallValue() = default;
  static CallValue Array(const std::vector<CallValue>& items);

  std::string json;
};

}  // namespace Glimmet::Platform

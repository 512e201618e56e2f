#include "platform/java/java_value.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/java/java_instance.h"

namespace Glimmet::Platform::Java {
namespace {

constexpr std::string_view kClassCast = "java.lang.ClassCastException";

const char* KindName(const JavaValue::Held& held) {
  constexpr const char* kNames[] = {"null", "boolean", "int", "long", "float", "double", "String", "Object"};
  return kNames[held.index()];
}

[[noreturn]] void CannotRead(const JavaValue::Held& held, std::string_view as) {
  throw JavaException(kClassCast, fmt::format("{} cannot be read as {}", KindName(held), as));
}

template <class Integer>
Integer ReadInteger(const JavaValue::Held& held, std::string_view as) {
  int64_t value = 0;
  if (const auto* small = std::get_if<int32_t>(&held)) {
    value = *small;
  } else if (const auto* large = std::get_if<int64_t>(&held)) {
    value = *large;
  } else {
    CannotRead(held, as);
  }
  if (value < std::numeric_limits<Integer>::min() || value > std::numeric_limits<Integer>::max()) CannotRead(held, as);
  return static_cast<Integer>(value);
}

}  // namespace

JavaException::JavaException(std::string_view javaClass, std::string_view message)
    : std::runtime_error(fmt::format("{}: {}", javaClass, message)), javaClass(javaClass) {}

bool JavaValue::IsNull() const {
  if (const auto* object = std::get_if<JavaHandle>(&held)) return !*object;
  return std::holds_alternative<std::monostate>(held);
}

template <>
bool JavaValue::As<bool>() const {
  if (const auto* value = std::get_if<bool>(&held)) return *value;
  CannotRead(held, "boolean");
}

template <>
int32_t JavaValue::As<int32_t>() const {
  return ReadInteger<int32_t>(held, "int");
}

template <>
int64_t JavaValue::As<int64_t>() const {
  return ReadInteger<int64_t>(held, "long");
}

template <>
float JavaValue::As<float>() const {
  if (const auto* value = std::get_if<float>(&held)) return *value;
  if (const auto* value = std::get_if<int32_t>(&held)) return static_cast<float>(*value);
  CannotRead(held, "float");
}

template <>
double JavaValue::As<double>() const {
  if (const auto* value = std::get_if<double>(&held)) return *value;
  if (const auto* value = std::get_if<float>(&held)) return *value;
  if (const auto* value = std::get_if<int32_t>(&held)) return *value;
  if (const auto* value = std::get_if<int64_t>(&held)) return static_cast<double>(*value);
  CannotRead(held, "double");
}

template <>
std::string JavaValue::As<std::string>() const {
  if (const auto* value = std::get_if<std::string>(&held)) return *value;
  if (IsNull()) return {};
  CannotRead(held, "String");
}

template <>
JavaHandle JavaValue::As<JavaHandle>() const {
  if (const auto* value = std::get_if<JavaHandle>(&held)) return *value;
  if (IsNull()) return {};
  CannotRead(held, "Object");
}

std::string JavaValue::Describe() const {
  return std::visit(
      [](const auto& value) -> std::string {
        using Kind = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<Kind, std::monostate>) {
          return "null";
        } else if constexpr (std::is_same_v<Kind, bool>) {
          return value ? "true" : "false";
        } else if constexpr (std::is_same_v<Kind, std::string>) {
          return fmt::format("\"{}\"", value);
        } else if constexpr (std::is_same_v<Kind, JavaHandle>) {
          return value ? fmt::format("<{}>", value->ClassName()) : "null";
        } else {
          return fmt::format("{}", value);
        }
      },
      held);
}

void ExpectArgs(std::string_view method, const JavaArgs& args, size_t count) {
  if (args.size() != count) {
    throw JavaException("java.lang.NoSuchMethodError",
                        fmt::format("{} takes {} arguments, not {}", method, count, args.size()));
  }
}

}  // namespace Glimmet::Platform::Java

#pragma once

/// What a class declares for the testers' admin page: values that can be read and written as text, and methods that
/// a button calls with fixed arguments. A class lists them in its `Describe`:
///
///     type.AdminValue("Economy/Coins", &Wallet::coins)
///         .AdminValue("Economy/Tier", &Wallet::tier, {{"Free", "Pro"}})
///         .AdminMethod("Economy/Add/100 coins", &Wallet::Add, {"amount"}, 100);
///
/// A path is a group, "/" and a label. Values are numbers, bools, texts and named enumerations.

#include <charconv>
#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "engine/base/types/enum_table.h"

namespace Glimmet::Vorn::Brask {

class Type;

enum class AdminValueKind { Bool, Integer, Real, Text, Enumeration };

/// A field or property marked as an admin value.
struct AdminValueInfo {
  std::string name;
  const Type* declaringType = nullptr;
  std::string path;
  /// The entries of a drop-down; none for a free value.
  std::optional<std::vector<std::string>> choices;
  AdminValueKind kind = AdminValueKind::Text;
  /// The member names of an enumeration, in declaration order.
  std::vector<std::string> enumNames;
  /// The current value as text, read on an owner (a pointer to the declaring class).
  std::function<std::string(const void* owner)> read;
  /// False, with the value unchanged, for a text that does not convert to the member's type.
  std::function<bool(void* owner, std::string_view text)> write;
};

/// One marking of a method: a method marked twice has two.
struct AdminMethodInfo {
  std::string name;
  const Type* declaringType = nullptr;
  std::string path;
  std::vector<std::string> parameterNames;
  /// The arguments that it is called with, as text.
  std::vector<std::string> arguments;
  /// Calls it on an owner; its result as text, empty for none.
  std::function<std::string(void* owner)> call;
};

namespace Detail {

/// Writes "choices: " and the entries to the engine log. The container does so whenever it reads a value's marking,
/// also while the super-user mode is off.
void LogAdminChoices(const std::optional<std::vector<std::string>>& choices);

template <class V>
std::string AdminText(const V& value) {
  if constexpr (std::same_as<V, bool>) {
    return value ? "True" : "False";
  } else if constexpr (NamedEnum<V>) {
    return EnumName(value);
  } else if constexpr (std::same_as<V, std::string>) {
    return value;
  } else {
    return fmt::format("{}", value);
  }
}

template <class V>
bool AdminParse(std::string_view text, V& value) {
  if constexpr (std::same_as<V, bool>) {
    if (text == "True" || text == "true") return value = true, true;
    if (text == "False" || text == "false") return value = false, true;
    return false;
  } else if constexpr (NamedEnum<V>) {
    const std::optional<V> parsed = ParseEnum<V>(text);
    if (parsed) value = *parsed;
    return parsed.has_value();
  } else if constexpr (std::same_as<V, std::string>) {
    value = std::string(text);
    return true;
  } else {
    V parsed{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return false;
    value = parsed;
    return true;
  }
}

template <class V>
constexpr AdminValueKind AdminKindOf() {
  if constexpr (std::same_as<V, bool>) return AdminValueKind::Bool;
  if constexpr (NamedEnum<V>) return AdminValueKind::Enumeration;
  if constexpr (std::is_integral_v<V>) return AdminValueKind::Integer;
  if constexpr (std::is_floating_point_v<V>) return AdminValueKind::Real;
  return AdminValueKind::Text;
}

template <class V>
std::vector<std::string> AdminEnumNames() {
  std::vector<std::string> names;
  if constexpr (NamedEnum<V>) {
    for (const auto& member : DescribeEnum(V{}).Members()) names.emplace_back(member.name);
  }
  return names;
}

}  // namespace Detail

}  // namespace Glimmet::Vorn::Brask

#pragma once

/// Enumerations that know their members' names. Declare one at namespace scope, with decimal values only:
///
///     GLIMMET_ENUM(Suit, Unknown = -1, Hearts, Spades = 10);
///
/// `EnumName(Suit::Hearts)` and fmt's `{}` then give "Hearts"; a value that is no member gives its number.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#define GLIMMET_ENUM(Type, ...)                                            \
  enum class Type : int { __VA_ARGS__ };                                   \
  [[maybe_unused]] inline const ::Glimmet::EnumTable& DescribeEnum(Type) { \
    static const ::Glimmet::EnumTable table(#__VA_ARGS__);                 \
    return table;                                                          \
  }                                                                        \
  static_assert(true)

namespace Glimmet {

enum class LetterCase { Exact, Ignored };

class EnumTable {
 public:
  struct Member {
    std::string_view name;
    int value;
  };

  /// From the text between an enumeration's braces, which must outlive the table.
  explicit EnumTable(std::string_view declaration);

  std::string NameOf(int value) const;
  std::optional<int> ValueOf(std::string_view name, LetterCase letterCase) const;
  std::span<const Member> Members() const { return members; }

 private:
  std::vector<Member> members;
};

template <class E>
concept NamedEnum = requires(E value) { DescribeEnum(value); };

template <NamedEnum E>
std::string EnumName(E value) {
  return DescribeEnum(value).NameOf(static_cast<int>(value));
}

/// The member of that name; numbers are not accepted.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name, LetterCase letterCase = LetterCase::Exact) {
  const std::optional<int> value = DescribeEnum(E{}).ValueOf(name, letterCase);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// All members, in the order of their declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const auto& member : DescribeEnum(E{}).Members()) values.push_back(static_cast<E>(member.value));
  return values;
}

template <NamedEnum E>
bool IsEnumMember(E value) {
  for (const auto& member : DescribeEnum(value).Members()) {
    if (member.value == static_cast<int>(value)) return true;
  }
  return false;
}

}  // namespace Glimmet

template <Glimmet::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
  auto format(E value, fmt::format_context& context) const {
    return fmt::formatter<std::string_view>::format(Glimmet::EnumName(value), context);
  }
};

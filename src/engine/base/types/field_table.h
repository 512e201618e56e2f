#pragma once

/// Records that list their fields, for serialisers to walk. A marker is any value that a serialiser looks for by type.
///
///     struct Chest {
///       int amount = 2;
///       std::string title;
///       GLIMMET_FIELDS(Chest, GLIMMET_FIELD(amount), GLIMMET_FIELD(title, JsonAlias{"chest_title"}));
///     };

#include <string_view>
#include <tuple>
#include <type_traits>

#define GLIMMET_FIELDS(Type, ...)        \
  static auto Fields() {                 \
    using Self [[maybe_unused]] = Type;  \
    return std::make_tuple(__VA_ARGS__); \
  }                                      \
  static_assert(true)

#define GLIMMET_FIELD(member, ...) ::Glimmet::Field(#member, &Self::member __VA_OPT__(, ) __VA_ARGS__)

namespace Glimmet {

template <class Owner, class Value, class... Markers>
struct Field {
  using Type = Value;

  template <class Marker>
  static constexpr bool kHas = (std::is_same_v<Marker, Markers> || ...);

  Field(std::string_view name, Value Owner::* member, Markers... markers)
      : name(name), member(member), markers(std::move(markers)...) {}

  template <class Marker>
  const Marker& Get() const {
    return std::get<Marker>(markers);
  }

  std::string_view name;
  Value Owner::* member;
  std::tuple<Markers...> markers;
};

template <class T>
concept Record = requires { std::remove_const_t<T>::Fields(); };

/// Calls `visit(field, value)` for each field of `record`, in the order listed.
template <Record T, class Visitor>
void ForEachField(T& record, Visitor&& visit) {
  std::apply([&](const auto&... field) { (visit(field, record.*field.member), ...); },
             std::remove_const_t<T>::Fields());
}

}  // namespace Glimmet

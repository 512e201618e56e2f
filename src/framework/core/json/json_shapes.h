#pragma once

/// The families of C++ types that the writer, the converter and the filler tell apart.

#include <array>
#include <memory>
#include <optional>
#include <queue>
#include <ranges>
#include <stack>
#include <string>
#include <tuple>
#include <vector>

#include <glm/ext/quaternion_float.hpp>

#include "engine/base/math.h"
#include "framework/core/json/json_markers.h"

namespace Glimmet::Vorn::Ostrel::Tools {

using Quaternion = glm::quat;

/// A rectangular array, which maps to nested JSON arrays. The last index runs fastest in `elements`.
template <class Element, size_t Rank>
struct MultiArray {
  using value_type = Element;

  std::array<size_t, Rank> lengths{};
  std::vector<Element> elements;
};

namespace JsonShape {

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool kIs<Template<Arguments...>, Template> = true;

template <class T>
concept Primitive = std::is_arithmetic_v<T> || std::same_as<T, std::string>;

template <class T>
concept Optional = kIs<T, std::optional>;

template <class T>
concept Pointer = kIs<T, std::shared_ptr>;

template <class T>
concept Tuple = kIs<T, std::tuple> || kIs<T, std::pair>;

template <class T>
concept Vector = std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4> ||
                 std::same_as<T, glm::ivec2> || std::same_as<T, glm::ivec3>;

template <class T>
concept Rectangular = requires(T value) { []<class Element, size_t Rank>(MultiArray<Element, Rank>&) {}(value); };

template <class T>
concept Dictionary = requires { typename T::mapped_type; };

/// A stack or a queue.
template <class T>
concept Adaptor = kIs<T, std::stack> || kIs<T, std::queue>;

/// A list, a set or an array of fixed length.
template <class T>
concept Sequence = std::ranges::range<T> && !Dictionary<T> && !std::convertible_to<T, std::string_view>;

template <class T>
concept FixedArray = Sequence<T> && requires { std::tuple_size<T>::value; };

}  // namespace JsonShape
}  // namespace Glimmet::Vorn::Ostrel::Tools

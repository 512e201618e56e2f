#pragma once

/// Vectors, rectangles, colours and the small arithmetic around them. The y axis points up everywhere.

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Glimmet {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

enum class Axis { X, Y, Z };

/// A flat vector's part along x or y, and the vector with that part replaced.
inline float On(Vec2 vector, Axis axis) {
  return axis == Axis::X ? vector.x : vector.y;
}
inline Vec2 With(Vec2 vector, Axis axis, float value) {
  (axis == Axis::X ? vector.x : vector.y) = value;
  return vector;
}

/// An axis-aligned rectangle given by its lowest corner and its size.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  bool IsEmpty() const { return width <= 0 || height <= 0; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }

  /// The common part; empty when there is none.
  Rect Intersection(const Rect& other) const {
    const Vec2 min = glm::max(Min(), other.Min());
    return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
  }

  bool operator==(const Rect&) const = default;
};

/// The smallest rectangle around a transformed one.
inline Rect TransformedBounds(const Mat4& transform, const Rect& rect) {
  const Vec2 centre = transform * Vec4(rect.Center(), 0, 1);
  const Vec2 half = (glm::abs(Vec2(transform[0]) * rect.width) + glm::abs(Vec2(transform[1]) * rect.height)) / 2.0f;
  return Rect::FromCorners(centre - half, centre + half);
}

/// Red, green, blue and straight alpha, each 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Hex(unsigned rgb, float alpha = 1) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

inline float Clamp01(float value) {
  return std::clamp(value, 0.0f, 1.0f);
}

/// Not clamped, and exact at both ends.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return t == 1 ? to : from + (to - from) * t;
}

inline Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// Where `value` lies between `from` (0) and `to` (1), clamped; 0 when the two are equal.
inline float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

}  // namespace Glimmet

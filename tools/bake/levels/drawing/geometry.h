#pragma once

#include <limits>
#include <vector>

#include <glm/vec2.hpp>

namespace Glimmet::Bake {

/// Pixels from the top left, with y growing downwards.
using Point = glm::dvec2;
using Polyline = std::vector<Point>;

inline constexpr int kPictureWidth = 1650;
inline constexpr int kPictureHeight = 1100;

/// An upright rectangle. A new one is empty, and grows around what is added to it.
struct Box {
  static Box WholePicture() { return {{0, 0}, {kPictureWidth, kPictureHeight}}; }

  bool Empty() const { return min.x >= max.x || min.y >= max.y; }
  double Width() const { return max.x - min.x; }
  double Height() const { return max.y - min.y; }
  Point Center() const { return (min + max) / 2.0; }
  Point Foot() const { return {Center().x, max.y}; }

  void Add(Point point);
  void Add(const Box& other);
  Box Grown(double margin) const;
  Box Intersection(const Box& other) const;
  /// The smallest box of whole pixels around this one.
  Box Snapped() const;
  bool Overlaps(const Box& other) const { return !Intersection(other).Empty(); }
  bool Contains(const Box& other) const;

  Point min{std::numeric_limits<double>::max()};
  Point max{std::numeric_limits<double>::lowest()};
};

/// An affine transform. In `a * b`, `b` applies first.
struct Transform {
  static Transform Move(Point offset) { return {.origin = offset}; }
  static Transform Scale(double x, double y) { return {.xAxis = {x, 0}, .yAxis = {0, y}}; }
  /// Clockwise on the screen.
  static Transform Turn(double degrees);

  /// The same transform with `pivot` as the point that stays.
  Transform Around(Point pivot) const;
  Point operator()(Point point) const { return origin + xAxis * point.x + yAxis * point.y; }
  Transform operator*(const Transform& first) const;
  /// How much longer lengths become, on average.
  double Magnification() const;

  Point xAxis{1, 0};
  Point yAxis{0, 1};
  Point origin{0, 0};
};

/// Whether a point lies inside a closed outline.
bool Encloses(const Polyline& outline, Point point);

}  // namespace Glimmet::Bake

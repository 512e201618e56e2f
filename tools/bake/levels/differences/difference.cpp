/*
 * Compares two views of one size and turns what changed into a Difference: a patch with a soft
 * rim, a polygon outline and a ring. Two thresholds steer it: faint changes go into the patch, so
 * that soft edges are carried along, while clear ones alone shape the outline and ring.
 * TraceDifference needs at least one clearly changed pixel, which a caller can ensure by counting
 * with VisiblePixels first.
 */
#include "bake/levels/differences/difference.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "bake/levels/drawing/color.h"

namespace Glimmet::Bake {
namespace {

constexpr double kPlainDistance = 0.085;
constexpr double kStrikingDistance = 0.14;
/// The side of the squares that a glance blends.
constexpr int kGlanceSide = 8;
/// Changes of fewer levels than these are left out of the patch, and out of the outline.
constexpr int kFaintLevels = 3;
constexpr int kClearLevels = 16;
/// The patch's opacity at each distance from a changed pixel.
constexpr std::array<uint8_t, 6> kRim{255, 255, 255, 255, 170, 85};
constexpr int kOutlineSides = 16;
constexpr double kOutlineMargin = 10;
/// However thin the change, the outline holds a circle that a finger can hit.
constexpr double kLeastOutlineRadius = 36;
constexpr double kRingMargin = 10;
constexpr double kLeastRingRadius = 50;
constexpr double kRingFringe = 16;
constexpr int kRingRefinements = 200;

int Levels(Pixel a, Pixel b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Colours are averaged before the conversion to Lab, so a fine pattern redrawn in the same colours
// comes out nearly equal. The whole square must lie inside the picture.
Lab BlendOfSquare(const Picture& picture, int left, int top) {
  glm::dvec3 sum(0);
  for (int y = top; y < top + kGlanceSide; ++y) {
    for (int x = left; x < left + kGlanceSide; ++x) sum += Color::FromPixel(picture.At(x, y)).rgb;
  }
  return ToLab({.rgb = sum / double{kGlanceSide * kGlanceSide}});
}

Polyline ChangedPixels(const Picture& before, const Picture& after, int levels) {
  Polyline pixels;
  for (int y = 0; y < before.height; ++y) {
    for (int x = 0; x < before.width; ++x) {
      if (Levels(before.At(x, y), after.At(x, y)) >= levels) pixels.emplace_back(x, y);
    }
  }
  return pixels;
}

void CutPatch(Difference& difference, const Picture& after, const Polyline& changed) {
  constexpr int kReach = kRim.size() - 1;
  Box box;
  for (const Point pixel : changed) box.Add(Box{pixel, pixel + 1.0});
  box = box.Grown(kReach).Intersection({{0, 0}, {after.width, after.height}});
  const glm::ivec2 corner(box.min);
  Picture patch(static_cast<int>(box.Width()), static_cast<int>(box.Height()));
  for (const Point point : changed) {
    const glm::ivec2 pixel = glm::ivec2(point) - corner;
    for (int y = std::max(pixel.y - kReach, 0); y <= std::min(pixel.y + kReach, patch.height - 1); ++y) {
      for (int x = std::max(pixel.x - kReach, 0); x <= std::min(pixel.x + kReach, patch.width - 1); ++x) {
        // Distance is the larger of the horizontal and vertical steps, so the rim grows in
        // squares: 3 steps away is still 255, 4 gives 170 and 5 gives 85. Taking the maximum lets
        // the nearest changed pixel decide.
        patch.At(x, y).a = std::max(patch.At(x, y).a, kRim[std::max(std::abs(x - pixel.x), std::abs(y - pixel.y))]);
      }
    }
  }
  // Clear pixels keep the scene's colour, so that neither compression nor filtering draws black into the rim.
  for (int y = 0; y < patch.height; ++y) {
    for (int x = 0; x < patch.width; ++x) {
      const Pixel color = after.At(corner.x + x, corner.y + y);
      patch.At(x, y) = {color.r, color.g, color.b, patch.At(x, y).a};
    }
  }
  difference.patch = std::move(patch);
  // Still counted from the view's corner; TraceDifference shifts it into the picture.
  difference.place = box.min;
}

Point Farthest(const Polyline& points, Point from) {
  return *std::ranges::max_element(points, {}, [&](Point point) { return glm::dot(point - from, point - from); });
}

/// Closes in on the centre of the smallest circle around the points by stepping towards the farthest.
Point MiddleOf(const Polyline& points) {
  Point middle = points.front();
  // The steps shrink from a half to a third, a quarter and so on, so the point settles. With
  // points at 0 and 10 it starts at 0 and moves to 5, then 3.33, then back to 5.
  for (int step = 1; step <= kRingRefinements; ++step) middle += (Farthest(points, middle) - middle) / (step + 1.0);
  return middle;
}

/// The tightest polygon around the points whose sides face evenly spread directions.
Polyline OutlineAround(const Polyline& points, Point middle) {
  const auto side = [&](int index) {
    const Point normal = Transform::Turn(360.0 * index / kOutlineSides).xAxis;
    double reach = glm::dot(middle, normal) + kLeastOutlineRadius;
    for (const Point point : points) reach = std::max(reach, glm::dot(point, normal) + kOutlineMargin);
    return std::pair(normal, reach);
  };
  Polyline outline;
  for (int i = 0; i < kOutlineSides; ++i) {
    const auto [a, aReach] = side(i);
    const auto [b, bReach] = side(i + 1);
    // The corner is where two neighbouring sides meet, found by solving their two line equations.
    // The normals are 22.5 degrees apart, so the divisor is about 0.38 and cannot be zero. The
    // last round asks for side 16, which faces the same way as side 0 and closes the polygon.
    const Point corner = Point(aReach * b.y - bReach * a.y, bReach * a.x - aReach * b.x) / (a.x * b.y - a.y * b.x);
    outline.push_back(glm::round(corner));
  }
  return outline;
}

}  // namespace

bool Difference::Spills() const {
  for (int y = 0; y < patch.height; ++y) {
    for (int x = 0; x < patch.width; ++x) {
      if (patch.At(x, y).a > 0 && glm::distance(place + Point(x, y), ringCenter) > ringRadius + kRingFringe)
        return true;
    }
  }
  return false;
}

bool PlainlyDiffers(Pixel a, Pixel b) {
  // The channel test is cheap and spares unchanged pixels the conversion to Lab. It shares its
  // threshold with the outline, so a pixel that plainly differs is also among those that
  // TraceDifference encloses.
  return Levels(a, b) >= kClearLevels &&
         ColorBlindDistance(ToLab(Color::FromPixel(a)), ToLab(Color::FromPixel(b))) >= kPlainDistance;
}

int VisiblePixels(const Picture& before, const Picture& after) {
  int count = 0;
  for (size_t i = 0; i < before.pixels.size(); ++i) count += PlainlyDiffers(before.pixels[i], after.pixels[i]) ? 1 : 0;
  return count;
}

int StrikingPixels(const Picture& before, const Picture& after) {
  int squares = 0;
  // Strips too narrow for a square at the right and bottom are not counted: a view of 100 x 60 has
  // 12 x 7 squares, so the answer is at most 5376 of its 6000 pixels.
  for (int y = 0; y + kGlanceSide <= before.height; y += kGlanceSide) {
    for (int x = 0; x + kGlanceSide <= before.width; x += kGlanceSide) {
      squares +=
          ColorBlindDistance(BlendOfSquare(before, x, y), BlendOfSquare(after, x, y)) >= kStrikingDistance ? 1 : 0;
    }
  }
  return squares * kGlanceSide * kGlanceSide;
}

Difference TraceDifference(const Picture& before, const Picture& after, Point corner) {
  Difference difference;
  CutPatch(difference, after, ChangedPixels(before, after, kFaintLevels));
  difference.place += corner;

  Polyline clear = ChangedPixels(before, after, kClearLevels);
  // Moves from pixel corners in the view to pixel centres in the picture.
  for (Point& pixel : clear) pixel += corner + 0.5;
  const Point middle = MiddleOf(clear);
  difference.outline = OutlineAround(clear, middle);
  difference.ringCenter = glm::round(middle);
  // A farthest pixel 30 away gives 40, which is raised to 50; one 62.3 away gives 72. The margin
  // also absorbs the rounding of the centre and the radius.
  difference.ringRadius =
      std::round(std::max(glm::distance(Farthest(clear, middle), middle) + kRingMargin, kLeastRingRadius));
  return difference;
}

}  // namespace Glimmet::Bake

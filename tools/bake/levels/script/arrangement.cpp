#include "bake/levels/script/arrangement.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "bake/levels/drawing/contours.h"

namespace Glimmet::Bake {
namespace {

const Color kShadow = Color::FromHex(0x2a1638);
const Color kString = Color::FromHex(0x7a6250);
constexpr double kDropOpacity = 0.26;
constexpr double kContactOpacity = 0.42;
constexpr double kPropDrop = 5;
/// The share of a row that its props may cover.
constexpr double kRowFill = 0.92;
constexpr double kHeapStep = 0.74;
constexpr double kHeapRise = 0.46;
constexpr double kHeapTilt = 22;

Point GripOf(Support support) {
  if (support == Support::Hook) return {0.5, 0};
  return {0.5, support == Support::Ground || support == Support::Shelf ? 1 : 0.5};
}

Point PointIn(const Box& box, Point share) {
  return glm::mix(box.min, box.max, share);
}

Shape ContactShadow(const Box& bounds) {
  const Point radii{bounds.Width() * 0.56, std::min(bounds.Width() * 0.13, 20.0)};
  Shape shadow;
  shadow.contours = {Arc(bounds.Foot() - Point(0, radii.y * 0.3), radii)};
  shadow.fill = {{kShadow.Faded(kContactOpacity), kShadow.Faded(kContactOpacity * 0.7), kShadow.Faded(0)},
                 Paint::Flow::Outward};
  return shadow;
}

Shapes ShadowsOf(const Shapes& shapes, Support support) {
  Shapes shadows;
  if (support == Support::Ground || support == Support::Shelf) shadows.push_back(ContactShadow(SolidBounds(shapes)));
  if (support != Support::Ground && support != Support::Air) shadows.push_back(DropShadow(shapes, kPropDrop));
  return shadows;
}

/// The substitute, no larger than the prop in either direction, held where the prop is, with its shadows.
Shapes FitSubstitute(const Shapes& substitute, const Box& room, Support support) {
  const Box own = SolidBounds(substitute);
  const double scale = std::min({1.0, 1.15 * room.Width() / own.Width(), 1.1 * room.Height() / own.Height()});
  const Point grip = GripOf(support);
  const Shapes fitted = Transformed(substitute, Transform::Move(PointIn(room, grip)) * Transform::Scale(scale, scale) *
                                                    Transform::Move(-PointIn(own, grip)));
  Shapes shapes = ShadowsOf(fitted, support);
  shapes.insert(shapes.end(), fitted.begin(), fitted.end());
  return shapes;
}

Shape String(Point from, double length) {
  Shape string;
  string.kind = Shape::Kind::Stroke;
  string.contours = {{from, from + Point(0, length)}};
  string.edge = {{kString}};
  string.edgeWidth = 2.5;
  return string;
}

Point AlongRow(const Row& row, double share) {
  return glm::mix(row.start, row.end, share) + Point(0, 4 * row.sag * share * (1 - share));
}

double ScaleInRow(const Prop& prop, const Row& row) {
  return row.headroom > 0 ? std::min(row.scale, row.headroom / prop.bounds.Height()) : row.scale;
}

}  // namespace

Shape DropShadow(const Shapes& shapes, double distance) {
  Shapes solid;
  std::ranges::copy_if(shapes, std::back_inserter(solid), &Shape::IsSolid);
  Shape shadow = Shape::Soft(std::move(solid), {{kShadow.Faded(kDropOpacity)}}, distance / 2);
  shadow.transform = Transform::Move({distance * 0.6, distance * 0.8});
  return shadow;
}

void Place(Drawing& drawing, const Prop& prop, Point position, double scale, Support support, double slack) {
  if (prop.drawing.shapes.empty()) return;
  const Transform transform = Transform::Move(position) * Transform::Scale(scale, scale) *
                              Transform::Move(-PointIn(prop.bounds, GripOf(support)));
  const Shapes body = Transformed(prop.drawing.shapes, transform);
  const size_t first = drawing.shapes.size();
  std::ranges::move(ShadowsOf(body, support), std::back_inserter(drawing.shapes));
  drawing.Append(prop.drawing, transform);
  if (!prop.thing) {
    ++drawing.fixedProps;
    return;
  }

  Thing& thing = drawing.things.emplace_back(*prop.thing);
  thing.first = first;
  thing.last = drawing.shapes.size();
  thing.grip = GripOf(support);
  thing.slack = slack;
  if (!thing.substitute.empty()) {
    thing.substitute = FitSubstitute(Transformed(thing.substitute, transform), SolidBounds(body), support);
  }
}

void PlaceRow(Drawing& drawing, const std::vector<Prop>& props, const Row& row, Random& random) {
  const double length = row.end.x - row.start.x;
  double covered = 0;
  for (const Prop& prop : props) covered += prop.bounds.Width() * ScaleInRow(prop, row);
  const double shrink = std::min(1.0, length * kRowFill / covered);
  const double gap = (length - covered * shrink) / static_cast<double>(props.size());

  double x = gap / 2;
  for (const Prop& prop : props) {
    const double scale = ScaleInRow(prop, row) * shrink;
    const double width = prop.bounds.Width() * scale;
    Point position = AlongRow(row, (x + width / 2) / length);
    if (row.string > 0 && !prop.drawing.shapes.empty()) {
      const double drop = row.string * random.Between(0.5, 1.5);
      drawing.shapes.push_back(String(position, drop + prop.bounds.Height() * scale * 0.3));
      position.y += drop;
    }
    Place(drawing, prop, position, scale, row.support, row.support == Support::Hook ? 0 : gap * 0.8 / width);
    x += width + gap;
  }
}

void PlaceHeap(Drawing& drawing, const Prop& prop, const Row& row, int layers, Random& random) {
  const Point size = (prop.bounds.max - prop.bounds.min) * row.scale;
  const Point middle = AlongRow(row, 0.5);
  const int widest = std::max(1, 1 + static_cast<int>((row.end.x - row.start.x - size.x * 0.8) / (size.x * kHeapStep)));
  const int top = std::min(layers, widest) - 1;
  for (int layer = top; layer >= 0; --layer) {
    const int count = widest - layer;
    for (int i = 0; i < count; ++i) {
      Prop copy{
          .drawing = {}, .thing = layer == top && i == count / 2 ? prop.thing : std::nullopt, .bounds = prop.bounds};
      copy.drawing.Append(prop.drawing,
                          Transform::Turn(random.Between(-kHeapTilt, kHeapTilt)).Around(prop.bounds.Center()));
      const Point offset{(i - (count - 1) / 2.0) * kHeapStep, -0.5 - layer * kHeapRise};
      Place(drawing, copy, middle + offset * size, row.scale, Support::Wall, 0);
    }
  }
}

}  // namespace Glimmet::Bake

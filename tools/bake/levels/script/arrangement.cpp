/*
 * Gives drawn props their place in a drawing, with the shadows, ripples and strings that go with
 * it. PlaceRow and PlaceHeap work out positions and scales and hand each prop to Place. Place
 * aligns the prop by its grip, lets Supported add what ties it to its surroundings, and records
 * the range of shapes that a difference may change. Shapes are added from back to front, so the
 * order of the calls matters.
 */
#include "bake/levels/script/arrangement.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "bake/levels/drawing/contours.h"

namespace Glimmet::Bake {
namespace {

const Color kShadow = Color::FromHex(0x2a1638);
const Color kFoam = Color::FromHex(0xffffff);
const Color kString = Color::FromHex(0x7a6250);
constexpr double kDropOpacity = 0.26;
constexpr double kContactOpacity = 0.42;
constexpr double kPropDrop = 5;
/// The lowest share of a prop, whose breadth is that of its shadow, and the share of a swimmer that is under water.
constexpr double kSoleShare = 0.2;
constexpr double kSunkShare = 0.27;
/// A substitute that must shrink further than this to fit looks like a toy of itself.
constexpr double kLeastSubstituteScale = 0.7;
/// The share of a row that its props may cover.
constexpr double kRowFill = 0.92;
// In units of the prop's size: neighbours are 0.74 of a width apart and layers 0.46 of a height,
// so the copies overlap.
constexpr double kHeapStep = 0.74;
constexpr double kHeapRise = 0.46;
constexpr double kHeapTilt = 22;

// The grip is a share of the bounding box, with y growing downwards: 0 is the top and 1 the foot.
// Place and FitSubstitute both use it, so a substitute stands, hangs or floats at the same point
// as its prop.
Point GripOf(Support support) {
  if (support == Support::Hook) return {0.5, 0};
  return {0.5, support == Support::Wall || support == Support::Air ? 0.5 : 1};
}

Point PointIn(const Box& box, Point share) {
  return glm::mix(box.min, box.max, share);
}

/// The part of a prop that is near the ground: a bird's feet, not its tail.
Box SoleOf(const Shapes& shapes) {
  const Box bounds = SolidBounds(shapes);
  Box sole;
  for (const Shape& shape : shapes) {
    if (!shape.IsSolid()) continue;
    for (const Polyline& contour : shape.contours) {
      for (const Point point : contour) {
        // Clamped, so that the sole cannot reach beyond the prop's own bounds.
        const Point placed = glm::clamp(shape.transform(point), bounds.min, bounds.max);
        // For a prop 100 high whose lowest point is at y 300, points from y 280 downwards count.
        if (placed.y >= bounds.max.y - kSoleShare * bounds.Height()) sole.Add(placed);
      }
    }
  }
  sole.Add(bounds.Foot());
  return sole;
}

// A sole 86 wide gives a width of 100 and radii of 58 and 13. The height stops growing at 20, so
// broad props do not get a deep shadow.
Shape ContactShadow(const Box& sole) {
  const double width = sole.Width() + 14;
  const Point radii{width * 0.58, std::min(width * 0.13, 20.0)};
  Shape shadow;
  shadow.contours = {Arc(sole.Foot() - Point(0, radii.y * 0.3), radii)};
  shadow.fill = {{kShadow.Faded(kContactOpacity), kShadow.Faded(kContactOpacity * 0.7), kShadow.Faded(0)},
                 Paint::Flow::Outward};
  return shadow;
}

Drawing Afloat(const Drawing& body) {
  Box dry = SolidBounds(body.shapes);
  // A body 100 high loses its lowest 27 here; the new foot of the box is the water line.
  dry.max.y -= kSunkShare * dry.Height();
  Shape ripple;
  ripple.contours = {Arc(dry.Foot(), Point(0.56, 0.11) * dry.Width())};
  ripple.fill = {{kFoam.Faded(0.18)}};
  ripple.edge = {{kFoam.Faded(0.65)}};
  ripple.edgeWidth = 3;
  Shape surface;
  surface.kind = Shape::Kind::ClipIn;
  surface.contours = {RoundedRectangle(dry.Grown(2), 0)};

  Drawing drawing;
  // The ripple comes before the clip, which would otherwise cut off its lower half and its sides.
  drawing.shapes = {ripple, surface};
  drawing.Append(body);
  // Ends the clip; without it, later shapes of the scene would be cut to this prop's box too.
  drawing.shapes.emplace_back().kind = Shape::Kind::ClipOut;
  return drawing;
}

/// A prop in its place, with the shadows or the ripple that tie it there.
Drawing Supported(Drawing body, Support support) {
  if (support == Support::Water) return Afloat(body);
  Drawing drawing;
  if (support == Support::Ground || support == Support::Shelf) {
    drawing.shapes.push_back(ContactShadow(SoleOf(body.shapes)));
  }
  if (support != Support::Ground && support != Support::Air) {
    drawing.shapes.push_back(DropShadow(body.shapes, kPropDrop));
    // A part that went missing would leave its shadow behind.
    std::erase_if(body.things, [](const Thing& part) { return part.canVanish; });
  }
  drawing.Append(body);
  return drawing;
}

/// The substitute, about as large as the prop and supported where it is; nothing when their shapes are too unlike.
Shapes FitSubstitute(const Shapes& substitute, const Box& room, Support support) {
  const Box own = SolidBounds(substitute);
  // Never enlarges, and lets the substitute be 15% wider and 10% higher than the prop. In a room
  // of 100 by 100, one of 150 by 120 shrinks to 0.77 and stays, while one of 200 by 120 would need
  // 0.575 and is given up.
  const double scale = std::min({1.0, 1.15 * room.Width() / own.Width(), 1.1 * room.Height() / own.Height()});
  if (scale < kLeastSubstituteScale) return {};
  const Point grip = GripOf(support);
  Drawing fitted;
  // From right to left: the substitute's grip goes to the origin, is scaled there, and then lands
  // on the prop's grip.
  fitted.shapes = Transformed(substitute, Transform::Move(PointIn(room, grip)) * Transform::Scale(scale, scale) *
                                              Transform::Move(-PointIn(own, grip)));
  return Supported(std::move(fitted), support).shapes;
}

Shape String(Point from, double length) {
  Shape string;
  string.kind = Shape::Kind::Stroke;
  string.contours = {{from, from + Point(0, length)}};
  string.edge = {{kString}};
  string.edgeWidth = 2.5;
  return string;
}

// The sag is a parabola that is 0 at both ends and full in the middle: a sag of 30 lowers a point
// at share 0.25 by 22.5.
Point AlongRow(const Row& row, double share) {
  return glm::mix(row.start, row.end, share) + Point(0, 4 * row.sag * share * (1 - share));
}

// With a headroom of 120, a prop 200 high is scaled to 0.6, while a lower one keeps the row's
// scale.
double ScaleInRow(const Prop& prop, const Row& row) {
  return row.headroom > 0 ? std::min(row.scale, row.headroom / prop.bounds.Height()) : row.scale;
}

}  // namespace

Shape DropShadow(const Shapes& shapes, double distance) {
  Shapes solid;
  std::ranges::copy_if(shapes, std::back_inserter(solid), &Shape::IsSolid);
  Shape shadow = Shape::Soft(std::move(solid), {{kShadow.Faded(kDropOpacity)}}, distance / 2);
  // 0.6 and 0.8 make the shift exactly `distance` long: 5 becomes 3 to the right and 4 down.
  shadow.transform = Transform::Move({distance * 0.6, distance * 0.8});
  return shadow;
}

void Place(Drawing& drawing, const Prop& prop, Point position, double scale, Support support, double slack) {
  // A gap draws nothing, and must not count as a fixed prop either.
  if (prop.drawing.shapes.empty()) return;
  const Transform transform = Transform::Move(position) * Transform::Scale(scale, scale) *
                              Transform::Move(-PointIn(prop.bounds, GripOf(support)));
  Drawing body;
  body.Append(prop.drawing, transform);
  // Taken before the shadows are added, so that they change or vanish with the prop.
  const size_t first = drawing.shapes.size();
  // Passed as a copy, since the bounds of the bare body, without shadows, are needed below.
  drawing.Append(Supported(body, support));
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
    thing.substitute = FitSubstitute(Transformed(thing.substitute, transform), SolidBounds(body.shapes), support);
  }
}

// The caller must pass at least one prop and a row that runs to the right, since both numbers are
// divided by.
void PlaceRow(Drawing& drawing, const std::vector<Prop>& props, const Row& row, Random& random) {
  const double length = row.end.x - row.start.x;
  double covered = 0;
  for (const Prop& prop : props) covered += prop.bounds.Width() * ScaleInRow(prop, row);
  // In a row 1000 long, props that cover 1150 shrink by 0.8 to 920; eight of them then get gaps of
  // 10, with half a gap at either end.
  const double shrink = std::min(1.0, length * kRowFill / covered);
  const double gap = (length - covered * shrink) / static_cast<double>(props.size());

  double x = gap / 2;
  for (const Prop& prop : props) {
    const double scale = ScaleInRow(prop, row) * shrink;
    const double width = prop.bounds.Width() * scale;
    Point position = AlongRow(row, (x + width / 2) / length);
    if (row.string > 0 && !prop.drawing.shapes.empty()) {
      const double drop = row.string * random.Between(0.5, 1.5);
      // Reaches 0.3 of the prop's height past its top, and is added first, so its end is hidden
      // behind the prop. It stays outside the range that Place records.
      drawing.shapes.push_back(String(position, drop + prop.bounds.Height() * scale * 0.3));
      position.y += drop;
    }
    // Half a gap at most, so two neighbours that both move towards each other still do not
    // overlap.
    Place(drawing, prop, position, scale, row.support, row.support == Support::Hook ? 0 : gap / 2 / width);
    x += width + gap;
  }
}

void PlaceHeap(Drawing& drawing, const Prop& prop, const Row& row, int layers, Random& random) {
  const Point size = (prop.bounds.max - prop.bounds.min) * row.scale;
  const Point middle = AlongRow(row, 0.5);
  // A row of 500 and a prop 100 wide give 1 + 5 = 6 in the lowest layer. A row narrower than the
  // prop still gets one.
  const int widest = std::max(1, 1 + static_cast<int>((row.end.x - row.start.x - size.x * 0.8) / (size.x * kHeapStep)));
  // Each layer has one copy less than that below it, so there can be no more layers than the
  // lowest has copies.
  const int top = std::min(layers, widest) - 1;
  // From the top down, so that lower layers lie in front of higher ones.
  for (int layer = top; layer >= 0; --layer) {
    const int count = widest - layer;
    for (int i = 0; i < count; ++i) {
      Prop copy{.drawing = {}, .thing = {}, .bounds = prop.bounds};
      copy.drawing.Append(prop.drawing,
                          Transform::Turn(random.Between(-kHeapTilt, kHeapTilt)).Around(prop.bounds.Center()));
      // In units of the prop's size, to its centre: three copies are at -0.74, 0 and 0.74, the
      // lowest layer at -0.5 and the next at -0.96.
      const Point offset{(i - (count - 1) / 2.0) * kHeapStep, -0.5 - layer * kHeapRise};
      Place(drawing, copy, middle + offset * size, row.scale, Support::Wall, 0);
    }
  }
}

}  // namespace Glimmet::Bake

/*
 * Turns one statement into a Shape. ReadShape finds the verb's reader in a table, and the reader
 * takes the positional arguments in order from a shared Arguments object, building on Area, Stroke
 * and ReadPath. The paint comes after the geometry for rect, box, oval, disc and star, but before
 * it for path, blob, line and arc. ReadShape then applies the options from edge to blend in a
 * fixed order, because later steps build on the shape that earlier ones leave.
 */
#include "bake/levels/script/shape_reader.h"

#include <map>
#include <utility>

#include <fmt/format.h>
#include <glm/common.hpp>

#include "bake/levels/drawing/contours.h"
#include "bake/levels/script/arguments.h"

namespace Glimmet::Bake {
namespace {

constexpr double kDefaultEdgeWidth = 3;

/// Points joined by straight lines, among the SVG path commands M, Q and C, and `S` for a smooth run of points.
std::vector<Polyline> ReadPath(Arguments& arguments) {
  std::vector<Polyline> contours{{arguments.Position()}};
  while (!arguments.AtEnd()) {
    // The reference is taken anew on each turn, because adding a contour can move the existing
    // ones in memory.
    Polyline& line = contours.back();
    if (arguments.Take("M")) {
      contours.push_back({arguments.Position()});
    } else if (arguments.Take("Q")) {
      const Point control = arguments.Position();
      const Point end = arguments.Position();
      // Raises the quadratic curve to the equivalent cubic, whose control points lie two thirds of
      // the way from each end to the quadratic's one. Along one axis, a start of 0, control of 3
      // and end of 6 give 2 and 4.
      AddCurve(line, glm::mix(line.back(), control, 2.0 / 3), glm::mix(end, control, 2.0 / 3), end);
    } else if (arguments.Take("C")) {
      const Point first = arguments.Position();
      const Point second = arguments.Position();
      AddCurve(line, first, second, arguments.Position());
    } else if (arguments.Take("S")) {
      // The run starts from the point already drawn so that the curve joins on, and the insert
      // below skips that point to avoid doubling it. Until an `L` or the end, everything is read
      // as a position, so another command can follow only after an `L`.
      Polyline points{line.back()};
      while (!arguments.AtEnd() && !arguments.Take("L")) points.push_back(arguments.Position());
      const Polyline curve = Smoothed(points, false);
      line.insert(line.end(), curve.begin() + 1, curve.end());
    } else {
      line.push_back(arguments.Position());
    }
  }
  return contours;
}

Shape Area(Polyline outline, Arguments& arguments) {
  Shape shape;
  shape.contours = {std::move(outline)};
  shape.fill = arguments.NextPaint();
  return shape;
}

/// Starts a stroke from `PAINT WIDTH`.
Shape Stroke(Arguments& arguments) {
  Shape shape;
  shape.kind = Shape::Kind::Stroke;
  shape.edge = arguments.NextPaint();
  shape.edgeWidth = arguments.Number();
  return shape;
}

Shape Rectangle(Point corner, Point size, Arguments& arguments) {
  Box box;
  box.Add(corner);
  box.Add(corner + size);
  return Area(RoundedRectangle(box, arguments.Option("r", 0)), arguments);
}

Shape ReadRect(Arguments& arguments) {
  const Point corner = arguments.Position();
  return Rectangle(corner, arguments.Position(), arguments);
}

Shape ReadBox(Arguments& arguments) {
  const Point foot = arguments.Position();
  const Point size = arguments.Position();
  // The first position is the middle of the box's foot: foot (100, 200) with size (40, 30) puts
  // the corner at (80, 170).
  return Rectangle(foot - size * Point(0.5, 1), size, arguments);
}

Shape ReadOval(Arguments& arguments) {
  const Point center = arguments.Position();
  const Point radii = arguments.Position();
  return Area(Arc(center, radii, arguments.Option("from", 0), arguments.Option("to", 360)), arguments);
}

Shape ReadDisc(Arguments& arguments) {
  const Point center = arguments.Position();
  return Area(Arc(center, Point(arguments.Number())), arguments);
}

Shape ReadStar(Arguments& arguments) {
  const Point center = arguments.Position();
  const double radius = arguments.Number();
  const Polyline star =
      Star(center, radius, static_cast<int>(arguments.Option("n", 5)), arguments.Option("inner", 0.5));
  // Corners are rounded unless `r` says otherwise: a radius of 40 gives 40 / 8 = 5.
  return Area(WithRoundCorners(star, arguments.Option("r", radius / 8)), arguments);
}

Shape ReadFilledPath(Arguments& arguments) {
  // The paint must be taken before ReadPath, which consumes every remaining argument. The empty
  // outline is only a placeholder for the contours assigned next.
  Shape shape = Area({}, arguments);
  shape.contours = ReadPath(arguments);
  if (const double radius = arguments.Option("r", 0); radius > 0) {
    for (Polyline& contour : shape.contours) contour = WithRoundCorners(contour, radius);
  }
  return shape;
}

Shape ReadBlob(Arguments& arguments) {
  Shape shape = Area({}, arguments);
  shape.contours = {Smoothed(ReadPath(arguments).front(), true)};
  return shape;
}

Shape ReadLine(Arguments& arguments) {
  Shape shape = Stroke(arguments);
  shape.contours = ReadPath(arguments);
  return shape;
}

Shape ReadArc(Arguments& arguments) {
  Shape shape = Stroke(arguments);
  const Point center = arguments.Position();
  const Point radii = arguments.Position();
  shape.contours = {Arc(center, radii, arguments.Option("from", 180), arguments.Option("to", 360))};
  return shape;
}

Shape::Blend ReadBlend(std::string_view name) {
  if (name.empty()) return Shape::Blend::Normal;
  if (name == "multiply") return Shape::Blend::Multiply;
  if (name == "screen") return Shape::Blend::Screen;
  throw ScriptError(fmt::format("unknown blend '{}'", name));
}

// Moves the visible paint, the edge of a stroke or else the fill, to the soft shape and leaves a
// single Color() stop in its place. The exchange has to come before the move, since `paint` refers
// into `shape`.
Shape Blurred(Shape shape, double blur) {
  Paint& paint = shape.kind == Shape::Kind::Stroke ? shape.edge : shape.fill;
  if (paint.stops.empty()) throw ScriptError("a blurred shape needs a paint");
  Paint fill = std::exchange(paint, Paint{{Color()}});
  return Shape::Soft({std::move(shape)}, std::move(fill), blur);
}

}  // namespace

std::optional<Shape> ReadShape(const Statement& statement, const Scope& scope) {
  static const std::map<std::string, Shape (*)(Arguments&)> kReaders{
      {"rect", ReadRect},       {"box", ReadBox},   {"oval", ReadOval}, {"disc", ReadDisc}, {"star", ReadStar},
      {"path", ReadFilledPath}, {"blob", ReadBlob}, {"line", ReadLine}, {"arc", ReadArc}};
  const auto reader = kReaders.find(statement.verb);
  if (reader == kReaders.end()) return std::nullopt;

  Arguments arguments(statement, scope, {"r", "n", "inner", "from", "to", "edge", "ew", "rot", "blur", "blend"});
  Shape shape = reader->second(arguments);
  arguments.ExpectEnd();
  // On a line or arc this replaces the paint and width that Stroke has just read.
  if (const std::string_view edge = arguments.OptionText("edge"); !edge.empty()) {
    shape.edge = scope.PaintOf(edge);
    shape.edgeWidth = arguments.Option("ew", kDefaultEdgeWidth);
  }
  if (const double turn = arguments.Option("rot", 0); turn != 0) {
    // Turns about the centre of the shape's own bounds, so the contours have to be complete by
    // now.
    shape.transform = Transform::Turn(turn).Around(shape.Bounds().Center());
  }
  if (const double blur = arguments.Option("blur", 0); blur > 0) shape = Blurred(std::move(shape), blur);
  // Set last because Blurred returns a new outer shape; a blend set earlier would end up on the
  // one inside it.
  shape.blend = ReadBlend(arguments.OptionText("blend"));
  return shape;
}

}  // namespace Glimmet::Bake

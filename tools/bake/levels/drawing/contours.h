#pragma once

#include "bake/levels/drawing/geometry.h"

namespace Glimmet::Bake {

Polyline RoundedRectangle(const Box& box, double radius);

/// Part of an ellipse, clockwise in degrees from the right.
Polyline Arc(Point center, Point radii, double from = 0, double to = 360);

/// `inner` is the radius of the notches as a share of that of the points.
Polyline Star(Point center, double radius, int points, double inner);

/// Continues a line that is not empty with a cubic Bézier curve.
void AddCurve(Polyline& line, Point firstControl, Point secondControl, Point end);

/// A smooth curve through all the points.
Polyline Smoothed(const Polyline& points, bool closed);

/// A closed outline with each corner cut by a curve that starts at most `radius` from it.
Polyline WithRoundCorners(const Polyline& corners, double radius);

}  // namespace Glimmet::Bake

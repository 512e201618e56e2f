#pragma once

#include <vector>

#include "engine/scene/node.h"

/// The comet that carries a find from its ring to its slot: its look, and the ways that it takes, in world units.
namespace Glimmet::Pexo::FindFlight {

/// An inactive node. A copy bursts where it is switched on, and leaves a trail as it moves.
Node& AddTemplate(Node& parent);
/// Ends the trail with a last burst, and destroys the comet once that has died out.
void Land(Node& comet);

/// A wavy line, which may begin with a loop around its start.
std::vector<Vec3> OrdinaryPath(Vec3 start, Vec3 target, bool loopsFirst);
float OrdinarySeconds(const std::vector<Vec3>& path);
/// One and a half laps around the four children of `waypoints`.
std::vector<Vec3> FinalPath(Vec3 start, Vec3 target, const Node& waypoints);

}  // namespace Glimmet::Pexo::FindFlight

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Glimmet::Bake {

/// How many jobs the build that runs the bake may run at once, so that the bake takes the same share of the machine
/// as the compilers beside it: the `-j` of the nearest ninja, make or cmake among the bake's parents, or make's
/// MAKEFLAGS. None when the bake was started by hand or the build names no number.
std::optional<unsigned> BuildParallelLevel();

/// The number of `-j N`, `-jN`, `--jobs=N`, `--jobs N` or `--parallel N` among the words of a command line.
std::optional<unsigned> ParallelLevelOf(const std::vector<std::string>& words);

}  // namespace Glimmet::Bake

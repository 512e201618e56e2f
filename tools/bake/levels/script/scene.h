#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/levels/drawing/drawing.h"
#include "bake/levels/script/kit.h"

namespace Glimmet::Bake {

/// A level's picture as its `.scene` file describes it; docs/levels.md has the language.
struct Scene {
  std::vector<std::string> tags;
  Drawing drawing;
};

/// Throws a BakeError that names the file and line.
Scene BuildScene(const std::filesystem::path& file, const Kit& kit);

}  // namespace Glimmet::Bake

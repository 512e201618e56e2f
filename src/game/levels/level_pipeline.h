#pragma once

#include "engine/scene/node.h"

namespace Glimmet::Pexo {

/// Adds the components that bring levels from cloud storage to the builder; `root` must last for the whole run.
/// The builder itself belongs to the main scene: see `AddLevelBuilder`.
void AddLevelPipeline(Node& root);

}  // namespace Glimmet::Pexo

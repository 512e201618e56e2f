#pragma once

#include <filesystem>

#include "bake/core/job.h"

namespace Glimmet::Bake {

/// Adds a job for each sheet in `art/atlases/`, and one for the window icon. `content/art/README.md` has the format.
void AddArtJobs(const std::filesystem::path& content, Jobs& jobs);

}  // namespace Glimmet::Bake

#pragma once

#include <filesystem>

#include "bake/core/job.h"

namespace Glimmet::Bake {

/// Adds a job for each score in `sounds/music/` and `sounds/effects/`.
void AddSoundJobs(const std::filesystem::path& content, Jobs& jobs);

}  // namespace Glimmet::Bake

#pragma once

#include <filesystem>

#include "bake/core/job.h"

namespace Glimmet::Bake {

/// Every job that the `content/` folder calls for, the slowest kinds first.
Jobs ContentJobs(const std::filesystem::path& content);

}  // namespace Glimmet::Bake

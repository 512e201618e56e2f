#pragma once

#include <filesystem>
#include <string>

#include "bake/core/job.h"
#include "bake/core/picture.h"

namespace Glimmet::Bake {

/// One job for each level that `content/levels/list.txt` names, and those that write the lists and the probe object.
void AddLevelJobs(const std::filesystem::path& content, Jobs& jobs);

/// The checked bundle of a folder that holds a `level.json` and its pictures. Throws BakeError.
std::string PackLevel(const std::filesystem::path& folder);

/// A listed level for its author's eyes: the picture, above the copy with every difference. The outlines and rings of
/// those that regular play uses are white, and the others' black. Throws BakeError.
Picture PreviewLevel(const std::filesystem::path& content, const std::string& id);

}  // namespace Glimmet::Bake

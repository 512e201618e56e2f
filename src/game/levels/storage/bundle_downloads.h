#pragma once

/// What the steps that fetch bundles have in common.

#include <string>

#include "engine/routine/task.h"

namespace Glimmet::Pexo {

/// What comes before the level id in the storage key of a bundle for this device.
std::string GetDirectoryForAWS();

/// Whether the game is online; logs it when not.
bool CheckDownloadIsPossible();

/// Writes on a worker, beside the bundle folder, and renames the whole file into it. False when that fails.
Task<bool> WriteBundleFile(std::string file, std::string bytes);
/// Deletes what the writes of a run that was killed have left behind.
void DeleteUnfinishedBundleFiles();

}  // namespace Glimmet::Pexo

/*
 * Takes the ids of the upcoming levels as file names to keep and removes the other regular files
 * from the local bundle folder. The ids are gathered on the calling thread, and the worker gets
 * its own copies of them and of the folder path, so it reads no component state. `Init` has to
 * come before the first deletion event, because it sets that path.
 */
#include "game/levels/bundles/level_deletion_mechanism.h"

#include <filesystem>

#include "engine/base/engine_log.h"
#include "engine/routine/tasks.h"
#include "game/core/actions.h"
#include "game/core/data/user_data.h"
#include "game/levels/bundles/buffer_controller.h"
#include "game/levels/lists/level_list_mechanism.h"

namespace Glimmet::Pexo {
namespace {

namespace fs = std::filesystem;

/// None when the folder cannot be listed.
std::vector<fs::path> FilesOutside(const std::set<std::string>& filesToKeep, const std::string& folder) try {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    // Files are matched by name without extension, so a wanted id protects its file whatever the
    // extension. Subfolders are left alone.
    if (entry.is_regular_file() && !filesToKeep.contains(entry.path().stem())) files.push_back(entry.path());
  }
  return files;
} catch (const fs::filesystem_error& error) {
  // A failure halfway through also drops the paths gathered so far, so that pass deletes nothing.
  EngineLog::Error(fmt::format("Error listing folder {}: {}", folder, error.code().message()));
  return {};
}

}  // namespace

bool LevelDeletionMechanism::CanDelete() {
  // `RegularLevel` counts from zero: with 30 built-in levels, 29 is the last of them and 30 the
  // first position that allows deletion.
  return UserData::RegularLevel() >= std::ssize(BufferController::Instance->androidBufferLevelIDs);
}

void LevelDeletionMechanism::Init() {
  folderPath = Strings::LocalPaths::localBundles();
  DeleteLevels(GetFutureLevels());
}

void LevelDeletionMechanism::OnEnable() {
  Subscribe<&LevelDeletionMechanism::OnAssetBundleDeleted>(Actions::OnAssetBundleDeleted);
}

void LevelDeletionMechanism::OnAssetBundleDeleted(const std::string& /*levelID*/) {
  DeleteLevels(GetFutureLevels());
}

std::set<std::string> LevelDeletionMechanism::GetFutureLevels() {
  std::set<std::string> levelIDs;
  for (const UpcomingLevel& level : LevelListMechanism::Instance->GetUpcomingLevels(kThreshold)) {
    levelIDs.insert(level.levelID);
  }
  return levelIDs;
}

void LevelDeletionMechanism::DeleteLevels(const std::set<std::string>& filesToKeep) const {
  if (!CanDelete()) return;
  // Removing a bundle gives the file system back megabytes, which may wait for the storage device: tens of
  // milliseconds, which no frame should hold.
  (void)Tasks::Run([folder = folderPath, filesToKeep] {
    for (const fs::path& file : FilesOutside(filesToKeep, folder)) {
      // With an error code instead of an exception, one file that cannot be removed does not end
      // the loop.
      std::error_code error;
      fs::remove(file, error);
      if (error) EngineLog::Error(fmt::format("Error deleting file {}: {}", file.string(), error.message()));
    }
  });
}

}  // namespace Glimmet::Pexo

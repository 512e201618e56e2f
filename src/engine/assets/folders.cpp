/*
 * Holds the two root folders from which the other asset paths are built, in one shared slot that
 * the setters write to.
 */
#include "engine/assets/folders.h"

#include <stdexcept>

#include "engine/base/statics.h"

namespace Glimmet {
namespace {

struct FolderPaths {
  std::filesystem::path persistent;
  // A program at /opt/game/bin/app gets /opt/game/content: the first parent_path drops the file
  // name, the second drops "bin".
  std::filesystem::path content =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
};

Slot<FolderPaths> paths;

}  // namespace

std::filesystem::path Folders::Persistent() {
  if (paths->persistent.empty()) throw std::logic_error("The application has no data folder");
  return paths->persistent;
}

std::filesystem::path Folders::Content() {
  return paths->content;
}

void Folders::SetPersistent(const std::filesystem::path& folder) {
  // The folder must already exist, because canonical throws otherwise.
  paths->persistent = std::filesystem::canonical(folder);
}

void Folders::SetContent(const std::filesystem::path& folder) {
  paths->content = std::filesystem::absolute(folder);
}

}  // namespace Glimmet

/*
 * Creates the game's five working folders, for level lists, bundles, admin files, notifications
 * and thumbnails, taking each path from `Strings::LocalPaths` so that writers find them.
 */
#include "game/core/system/directory_creator.h"

#include "engine/base/system/files.h"
#include "game/core/system/strings.h"

namespace Glimmet::Pexo {

void DirectoryCreator::Init() {
  namespace Paths = Strings::LocalPaths;
  for (const std::string& folder : {Paths::localLevelLists(), Paths::localBundles(), Paths::adminPath(),
                                    Paths::notificationPath(), Paths::localThumbnails()}) {
    Files::CreateFolder(folder);
  }
}

}  // namespace Glimmet::Pexo

#include "game/levels/model/level_id.h"

#include "engine/base/system/files.h"
#include "game/core/system/strings.h"

namespace Glimmet::Pexo {
namespace {

/// The longest name that every file system of the supported devices takes.
constexpr size_t kMostFileNameBytes = 255;
/// What a bundle's file name adds to its id: the extension, and the temporary name's ending while it is written.
constexpr size_t kMostNameBeyondId = sizeof(Strings::Extensions::bundleExtension) - 1 + sizeof(".tmp-XXXXXX") - 1;

}  // namespace

bool IsValidLevelID(std::string_view levelID) {
  return levelID.size() <= kMostFileNameBytes - kMostNameBeyondId && Files::IsSafeRelativePath(levelID) &&
         levelID.find_first_of("/_") == std::string_view::npos;
}

}  // namespace Glimmet::Pexo

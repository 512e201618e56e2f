#include "game/levels/model/level_id.h"

#include "engine/base/system/files.h"

namespace Glimmet::Pexo {

bool IsValidLevelID(std::string_view levelID) {
  return Files::IsSafeRelativePath(levelID) && levelID.find_first_of("/_") == std::string_view::npos;
}

}  // namespace Glimmet::Pexo

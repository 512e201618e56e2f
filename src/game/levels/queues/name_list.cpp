/*
 * Adding searches the names from the front, so its cost grows with the list, and a repeated name
 * keeps the place it had.
 */
#include "game/levels/queues/name_list.h"

#include <algorithm>

#include "game/core/system/logger.h"
#include "game/levels/storage/bundle_downloads.h"

namespace Glimmet::Pexo {

void NameList::AddToList(const std::string& name) {
  if (Contains(name)) return Logger::Log("Level is already in the list: " + GetDirectoryForAWS() + name, LogTopic::AWS);
  names.push_back(name);
}

bool NameList::Contains(const std::string& name) const {
  return std::ranges::find(names, name) != names.end();
}

}  // namespace Glimmet::Pexo

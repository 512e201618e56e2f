/*
 * Turns list documents into `LevelList` values and back, and refuses a document as a whole rather
 * than dropping single entries.
 */
#include "game/levels/model/level_list.h"

#include <algorithm>

#include "engine/base/types/plain_json.h"
#include "game/levels/model/level_id.h"

namespace Glimmet::Pexo {
namespace {

/// Room for some fifty thousand entries.
constexpr size_t kMaxDocumentBytes = 4 << 20;

}  // namespace

std::optional<LevelList> LevelList::Parse(std::string_view document) {
  // Comes before the parser, so an oversized text costs no parsing.
  if (document.size() > kMaxDocumentBytes) return std::nullopt;
  std::optional<LevelList> list = PlainJson::FromJson<LevelList>(document);
  if (!list || list->levels.empty()) return std::nullopt;
  // One bad id, such as `a_b` with its underscore, is enough.
  if (!std::ranges::all_of(list->levels, IsValidLevelID, &LevelInfo::levelID)) return std::nullopt;
  return list;
}

std::string LevelList::ToDocument() const {
  return PlainJson::ToJson(*this);
}

}  // namespace Glimmet::Pexo

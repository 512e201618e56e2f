/*
 * Shows a translated word and a number side by side for whichever level list is being played, and
 * reads both afresh on each `Reset`. It does not follow later changes by itself, so it has to be
 * reset when the list or the level changes.
 */
#include "game/core/hud/level_counter.h"

#include "engine/ui/layout/linear_layout.h"
#include "game/core/data/user_data.h"
#include "game/levels/lists/level_list_mechanism.h"
#include "game/services/sdk_manager.h"
#include "game/ui/kit/widgets.h"

namespace Glimmet::Pexo {
namespace {

constexpr float kWordSpace = 18;

}  // namespace

void LevelCounter::Reset() {
  const bool isExplorer = LevelListMechanism::Instance->IsExploring();
  levelLabel->SetText(SDKManager::Localization::GetText(isExplorer ? "Stage" : "Level"));
  // The stored counters are zero-based: a stored 6 is shown as 7.
  levelText->SetText(std::to_string((isExplorer ? UserData::ExplorerLevel() : UserData::RegularLevel()) + 1));
}

LevelCounter& AddLevelCounter(Node& parent, const Place& place) {
  Node& node = AddRect(parent, "LevelCounter", place);
  LevelCounter& counter = node.Add<LevelCounter>();
  node.Add<HorizontalLayout>(LinearOptions{.spacing = kWordSpace});
  counter.levelLabel = AddThemedLabel(node, "Label", {}, UIFont::ExtraBold62, Palette::kText);
  counter.levelText = AddThemedLabel(node, "Number", {}, UIFont::ExtraBold62, Palette::kText);
  return counter;
}

}  // namespace Glimmet::Pexo

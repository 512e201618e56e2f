/*
 * Cycles a button's caption through a list of texts in a single routine, and shifts the caption's
 * outline as the button goes down and up.
 */
#include "game/ui/controls/button_info.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Glimmet::Pexo {
namespace {

constexpr float kPressedY = -6;

}  // namespace

void ButtonInfo::StartBroadcast(std::vector<BroadcastItem> items) {
  if (!GetNode().IsActiveInHierarchy()) return;
  broadcastTexts.Stop();
  broadcastTexts = StartRoutine(Broadcast(std::move(items)));
}

// The list is taken by value so that the routine owns the texts across its waits.
Routine ButtonInfo::Broadcast(std::vector<BroadcastItem> items) {
  // With these gone, an empty list ends the routine; a plain endless loop over nothing would never
  // reach a wait.
  std::erase_if(items, [](const BroadcastItem& item) { return item.text.empty(); });
  while (!items.empty()) {
    for (const BroadcastItem& item : items) {
      infoText->SetText(item.text);
      co_await WaitSeconds(item.duration);
    }
  }
}

void ButtonInfo::SetClickStateWithAnimation(ClickState clickState) const {
  Vec3 position = outline->GetNode().LocalPosition();
  position.y = clickState == ClickState::ClickDown ? kPressedY : 0;
  outline->GetNode().SetLocalPosition(position);
}

}  // namespace Glimmet::Pexo

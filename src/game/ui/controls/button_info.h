#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Glimmet {
class Image;
class Label;
}  // namespace Glimmet

namespace Glimmet::Pexo {

enum class ClickState { ClickUp, ClickDown };

/// A small caption under a button that sinks with it and can cycle through texts.
class ButtonInfo : public Component {
 public:
  struct BroadcastItem {
    std::string text;
    float duration = 0;
  };

  /// Shows the items in a loop, skipping those without text. Does nothing while the node is inactive.
  void StartBroadcast(std::vector<BroadcastItem> items);
  void SetClickStateWithAnimation(ClickState clickState) const;

  Ref<Image> outline;
  Ref<Label> infoText;

 private:
  Routine Broadcast(std::vector<BroadcastItem> items);

  RoutineHandle broadcastTexts;
};

}  // namespace Glimmet::Pexo

#pragma once

#include "engine/ui/label.h"
#include "engine/ui/place.h"
#include "game/ui/base/ui_element.h"

namespace Glimmet::Pexo {

/// Names the level that the player is on: "Level 7", or in the explorer list "Stage 3".
class LevelCounter : public UIElement {
 public:
  void Init() override {}
  void Reset() override;

 private:
  friend LevelCounter& AddLevelCounter(Node& parent, const Place& place);

  Ref<Label> levelLabel;
  Ref<Label> levelText;
};

LevelCounter& AddLevelCounter(Node& parent, const Place& place);

}  // namespace Glimmet::Pexo

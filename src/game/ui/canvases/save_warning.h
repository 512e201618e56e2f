#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace Glimmet::Pexo {

/// Tells the player, over every screen, for as long as the store cannot save what the game shows, as when the
/// device's storage is full. It goes once a save succeeds again.
class SaveWarning : public Component {
 public:
  Ref<Node> banner;

 private:
  void OnEnable() override;
  void Show();
};

SaveWarning& AddSaveWarning(Node& parent);

}  // namespace Glimmet::Pexo

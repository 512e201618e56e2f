#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace Glimmet::Pexo {

/// The animated hands that show the player where to tap and to pinch. Positions are those of a hand's middle over the
/// upper copy of the picture; its twin stands over the same place of the lower copy.
class TutorialHands : public Component {
 public:
  void OpenTutorialHand(Vec3 position, Vec3 euler, bool both);
  void OpenZoomHand(Vec3 position);
  void CloseHands() const;
  bool IsPointing() const { return mainTutorialHand->GetNode().IsActiveSelf(); }

 private:
  friend TutorialHands& AddTutorialHands(Node& parent);

  Ref<SpriteRenderer> mainTutorialHand;
  Ref<SpriteRenderer> tutorialHand2;
  Ref<SpriteRenderer> zoomHand1;
  Ref<SpriteRenderer> zoomHand2;
  std::vector<Sprite> handSprites;
  std::vector<Sprite> zoomSprites;
};

TutorialHands& AddTutorialHands(Node& parent);

}  // namespace Glimmet::Pexo

#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace Glimmet::Pexo {

/// The mark of a tap on nothing: a cross that shakes its head inside a fading ripple, and then destroys itself.
class EffectMissClick : public Component {
 private:
  friend Node& AddMissClickTemplate(Node& parent);

  void OnCreate() override;

  Ref<SpriteRenderer> circle;
  Ref<SpriteRenderer> cross;
};

/// An inactive node. A copy plays when it is switched on.
Node& AddMissClickTemplate(Node& parent);

}  // namespace Glimmet::Pexo

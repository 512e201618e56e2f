#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "game/levels/model/difference.h"
#include "game/levels/model/level_category.h"

namespace Glimmet::Pexo {

/// The root of one copy of a level's picture. The picture is centred on its node.
class Level : public Component {
 public:
  /// Once the level is built, only those chosen for play.
  std::vector<Ref<Difference>> differences;
  Ref<Node> differencesParent;
  Ref<SpriteRenderer> background;
  /// The format version of the bundle.
  int levelCreatorVersion = 0;
  std::vector<LevelCategory> levelTags;
};

}  // namespace Glimmet::Pexo

/*
 * Makes the template from which levels are built: a frame with a holder and two masked windows,
 * one above the middle and one below. The windows start empty, and the level builder copies the
 * template, puts a picture into each window and then calls Fill with the results.
 */
#include "game/levels/building/base_prefab_holder.h"

#include "engine/physics/polygon_collider.h"
#include "engine/render/sprite_mask.h"
#include "game/core/system/strings.h"
#include "game/levels/model/play_field.h"

namespace Glimmet::Pexo {
namespace {

Node& AddWindow(Node& frame, std::string name, float y) {
  const Vec2 half = PlayField::kPictureSize / 2.0f;
  Node& window = frame.AddChild(std::move(name));
  window.SetLocalPosition({0, y, 0});
  window.SetLayer(Strings::Layers::spriteMask);
  window.Add<SpriteMask>(PlayField::kPictureSize, PlayField::kWindowCornerRadius);
  // The corners run around the rectangle from the lower left, so that the outline does not cross
  // itself, and the hit shape covers the picture's full size, without the rounded corners.
  window.Add<PolygonCollider>(std::vector<Vec2>{-half, {half.x, -half.y}, half, {-half.x, half.y}});
  return window;
}

}  // namespace

void BasePrefabHolder::Fill(Level& original, Level& alternative, Differences chosenOnOriginal,
                            Differences chosenOnAlternative) {
  originalLevel = original;
  alternativeLevel = alternative;
  originalDifferences = std::move(chosenOnOriginal);
  alternativeDifferences = std::move(chosenOnAlternative);
}

Node& CreateLevelBasePrefab() {
  Node& frame = Node::CreateTemplate("LevelBase");
  BasePrefabHolder& holder = frame.Add<BasePrefabHolder>();
  holder.originalMask = AddWindow(frame, "OriginalMask", PlayField::kWindowOffset);
  holder.alternativeMask = AddWindow(frame, "AlternativeMask", -PlayField::kWindowOffset);
  return frame;
}

}  // namespace Glimmet::Pexo

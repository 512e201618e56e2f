/*
 * Mirrors a whole layout by scaling its root by -1 on x, then flips labels and aspect-preserving
 * images a second time so that they face the right way again.
 */
#include "game/ui/text/reading_direction.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/services/sdk_manager.h"

namespace Glimmet::Pexo {
namespace {

void Flip(Node& node) {
  node.SetLocalScale(node.LocalScale() * Vec3(-1, 1, 1));
}

Alignment Opposite(Alignment alignment) {
  if (alignment == Alignment::Left) return Alignment::Right;
  return alignment == Alignment::Right ? Alignment::Left : alignment;
}

}  // namespace

void ReadingDirection::OnEnable() {
  const bool isRightToLeft = SDKManager::Localization::GetLanguage() == Language::Arabic;
  // Flips undo themselves when repeated, so they run only when the direction has changed;
  // switching from Arabic to another language restores everything.
  if (std::exchange(isMirrored, isRightToLeft) == isRightToLeft) return;

  Flip(GetNode());
  for (const auto& label : GetNode().GetAllInChildren<Label>(Inactive::Include)) {
    Flip(label->GetNode());
    // The label itself is unmirrored again, so its text has to change sides explicitly.
    label->SetAlignment(Opposite(label->Format().alignment));
  }
  for (const auto& image : GetNode().GetAllInChildren<Image>(Inactive::Include)) {
    if (image->PreservesAspect()) Flip(image->GetNode());
  }
}

}  // namespace Glimmet::Pexo

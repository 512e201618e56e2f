/*
 * Copies a node under the placement's parent, or under none, and sets the pose only when position
 * and rotation are both given.
 */
#include "brask/services/service_initializers.h"

namespace Glimmet::Vorn::Brask::ServiceLocator::Detail {

Node& TemplatePlacement::Copy(const Node& original) const {
  const bool hasPose = position && rotation;
  Node& copy = original.Copy(parent ? parent : nullptr);
  if (hasPose) {
    copy.SetPosition(*position);
    copy.SetLocalRotation(*rotation);
  }
  return copy;
}

}  // namespace Glimmet::Vorn::Brask::ServiceLocator::Detail

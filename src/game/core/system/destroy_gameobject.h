#pragma once

#include "engine/scene/node.h"

namespace Glimmet::Pexo {

/// Lets a button or an animation remove the node that it is on.
class DestroyGameobject : public Component {
 public:
  void DestroyIT() { GetNode().DestroyNow(); }
};

}  // namespace Glimmet::Pexo

#pragma once

#include "engine/scene/node.h"

namespace Glimmet::Pexo {

/// Keeps its node alive across scene loads.
class DontDestroy : public Component {
 private:
  void OnCreate() override { GetNode().KeepAcrossScenes(); }
};

}  // namespace Glimmet::Pexo

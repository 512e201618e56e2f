#pragma once

#include "engine/scene/component.h"

namespace Glimmet::Pexo {

/// Makes the game's folders in the data folder, where they are missing.
class DirectoryCreator : public Component {
 public:
  static void Init();

 private:
  void OnCreate() override { Init(); }
};

}  // namespace Glimmet::Pexo

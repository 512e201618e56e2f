#pragma once

#include "engine/scene/component.h"

namespace Glimmet::Pexo {

/// Mirrors the arrangement below its node while the language reads from right to left. Texts and full-colour pictures
/// keep facing the right way. It looks at the language whenever it is enabled.
class ReadingDirection : public Component {
 private:
  void OnEnable() override;

  bool isMirrored = false;
};

}  // namespace Glimmet::Pexo

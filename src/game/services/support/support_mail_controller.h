#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Glimmet::Pexo {

/// The player's way to write to support. This build has no mail sender, so a request is only logged.
class SupportMailController : public Component {
 public:
  static inline Ref<SupportMailController> Instance;

  /// `extraTag` tells support from where the player wrote.
  void OnClickSupportButton(const std::string& extraTag = {});

 private:
  void OnCreate() override { Instance = this; }
};

}  // namespace Glimmet::Pexo

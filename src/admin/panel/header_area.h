#pragma once

#include "engine/scene/component.h"

namespace Glimmet::Vorn::Ostrel::Admin {

/// A strip along the top of the framework's canvas, into which the testers' tools can put items.
class HeaderArea : public Component {
 public:
  static Ref<HeaderArea> Instance();
  /// A copy of `item` as the strip's last child.
  static Node& AddItem(const Node& item);

  static Node& Build(Node& parent);

 protected:
  void Start() override;
};

}  // namespace Glimmet::Vorn::Ostrel::Admin

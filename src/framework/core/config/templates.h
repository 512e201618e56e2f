#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace Glimmet::Vorn::Ostrel::Core {

/// The scene-object templates that the configuration assets refer to by name. `app/` registers them for each run.
class Templates {
 public:
  /// Adds the template's subtree below `parent`, and answers its root.
  using Builder = std::function<Node&(Node& parent)>;

  static void Register(std::string name, Builder builder);

  /// A copy as the last child of `parent` (null: at the top of the scene). Throws, with the name, for an unknown one.
  static Node& Instantiate(std::string_view name, const Ref<Node>& parent = nullptr);
};

}  // namespace Glimmet::Vorn::Ostrel::Core

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/ref.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {

class Context;

/// The context templates that come with the application, by name. `app/` registers the builders for each run; a
/// template is built once, outside every scene, on its first load.
class ContextTemplates {
 public:
  /// Builds a template subtree and answers the context on its root.
  using Builder = std::function<Context&()>;

  static void Register(std::string name, Builder builder);
  /// Empty when no template has that name.
  static Ref<Context> Load(std::string_view name);
};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator

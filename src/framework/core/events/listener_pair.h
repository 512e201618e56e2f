#pragma once

#include "engine/scene/scenes.h"
#include "framework/core/events/listener_control_extensions.h"

namespace Glimmet::Vorn::Ostrel {

/// The two lists behind most of the framework's events. Keep it in a slot, so that it lasts as long as the run.
template <class... Args>
class ListenerPair {
 public:
  /// From now on each scene unload empties the plain list. The owner calls it once, in its `Init`.
  void ClearPlainOnSceneUnload() {
    Scenes::OnUnloaded.Add([this](const SceneInfo&) { plain.Clear(); });
  }

  /// The plain listeners and then the persistent ones, each guarded.
  void Raise(Args... args) const {
    SafeInvoke(plain, args...);
    SafeInvoke(persistent, args...);
  }

  Event<Args...> plain;
  Event<Args...> persistent;
};

}  // namespace Glimmet::Vorn::Ostrel

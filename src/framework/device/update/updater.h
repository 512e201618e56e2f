#pragma once

#include "engine/base/event.h"
#include "engine/base/listener.h"
#include "engine/base/ref.h"
#include "engine/base/types/enum_table.h"
#include "engine/scene/component.h"

namespace Glimmet {
class Node;
}

namespace Glimmet::Vorn::Ostrel::Tools {

/// Asks players of an outdated version to update: the remote value "OSK_force_update" opens the immediate prompt
/// (2), which blocks the game, or the flexible one (1), which can be closed. It also notices the first launch of a new
/// version and tells its listeners. Main thread only.
class Updater {
 public:
  GLIMMET_ENUM(UpdateType, Immediate, Flexible);

  static void Init();
  static void CheckUpdate();
  static bool IsFirstLaunchAfterUpdate();

  static void AddUpdateListener(Listener<> listener);
  static void RemoveUpdateListener(const Listener<>& listener);

  static void StartUpdateImmediate();
  static void StartUpdateFlexible();
  /// Asks the store whether an update is out, and opens the immediate prompt when one is.
  static void OnLastLevelReached();
  /// The prompt on show, if any. Either one lies over the whole game until it is closed; the immediate one never is.
  static Ref<Node> UpdatePopup();
  /// Raised when a prompt opens, and when it has gone.
  static inline StaticEvent<> OnPromptChanged;

  /// The built-in prompts' templates.
  static void RegisterTemplates();
};

/// The part of an update prompt that sends the player to the store: once the panel is made, a click on its update
/// button opens this application's page there. The built-in prompts carry it, and so may a custom one.
class ForceUpdatePanel : public Component {
 public:
  explicit ForceUpdatePanel(Ref<Node> updateButton) : _updateButton(std::move(updateButton)) {}

 private:
  void OnCreate() override;

  Ref<Node> _updateButton;
};

}  // namespace Glimmet::Vorn::Ostrel::Tools

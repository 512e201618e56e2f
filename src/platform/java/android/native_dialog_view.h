#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace Glimmet {
class Image;
class Label;
}  // namespace Glimmet

namespace Glimmet::Platform::Java {

class AlertDialogObject;

/// How the stand-in phone draws a system alert: a card above the game and every overlay of the framework, in the
/// system's light or dark theme, marked as a test. While one is open it takes the back key and the keyboard, as the
/// system's window would; it works whatever the game's time scale. Main thread only.
class NativeDialogView final : public Component {
 public:
  explicit NativeDialogView(std::shared_ptr<AlertDialogObject> dialog) : dialog(std::move(dialog)) {}

  /// Builds the view of a dialog that has just been shown.
  static void Open(std::shared_ptr<AlertDialogObject> dialog);

  void OnCreate() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Parts;

  void Build();
  void ApplyTheme();
  void TakeKeyboard(std::span<const Key> keys, std::string_view text);
  void ShowField();

  std::shared_ptr<AlertDialogObject> dialog;
  std::shared_ptr<Parts> parts;
  bool isDark = false;
  std::string fieldText;
  int seenProgramChanges = -1;
};

}  // namespace Glimmet::Platform::Java

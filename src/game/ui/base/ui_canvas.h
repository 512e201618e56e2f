#pragma once

#include <vector>

#include "game/ui/base/ui_screen.h"
#include "game/ui/base/ui_transition.h"

namespace Glimmet::Pexo {

/// One full-screen layer, whose parts enter and exit by their transitions. The `UIManager` opens and closes it.
///
/// An opening or a closing that is overtaken by the opposite still calls its callback, but leaves the canvas alone.
class UICanvas : public UIScreen {
 public:
  void Init();

  /// `menuName` is `None` for a panel or a popup's background.
  virtual void Open(MenuName menuName, Callback onContentEnabled, Callback callback);
  virtual void Close(Callback callback);
  /// Shows or hides the content with no transitions and no hooks.
  void SetContentActive(bool active);

  /// A transition on this list stays out when the canvas opens. Each closing empties the list.
  void AddOpenException(Ref<UITransition> exception);
  void RemoveOpenException(const Ref<UITransition>& exception);
  void ClearExceptions() { exceptions.clear(); }

  /// Whether the latest request was to show the content, whatever is still moving.
  bool IsWanted() const { return isWanted; }

  /// Set by the builder, where there is one; it has a transition.
  Ref<Node> background;

 protected:
  void SetCanvasIdentity(CanvasName name) { canvasName = name; }

  /// For `OnOpenStart`: parts that stay out, and those of them that enter after all.
  void HoldBackButtons();
  void HoldBackElements();
  void LetIn(ButtonName name) { RemoveOpenException(Button(name).GetUITransition()); }
  void LetIn(UIElementName name) { RemoveOpenException(Element(name).Get<UITransition>()); }

  virtual void OnOpenStart(MenuName /*menuName*/) {}
  /// Everything has entered. The opening ends when `callback` is called.
  virtual void OnOpenComplete(Callback callback) { callback(); }
  virtual void OnCloseStart() {}
  /// The content is hidden. `callback` is called afterwards unless this has called it.
  virtual void OnCloseComplete(Callback /*callback*/) {}

  bool isWanted = false;

 private:
  CanvasName canvasName = CanvasName::None;
  std::vector<Ref<UITransition>> transitions;
  std::vector<Ref<UITransition>> exceptions;
};

}  // namespace Glimmet::Pexo

#pragma once

#include <vector>

#include "engine/base/statics.h"
#include "engine/tween/tween.h"
#include "game/ui/base/ui_screen.h"

namespace Glimmet::Pexo {

/// A dialog over the current menu. Its content has a canvas group. The `UIManager` opens and closes it.
///
/// An opening or a closing that is overtaken by the next one calls its callback then, without its completion hook.
class UIPopup : public UIScreen {
 public:
  /// Some popup is moving; no button takes a click meanwhile.
  static inline Slot<bool> IsPopupOpening;
  static inline Slot<bool> IsPopupClosing;

  void Init() { InitParts(); }
  void Open(Callback callback);
  void Close(Callback callback);

  PopupName GetPopupName() const { return popupName; }
  CanvasName GetBackgroundCanvasName() const { return backgroundCanvasName; }

  bool HasAChildPopup() const { return !childPopups.empty(); }
  /// The topmost of this popup and those opened over it.
  UIPopup& GetLastChildPopupOrActivePopup();
  void AddChildPopup(UIPopup& child);
  void RemoveLastChildPopup();
  void RemoveAllChildPopups();
  Ref<UIPopup> GetParentPopup() const { return parentPopup; }
  void SetParentPopup(Ref<UIPopup> popup) { parentPopup = std::move(popup); }
  void RemoveParentPopup() { parentPopup = nullptr; }

 protected:
  void SetPopupIdentity(PopupName name, CanvasName background);

  /// The two completion hooks may call `callback`; it is called afterwards unless they have.
  virtual void OnOpenStart() {}
  virtual void OnOpenComplete(Callback /*callback*/) {}
  virtual void OnCloseStart() {}
  virtual void OnCloseComplete(Callback /*callback*/) {}

 private:
  /// Takes the place of the running animation.
  void Play(const Tween& next);

  PopupName popupName = PopupName::None;
  CanvasName backgroundCanvasName = CanvasName::None;
  std::vector<Ref<UIPopup>> childPopups;
  Ref<UIPopup> parentPopup;
  Tween animation;
};

}  // namespace Glimmet::Pexo

#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/ui/base/ui_canvas.h"
#include "game/ui/base/ui_popup.h"
#include "game/ui/ui_names.h"

namespace Glimmet {
class Camera;
class Canvas;
}  // namespace Glimmet

namespace Glimmet::Pexo {

/// The one way to the screens: it knows every canvas and popup by name, and which menu, popup and panels are showing.
///
/// Every operation may finish inside the call or frames later, and any callback may be empty. A name that was never
/// registered throws. The popup stack is in `ui_manager_popups.cpp`.
class UIManager : public Component {
 public:
  static inline Ref<UIManager> Instance;

  /// The orders to which `EnterButton` lifts a button during a reward.
  static constexpr int kButtonSortingOrderLow = 350;
  static constexpr int kButtonSortingOrderHigh = 410;
  static constexpr int kNotLifted = -1;

  /// Once, before anything else. It leaves the curtain drawn.
  void Init();

  void OpenMenu(MenuName menuName, Callback onPreviousMenuClosed = {}, Callback onContentOfThisMenuEnabled = {},
                Callback onCurrentMenuOpened = {});
  void SetActiveMenu(MenuName menuName) { activeMenu = menuName; }
  void ResetActiveMenu() { activeMenu = MenuName::None; }

  void OpenCanvas(CanvasName canvasName, MenuName menuName, Callback onContentEnabled = {}, Callback callback = {});
  void CloseCanvas(CanvasName canvasName, Callback callback = {});
  /// All but the curtain.
  void CloseAllCanvases(Callback callback = {});
  /// With no transitions and no hooks.
  void EnableCanvas(CanvasName canvasName);
  void DisableCanvas(CanvasName canvasName);

  void OpenPanel(PanelName panelName, Callback onCurrentPanelOpened = {});
  void ClosePanel(PanelName panelName, Callback onCurrentPanelClosed = {});
  void AddActivePanel(PanelName panelName);
  void RemoveActivePanel(PanelName panelName);
  bool IsPanelActive(PanelName panelName) const;
  std::string GetActivePanelsAsString() const;

  /// Brings one button in, showing its canvas's content if need be.
  void EnterButton(CanvasName canvasName, ButtonName buttonName, float transitionDurationMultiplier = 1,
                   int tempSortingOrder = kNotLifted, Callback callback = {});
  void ExitButton(CanvasName canvasName, ButtonName buttonName, bool disableCanvasOfThisButtonAfterExit,
                  Callback callback = {});

  /// Opens the popup over the one that is showing, or else as the root, pausing a running level.
  /// Whatever is asked for while a popup closes waits for that close.
  void OpenPopup(PopupName popupName);
  void OpenActivePopup(PopupName popupName, Callback callback = {});
  void OpenChildPopup(PopupName childPopupName);
  /// These two close the whole stack, and then do what the closer asks for.
  void CloseActivePopupByButton(ButtonName closerButton, Callback callback = {});
  void CloseActivePopupBySystem(Callback callback = {});
  /// These two close the top popup and bring back its parent. The callback does not wait for that.
  void CloseChildPopupByButton(ButtonName closerButton);
  void CloseChildPopupBySystem(ButtonName buttonName, Callback callback = {});
  /// The top of the stack; `activePopup` is its root.
  PopupName GetActivePopup() const;
  void SetLevelPausedIfPossible() const;
  void SetGameplayIfPossible() const;

  /// Returns to a freshly opened main menu, after the language or the level list has changed.
  void RefreshTheGame();
  /// Applies the light or the dark theme to everything that shows.
  void UpdateUIMode();

  UICanvas& GetCanvas(CanvasName canvasName) const;
  UIPopup& GetPopup(PopupName popupName) const;
  /// The same as the class that is registered under the name.
  template <std::derived_from<UICanvas> T>
  T& GetCanvas(CanvasName canvasName) const {
    return dynamic_cast<T&>(GetCanvas(canvasName));
  }
  template <std::derived_from<UIPopup> T>
  T& GetPopup(PopupName popupName) const {
    return dynamic_cast<T&>(GetPopup(popupName));
  }
  UIButton& GetUIButtonFromCanvas(CanvasName canvasName, ButtonName buttonName) const;
  UIButton& GetUIButtonFromPopup(PopupName popupName, ButtonName buttonName) const;
  /// Null where the screen has no such button, for callers that press a button only when it exists.
  UIButton* TryGetUIButtonFromCanvas(CanvasName canvasName, ButtonName buttonName) const;
  UIButton* TryGetUIButtonFromPopup(PopupName popupName, ButtonName buttonName) const;
  Node& GetUIElementGameObjectFromCanvas(CanvasName canvasName, UIElementName uiElementName) const;
  static Vec2 WorldToCanvasPoint(const Canvas& canvas, const Camera& camera, Vec3 worldPosition);

  /// Set by the builder. Each is on a node with a root canvas.
  std::map<CanvasName, Ref<UICanvas>> canvases;
  std::map<PopupName, Ref<UIPopup>> popups;

  /// While a menu opens, this names the previous one until that has closed.
  MenuName activeMenu = MenuName::None;
  PopupName activePopup = PopupName::None;
  Ref<UIPopup> activeUIPopup;
  /// In the order of their opening.
  std::vector<PanelName> activePanels;
  bool isMainMenuShown = false;
  /// The first screen was the gameplay screen.
  bool isMainMenuSkipped = false;
  Ref<Camera> mainCamera;

 private:
  void OnCreate() override { Instance = this; }

  void SwapPopups(UIPopup& leaving, Callback openNext);
  void ShowPopup(UIPopup& popup);
  void EndPopupClose(const Callback& callback);
  bool WaitsForClose(Callback request);
  void OnActivePopupCloseComplete(ButtonName closerButton, PopupName popupName);
  static void PopupOpeningControls(bool enable);
  static void PopupClosingControls(bool enable);

  /// What was asked of the popup stack during the close that is running.
  std::vector<Callback> waitingRequests;
};

}  // namespace Glimmet::Pexo

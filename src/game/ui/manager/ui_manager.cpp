/*
 * Turns names into screens and hands each request on to them. Canvases and popups are looked up in
 * maps that must be filled before `Init`, while menus and panels are built anew for each request.
 * What is showing is therefore kept here, in `activeMenu` and `activePanels`, and changes only
 * when it is set from outside: opening a menu or a panel does not touch these fields in this code.
 * Callbacks travel down with the request, and a request for no canvas runs them at once.
 */
#include "game/ui/manager/ui_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/callbacks.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/actions.h"
#include "game/core/play/gameplay_manager.h"
#include "game/core/state/game_manager.h"
#include "game/core/system/logger.h"
#include "game/ui/canvases/canvas_main_menu.h"
#include "game/ui/menus/main_menu.h"
#include "game/ui/menus/regular_gameplay_menu.h"
#include "game/ui/menus/regular_level_end_menu.h"
#include "game/ui/panels/rewards_panel.h"
#include "game/ui/theme/ui_resolver.h"

namespace Glimmet::Pexo {
namespace {

// Null for a name without a menu, in which case `OpenMenu` does nothing and runs none of its
// callbacks.
std::shared_ptr<UIMenu> MakeMenu(MenuName name) {
  switch (name) {
    case MenuName::Main:
      return std::make_shared<MainMenu>();
    case MenuName::RegularGameplay:
      return std::make_shared<RegularGameplayMenu>();
    case MenuName::RegularLevelEnd:
      return std::make_shared<RegularLevelEndMenu>();
    default:
      return nullptr;
  }
}

// The caller owns the panel and drops it as soon as `Open` or `Close` returns. Closing thus works
// on a different object from the one that opened, so a panel can't keep state in its own fields
// between the two.
std::unique_ptr<UIPanel> MakePanel(PanelName name) {
  switch (name) {
    case PanelName::Rewards:
      return std::make_unique<RewardsPanel>();
    case PanelName::Tutorial:
      return std::make_unique<TutorialPanel>();
    case PanelName::Transition:
      return std::make_unique<TransitionPanel>();
    default:
      return nullptr;
  }
}

template <class Name, class Screen>
Screen& Lookup(const std::map<Name, Ref<Screen>>& table, Name name) {
  // Checked first so that the error names the missing screen, which the exception from `at` would
  // not do.
  if (!table.contains(name)) throw std::logic_error(fmt::format("No screen is registered as {}", name));
  return *table.at(name);
}

}  // namespace

void UIManager::Init() {
  mainCamera = Camera::Main();
  // Inactive canvases are included, so that one that is shown later has its camera too.
  for (const auto& canvas : GetNode().GetAllInChildren<Canvas>(Inactive::Include)) canvas->SetCamera(mainCamera);
  for (const auto& [name, canvas] : canvases) canvas->Init();
  for (const auto& [name, popup] : popups) popup->Init();
  OpenPanel(PanelName::Transition);
  UIButton::SetGlobalInput(true);
}

void UIManager::OpenMenu(MenuName menuName, Callback onPreviousMenuClosed, Callback onContentOfThisMenuEnabled,
                         Callback onCurrentMenuOpened) {
  if (const auto menu = MakeMenu(menuName)) {
    menu->Open(std::move(onPreviousMenuClosed), std::move(onContentOfThisMenuEnabled), std::move(onCurrentMenuOpened));
  }
}

void UIManager::OpenCanvas(CanvasName canvasName, MenuName menuName, Callback onContentEnabled, Callback callback) {
  // No canvas counts as one that has opened already: both callbacks still run, in their usual
  // order, so a chain that waits for them goes on.
  if (canvasName == CanvasName::None) {
    CallIfSet(onContentEnabled);
    return CallIfSet(callback);
  }
  GetCanvas(canvasName).Open(menuName, std::move(onContentEnabled), std::move(callback));
}

void UIManager::CloseCanvas(CanvasName canvasName, Callback callback) {
  if (canvasName == CanvasName::None) return CallIfSet(callback);
  GetCanvas(canvasName).Close(std::move(callback));
}

void UIManager::CloseAllCanvases(Callback callback) {
  // The count covers every canvas, so each one must report exactly once. With five canvases of
  // which two are to close, three report inside the loop and `callback` waits for the other two.
  const Callback closed = AfterAll(canvases.size(), std::move(callback));
  for (const auto& [name, canvas] : canvases) {
    if (name == CanvasName::Transition || !canvas->content->IsActiveInHierarchy()) {
      // The curtain and the hidden canvases have nothing to close, but must still report, or the
      // count would never be reached.
      closed();
    } else {
      canvas->Close(closed);
    }
  }
}

void UIManager::EnableCanvas(CanvasName canvasName) {
  GetCanvas(canvasName).SetContentActive(true);
}

void UIManager::DisableCanvas(CanvasName canvasName) {
  GetCanvas(canvasName).SetContentActive(false);
}

void UIManager::OpenPanel(PanelName panelName, Callback onCurrentPanelOpened) {
  if (const auto panel = MakePanel(panelName)) panel->Open(std::move(onCurrentPanelOpened));
}

void UIManager::ClosePanel(PanelName panelName, Callback onCurrentPanelClosed) {
  if (const auto panel = MakePanel(panelName)) panel->Close(std::move(onCurrentPanelClosed));
}

void UIManager::AddActivePanel(PanelName panelName) {
  // A panel is listed once at most, so a single `RemoveActivePanel` is enough however often it was
  // added.
  if (IsPanelActive(panelName)) {
    Logger::Log(fmt::format("Panel is already active! : {}", panelName), LogTopic::INFO);
  } else {
    activePanels.push_back(panelName);
  }
}

void UIManager::RemoveActivePanel(PanelName panelName) {
  if (std::erase(activePanels, panelName) == 0) {
    Logger::Log(fmt::format("Panel is not active! : {}", panelName), LogTopic::INFO);
  }
}

bool UIManager::IsPanelActive(PanelName panelName) const {
  return std::ranges::count(activePanels, panelName) > 0;
}

std::string UIManager::GetActivePanelsAsString() const {
  return fmt::format("{}", fmt::join(activePanels, "/"));
}

void UIManager::EnterButton(CanvasName canvasName, ButtonName buttonName, float transitionDurationMultiplier,
                            int tempSortingOrder, Callback callback) {
  // The content must be active before the button's transition starts.
  EnableCanvas(canvasName);
  UIButton& button = GetUIButtonFromCanvas(canvasName, buttonName);
  button.GetUITransition()->Enter(transitionDurationMultiplier, {}, std::move(callback));
  // The default of -1 leaves the sorting order alone. A lifted button stays lifted until
  // `ExitButton` reverts it.
  if (tempSortingOrder != kNotLifted) button.SetTempSortingOrder(tempSortingOrder);
}

void UIManager::ExitButton(CanvasName canvasName, ButtonName buttonName, bool disableCanvasOfThisButtonAfterExit,
                           Callback callback) {
  // Held by value, since the exit may finish long after this call has returned.
  const Ref<UIButton> button = GetUIButtonFromCanvas(canvasName, buttonName);
  button->GetUITransition()->Exit([=, this] {
    // An exit that was interrupted must not hide the canvas under whatever has taken over.
    const bool isOut = button->GetUITransition()->GetState() == TransitionState::Exited;
    if (disableCanvasOfThisButtonAfterExit && isOut) DisableCanvas(canvasName);
    // Done after an interrupted exit as well, as is the callback: only hiding the canvas depends
    // on `isOut`.
    button->RevertSortingOrder();
    CallIfSet(callback);
  });
}

void UIManager::RefreshTheGame() {
  // Input may have been switched off by whatever led here, and the menu needs it.
  UIButton::SetGlobalInput(true);
  GameplayManager::Instance->ResetHintIndex();
  // If the status is the main menu already, there is no change of status to bring the menu up, so
  // it is opened directly.
  if (GameManager::Instance->GetGameStatus() == GameStatus::MainMenu) {
    OpenMenu(MenuName::Main);
  } else {
    GameManager::Instance->SetGameStatus(GameStatus::MainMenu);
  }
}

void UIManager::UpdateUIMode() {
  // Unlike the search in `Init`, this one does not ask for inactive nodes.
  for (const auto& resolver : GetNode().GetAllInChildren<UIResolver>()) resolver->Resolve();
  if (activeMenu == MenuName::Main) GetCanvas<CanvasMainMenu>(CanvasName::MainMenu).SetupParticles();
  // Raised last, so that listeners find the resolvers already updated.
  Actions::OnUpdateUIMode.Raise();
}

UICanvas& UIManager::GetCanvas(CanvasName canvasName) const {
  return Lookup(canvases, canvasName);
}

UIPopup& UIManager::GetPopup(PopupName popupName) const {
  return Lookup(popups, popupName);
}

UIButton& UIManager::GetUIButtonFromCanvas(CanvasName canvasName, ButtonName buttonName) const {
  return GetCanvas(canvasName).Button(buttonName);
}

UIButton& UIManager::GetUIButtonFromPopup(PopupName popupName, ButtonName buttonName) const {
  return GetPopup(popupName).Button(buttonName);
}

// Null stands for a missing button only; a canvas that isn't registered still throws.
UIButton* UIManager::TryGetUIButtonFromCanvas(CanvasName canvasName, ButtonName buttonName) const {
  return GetCanvas(canvasName).FindButton(buttonName);
}

UIButton* UIManager::TryGetUIButtonFromPopup(PopupName popupName, ButtonName buttonName) const {
  // `None` is answered here because `GetPopup` would throw for it. Callers can therefore pass the
  // active popup without checking that there is one.
  return popupName == PopupName::None ? nullptr : GetPopup(popupName).FindButton(buttonName);
}

Node& UIManager::GetUIElementGameObjectFromCanvas(CanvasName canvasName, UIElementName uiElementName) const {
  return GetCanvas(canvasName).Element(uiElementName);
}

Vec2 UIManager::WorldToCanvasPoint(const Canvas& canvas, const Camera& camera, Vec3 worldPosition) {
  // Goes by way of the screen: `camera` projects the world position to a screen point, which is
  // then expressed in the local space of the canvas's rectangle. `camera` must be the one that
  // shows the object, or the point lands elsewhere.
  return RectOf(canvas).ScreenToLocal(camera.WorldToScreenPoint(worldPosition));
}

}  // namespace Glimmet::Pexo

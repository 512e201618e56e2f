/*
 * Builds the testers' in-game panel, shows it in test builds and carries out actions on the clock,
 * the hints and the main menu. `OnCreate` builds the panel hidden and connects the hooks, `Start`
 * then decides by the version whether to show it, and `OnDestroy` disconnects the hooks and
 * removes the panel. The panel's visibility and the bar's are separate: `barActive` remembers the
 * wish for the bar while the panel is hidden. Actions that alter what the game shows end in
 * `RefreshMainMenu`.
 */
#include "admin/game/admin_controller.h"

#include <algorithm>

#include "admin/game/in_game_bar.h"
#include "admin/game/level_testing_panel.h"
#include "admin/game/status_overlays.h"
#include "admin/super_user/super_user_mode.h"
#include "engine/base/system/system_info.h"
#include "engine/render/camera.h"
#include "engine/routine/wait.h"
#include "engine/tween/ease.h"
#include "engine/ui/ui_builder.h"
#include "game/core/admin_hooks.h"
#include "game/core/buttons/button_hint.h"
#include "game/core/clock/timer.h"
#include "game/core/data/user_data.h"
#include "game/core/play/gameplay_manager.h"
#include "game/core/startup/preload_manager.h"
#include "game/core/state/game_manager.h"
#include "game/core/system/logger.h"
#include "game/ui/base/screen_resolver.h"
#include "game/ui/manager/ui_manager.h"

namespace Glimmet::Pexo {
namespace {

/// Over the game's screens and under its splash, so that the admin panel and the debug console cover it.
constexpr int kSortingOrder = 995;
constexpr float kBarSeconds = 0.35f;
/// World units.
constexpr float kBarAboveTopMarker = 1.5f;

// Without a game manager this answers false, so a waiting action runs rather than waits for ever.
bool IsScreenChanging() {
  return GameManager::Instance && GameManager::Instance->GetGameStatus() == GameStatus::Transition;
}

}  // namespace

bool AdminController::IsTestBuildVersion(std::string_view version) {
  // Counts dots and checks nothing else: "1.2.3" has two and passes, "1.2" has one and does not.
  return std::ranges::count(version, '.') >= 2;
}

void AdminController::OnCreate() {
  Instance = this;
  Node& panel = GetNode().AddChild("InGamePanel");
  panel.KeepAcrossScenes();
  AddCanvas(panel, "Canvas", kSortingOrder);
  InGameBar = InGameBar::Build(*panel.Find("Canvas"));
  InGameBar->GetNode().SetActive(false);
  AddStatusOverlays(*panel.Find("Canvas"));
  LevelTestingPanel::Build(*panel.Find("Canvas"));
  panel.SetActive(false);
  InGamePanel = panel;
  *AdminHooks::isInGameBarActive = [] {
    // Captures nothing and looks up `Instance` on each call, so it answers false when there is no
    // controller or bar.
    return Instance && Instance->InGameBar && Instance->InGameBar->GetNode().IsActiveInHierarchy();
  };
  AdminHooks::OnInfoPanelRow.Add(Bind<&AdminController::AddInfoPanelInfo>(this));
  Scenes::OnLoaded.Add(Bind<&AdminController::OnSceneLoaded>(this));
}

void AdminController::Start() {
  if (!IsTestBuildVersion(SystemInfo::AppVersion())) return;
  Vorn::Ostrel::Admin::SuperUserMode::Activate();
  Logger::Log("This version is in 'x.xx.xx' format", LogTopic::INFO, ImportanceDegree::Low);
  // Relies on `OnCreate` having left the panel hidden, since a toggle would otherwise hide it.
  ToggleInGamePanel();
}

void AdminController::OnDestroy() {
  AdminHooks::OnInfoPanelRow.Remove(Bind<&AdminController::AddInfoPanelInfo>(this));
  Scenes::OnLoaded.Remove(Bind<&AdminController::OnSceneLoaded>(this));
  *AdminHooks::isInGameBarActive = nullptr;
  // The panel is kept across scenes, so it is destroyed explicitly here.
  if (InGamePanel) InGamePanel->Destroy();
}

void AdminController::ToggleInGamePanel() {
  const bool show = !InGamePanel->IsActiveSelf();
  InGamePanel->SetActive(show);
  // A bar that the tester has folded away stays folded when the panel comes back.
  if (show && barActive) InGameBar->GetNode().SetActive(true);
}

bool AdminController::IsInGamePanelActive() const {
  return InGamePanel && InGamePanel->IsActiveInHierarchy();
}

void AdminController::AddInfoPanelInfo(const std::string& text) {
  if (InGameBar) InGameBar->AddInfo(text);
}

/// The bar's top comes to the height of a point a little above the lower edge of the game's top bar.
void AdminController::PlaceInGameBar() {
  const ScreenResolver* resolver = ScreenResolver::Instance.Get();
  const Ref<Camera> camera = Camera::Main();
  const Ref<Node> parent = InGameBar->GetNode().Parent();
  // With any of these missing, the bar stays where it is.
  if (!resolver || !resolver->topMin || !camera || !parent) return;
  const Vec3 marker = resolver->topMin->GetNode().Position() + Vec3(0, kBarAboveTopMarker, 0);
  const float screenY = camera->WorldToScreenPoint(marker).y;
  RectTransform& bar = InGameBar->GetNode().Require<RectTransform>();
  const RectTransform& area = parent->Require<RectTransform>();
  // Both heights are converted into the parent's local units, in which the bar is moved, since
  // screen pixels may differ in scale. If the marker is at 400 and the bar's top at 350, the shift
  // is 50. Only the y values count, hence the 0 for x.
  const float shift = area.ScreenToLocal({0, screenY}).y - area.ScreenToLocal({0, bar.ScreenBounds().Max().y}).y;
  bar.SetAnchoredPosition(bar.AnchoredPosition() + Vec2(0, shift));
}

void AdminController::ToggleInGameBar() {
  PlaceInGameBar();
  // Stops a tween still running from an earlier toggle, so that two do not pull the scale in
  // opposite directions.
  barTween.Kill();
  Node& bar = InGameBar->GetNode();
  if (barActive) {
    barActive = false;
    barTween = Tween::Scale(bar, 0, kBarSeconds);
  } else {
    barActive = true;
    bar.SetActive(true);
    barTween = Tween::Scale(bar, 1, kBarSeconds).Ease(Ease::OutBack);
  }
}

void AdminController::GetHint() {
  ButtonHint::Get().AddHint(1, GameCurrencyChangeReason::adminPanel, false);
}

void AdminController::SetDate(DateTime time) {
  Timer::OverrideTime(time);
  RefreshMainMenu(false);
}

void AdminController::RefreshMainMenu(bool resetRegular) {
  // The reset goes first, so that the refresh already works with the reset level.
  if (resetRegular) UserData::RegularResetSavedLevel();
  if (UIManager::Instance) UIManager::Instance->RefreshTheGame();
}

// With no change under way, the action runs before this returns; otherwise it runs later from a
// routine, so callers must not count on its effects straight afterwards.
void AdminController::AfterScreenChange(Callback action) {
  if (!IsScreenChanging()) return action();
  StartRoutine(RunAfterScreenChange(std::move(action)));
}

Routine AdminController::RunAfterScreenChange(Callback action) {
  co_await WaitUntil([] { return !IsScreenChanging(); });
  action();
}

void AdminController::OnSceneLoaded(const SceneInfo& /*scene*/) {
  // Scene loads during startup are passed over until preloading has finished and a gameplay
  // manager exists.
  if (!PreloadManager::HasFinished() || !GameplayManager::Instance) return;
  Actions::OnCalledToPrepareLevels.Raise();
  RefreshMainMenu(false);
}

void AdminController::Cancel() {
  Timer::CancelOverrideTime();
  UserData::TurnOffAds.Set(false);
  RefreshMainMenu(false);
  overrideInternetLevel = 0;
}

}  // namespace Glimmet::Pexo

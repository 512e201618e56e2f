#pragma once

#include <string>

#include "engine/base/time/date_time.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"

namespace Glimmet::Pexo {

class InGameBar;

/// The game's side of the testers' tools, one a run: it decides at start whether the build is a test build, owns the
/// in-game panel with its bar, hands the game log's rows to the bar, and carries the actions that the admin page and
/// the bar share. A store build shows none of it until a tester enters the testers' mode.
class AdminController : public Component {
 public:
  static inline Ref<AdminController> Instance;

  /// Whether the version, like 1.2.3, marks a test build.
  static bool IsTestBuildVersion(std::string_view version);

  void ToggleInGamePanel();
  bool IsInGamePanelActive() const;
  void AddInfoPanelInfo(const std::string& text);
  void ToggleInGameBar();
  void GetHint();
  void SetDate(DateTime time);
  void RefreshMainMenu(bool resetRegular);
  /// Runs `action` now, or once the screen that is changing has come in.
  void AfterScreenChange(Callback action);
  void Cancel();

  Ref<Node> InGamePanel;
  Ref<InGameBar> InGameBar;
  /// A tester's internet override level; 0 is off. Only shown.
  int overrideInternetLevel = 0;
  /// Whether the bar is meant to show; the bar object starts inactive, so the first toggle shows it.
  bool barActive = true;

 protected:
  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Routine RunAfterScreenChange(Callback action);
  void PlaceInGameBar();
  /// The testers' tools load the main scene anew (store screenshots, a test scene change): its levels are built again
  /// and the game opens its main menu, as at a start.
  void OnSceneLoaded(const SceneInfo& scene);

  Tween barTween;
};

}  // namespace Glimmet::Pexo

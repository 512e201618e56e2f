#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/core/actions.h"

namespace Glimmet {
class CanvasGroup;
class Slider;
}  // namespace Glimmet

namespace Glimmet::Pexo {

/// How far the loading bar moves while a part of start-up runs, and over how long.
struct LoadingStage {
  float progress;
  float seconds;
};

/// Brings the game up behind the splash screen: starts each service in turn, loads the main scene, chooses the first
/// screen and hands over to the `GameManager`.
class PreloadManager : public Component {
 public:
  static inline Ref<PreloadManager> Instance;

  /// `isInitialized`, also where there is no manager.
  static bool HasFinished() { return Instance && Instance->isInitialized; }

  /// The splash screen, which must outlive the first scene. It is switched off when start-up ends.
  Ref<Node> splashObject;
  /// Its node has a canvas group.
  Ref<Slider> loadingBar;
  /// All of the splash screen but the logo; it fades out when the main menu comes first.
  Ref<CanvasGroup> mainCanvasGroup;
  /// An image, anchored like the main menu's logo, onto which it moves.
  Ref<Node> logo;

  /// Start-up has finished.
  bool isInitialized = false;
  bool isLowPerformanceDevice = false;
  bool isMainSceneInitialized = false;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void Start() override;

  Routine InitializeApp();
  void BeginStartUp();
  Routine LoadMainScene();
  Routine OpenFirstScreen(GameStatus status);
  void FinishStartUp();

  void MoveSlider(LoadingStage stage);
  void PreloadCloseAnimation(bool gameplay, Callback callback);
  void OnDeepLinkReceived(const DeepLinkData& data);

  Tween sliderTween;
};

}  // namespace Glimmet::Pexo

#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Glimmet {
class Image;
}

namespace Glimmet::Pexo {

class UIButton;

/// The auto-player, behind a mascot on the in-game bar. While it is on it hides the ads and plays like a player, five
/// turns a second of game time: it presses play, closes popups, claims rewards, gets past a failure, and in a level
/// taps one difference a turn, now and then after a hint. Switching it off puts the ads and the connectivity override
/// back as they were; so does the next start, should the game be closed while it plays.
class Penguin : public Component {
 public:
  static constexpr float kTurnSeconds = 0.2f;
  static constexpr int kHintOneIn = 15;

  Penguin(Ref<Image> image, Sprite workFrame, Sprite idleFrame)
      : image(std::move(image)), workFrame(std::move(workFrame)), idleFrame(std::move(idleFrame)) {}

  void AutoSkipOnClick();
  bool IsAutoSkipping() const { return isAutoSkipping; }
  bool IsSwitching() const { return switching.IsRunning(); }
  void PasivateBot();

  /// Presses a button as a player would, once it has finished moving in.
  void ClickOnButton(UIButton* button);
  void FindDifference();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  Routine ActivateBot();
  Routine Work();
  void Turn();
  void VisualizeClick(Vec2 screenPoint);

  Ref<Image> image;
  Sprite workFrame;
  Sprite idleFrame;
  RoutineHandle workLoop;
  RoutineHandle switching;
  bool isAutoSkipping = false;
  bool oldTurnOffAds = false;
  bool oldinternetOverride = false;
};

}  // namespace Glimmet::Pexo

#pragma once

#include <map>
#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Glimmet {
class Image;
}

namespace Glimmet::Pexo {

class UIButton;

/// The mascot's frames, switched by named triggers: a trigger that is set shows its frame at the next update, unless it
/// is reset before.
class MascotAnimator : public Component {
 public:
  MascotAnimator(Ref<Image> image, std::map<std::string, Sprite, std::less<>> frames)
      : image(std::move(image)), frames(std::move(frames)) {}

  void SetTrigger(std::string_view name) { pending = name; }
  void ResetTrigger(std::string_view name) {
    if (pending == name) pending.clear();
  }
  /// The trigger whose frame shows; empty before any.
  const std::string& State() const { return state; }

 protected:
  void Update() override;

 private:
  Ref<Image> image;
  std::map<std::string, Sprite, std::less<>> frames;
  std::string pending;
  std::string state;
};

/// The auto-player, behind a mascot on the in-game bar. While it is on it hides the ads and plays like a player, five
/// turns a second of game time: it presses play, closes popups, claims rewards, gets past a failure, and in a level
/// taps one difference a turn, now and then after a hint. Switching it off puts the ads and the connectivity override
/// back as they were; so does the next start, should the game be closed while it plays.
class Penguin : public Component {
 public:
  static constexpr float kTurnSeconds = 0.2f;
  static constexpr int kHintOneIn = 15;

  static constexpr std::string_view kWorkTrigger = "Work";
  static constexpr std::string_view kIdleTrigger = "Idle";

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

  /// Taken from the same object when the bot is created.
  Ref<MascotAnimator> animator;
  RoutineHandle workLoop;
  RoutineHandle switching;
  bool isAutoSkipping = false;
  bool oldTurnOffAds = false;
  bool oldinternetOverride = false;
};

}  // namespace Glimmet::Pexo

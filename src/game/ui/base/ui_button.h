#pragma once

#include <string>
#include <vector>

#include "engine/base/statics.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer_handlers.h"
#include "game/ui/controls/button_info.h"
#include "game/ui/ui_names.h"

namespace Glimmet {
class CanvasGroup;
class Image;
}  // namespace Glimmet

namespace Glimmet::Pexo {

class EffectShine;
class NotifCircle;
class Rewarded;
class SettingsToggle;
class UITransition;

enum class ButtonTopState { BigSizeText, SmallSizeText, SmallSizeTextAndAdIcon, OnlyText };
enum class SwitchState { Off, On };
GLIMMET_ENUM(DifficultyState, None, Hard, VeryHard);
enum class HintState { Unlimited, Limited, WithRewarded, DummyBlank };
enum class RegularPlayState { Play, LevelX, NeedsInternet, Loading };

/// The base of every button: the gate that decides whether a touch counts, the press look, and the shared states.
///
/// A subclass sets `buttonName` in `EarlyInit` and acts in `OnClick`. Its builder sets the parts that the button's
/// press look needs. A part that moves when it is pressed rests at a local y of 0.
class UIButton : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
 public:
  /// Whether the game lets any button react at this moment.
  static bool IsAnyButtonClickable();
  static bool GetGlobalInput() { return *globalInput; }
  static void SetGlobalInput(bool enabled) { *globalInput = enabled; }
  static bool IsRewardedInAction() { return *isRewardedInAction; }
  static void SetRewardedInAction(bool inAction) { *isRewardedInAction = inAction; }

  /// Once, by its canvas or popup.
  void Init();
  virtual void OnClick() = 0;
  /// Refreshes what it shows: before and after it enters, and each time that its popup opens.
  virtual void Reset() {}

  bool IsThisButtonClickable() const;
  /// Clicks it from code, silently, if any button may react.
  void ExternalOnlyOnClick();
  /// Replays a whole tap, for the testers' auto-play.
  void BotClick(const PointerEvent& pointerData);
  bool IsWorkingOn() const { return replayedClick.IsRunning(); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  bool AcceptsClick() const override { return IsThisButtonClickable(); }

  void SetClickStateWithAnimation(ClickState state);
  void BlockInput();
  void UnBlockInput();
  void SetButtonTopState(ButtonTopState state, const std::string& buttonText);
  void UpdateButtonTopText(const std::string& buttonText);
  void SetSwitchStateView(SwitchState state);
  /// Tags the button when the level ahead is hard or very hard.
  void SetDifficultyState();
  void SetDifficultyStateNone();
  void SetHintState(HintState state);
  void SetButtonInfo(std::vector<ButtonInfo::BroadcastItem> items);
  /// Draws the button, and lets it take touches, at that order until it is reverted.
  void SetTempSortingOrder(int sortingOrder);
  void RevertSortingOrder();

  ButtonName GetButtonName() const { return buttonName; }
  Ref<UITransition> GetUITransition() const { return uiTransition; }
  SwitchState GetSwitchState() const { return switchState; }
  RegularPlayState GetRegularPlayState() const { return regularPlayState; }

  /// The frame that sinks or shrinks when pressed, and the face that changes colour, which has a `UIResolverButton`.
  Ref<Image> outline;
  Ref<Image> center;
  /// Its children are the label variants in the order of `ButtonTopState`, each with a label as its first child.
  Ref<Node> buttonTop;
  /// Its children are the normal and the pressed look, each with a label as its first child.
  Ref<Node> difficultyTag;
  /// Of a button that is only text.
  Ref<Node> onlyText;
  Ref<Node> iconOfText;
  /// Of a switch, with a `UIResolverButton`.
  Ref<Image> icon;
  Sprite onIcon;
  Sprite offIcon;
  Ref<EffectShine> effectShine;
  Ref<NotifCircle> notifCircle;
  Ref<ButtonInfo> buttonInfo;
  Ref<SettingsToggle> settingsToggle;

 protected:
  virtual void EarlyInit() = 0;
  virtual bool AdditionalClickableConditions() const { return true; }

  ButtonName buttonName = ButtonName::None;
  SwitchState switchState = SwitchState::Off;
  RegularPlayState regularPlayState = RegularPlayState::Play;
  /// Found on the button's own node by `Init`.
  Ref<Rewarded> rewarded;
  Ref<UITransition> uiTransition;
  Ref<CanvasGroup> canvasGroupAll;

 private:
  Routine ReplayClick(PointerEvent pointerData);
  void ShowPressLook(bool pressed);
  void ShowDifficultyTag(bool pressed) const;

  static inline Slot<bool> globalInput;
  static inline Slot<bool> isAButtonPressed;
  static inline Slot<bool> isRewardedInAction;

  ClickState clickState = ClickState::ClickUp;
  ButtonTopState buttonTopState = ButtonTopState::BigSizeText;
  DifficultyState difficultyState = DifficultyState::None;
  HintState hintState = HintState::Unlimited;
  RoutineHandle replayedClick;
};

}  // namespace Glimmet::Pexo

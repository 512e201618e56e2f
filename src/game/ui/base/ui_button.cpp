/*
 * Turns pointer events into a press look and a click, behind a gate that combines game-wide
 * conditions with the button's own. A press raises a flag shared by all buttons, which closes the
 * gate until the release lowers it; the click must therefore arrive after the release. The look is
 * chosen from the button's name, and each look touches its own set of parts. The remaining methods
 * switch what the button shows, mostly by activating one child among several. `Init` comes first,
 * since it finds the components that the gate and the input blocking use.
 */
#include "game/ui/base/ui_button.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/buttons/button_regular_play.h"
#include "game/core/play/gameplay_manager.h"
#include "game/core/state/game_manager.h"
#include "game/core/system/logger.h"
#include "game/services/sdk_manager.h"
#include "game/ui/base/ui_popup.h"
#include "game/ui/base/ui_transition.h"
#include "game/ui/controls/effect_shine.h"
#include "game/ui/controls/notif_circle.h"
#include "game/ui/controls/rewarded.h"
#include "game/ui/theme/ui_resolver_button.h"

namespace Glimmet::Pexo {
namespace {

/// How far a part sinks under the finger, in canvas units.
constexpr float kDeepPress = 6;
constexpr float kRoundPress = 4;
constexpr float kShallowPress = 3;
constexpr float kPressedScale = 0.9f;

enum class PressLook { None, Raised, Text, Round, Switch, Row, Shrinking };

// The look decides which parts the builder must set: `ShowPressLook` uses `outline`, `center`,
// `onlyText` or `icon` without a check. A name that is not listed here gets no press look, though
// its clicks still work.
PressLook PressLookOf(ButtonName name) {
  using enum ButtonName;
  switch (name) {
    case RegularPlay:
    case ClaimX2:
    case Buy:
    case Collect:
    case Get3Lives:
    case Rate:
    case Hint:
    case Continue:
    case Language:
    case Okay:
    case Select:
    case Owe:
    case SideRegularLevel:
    case SideExplorerLevel:
      return PressLook::Raised;
    case Claim:
    case Restart:
    case HomeOnlyText:
      return PressLook::Text;
    case NoAds:
    case OpenSettings:
    case ButtonHomeCircle:
      return PressLook::Round;
    case SettingsSound:
    case SettingsMusic:
    case SettingsHaptic:
      return PressLook::Switch;
    case SettingsDarkMode:
    case SettingsColorBlind:
    case HelpAndSupport:
    case Home:
    case RestorePurchase:
    case PrivacyPolicy:
      return PressLook::Row;
    case FitToScreen:
      return PressLook::Shrinking;
    default:
      return PressLook::None;
  }
}

// Sets the height outright instead of subtracting from it, so pressing twice sinks a part no
// deeper and a depth of 0 brings it back to rest.
void Sink(Node& part, float depth) {
  part.SetLocalPosition({part.LocalPosition().x, -depth, part.LocalPosition().z});
}

void Tint(Image& image, ButtonLook look) {
  image.SetColor(image.GetNode().Require<UIResolverButton>().ColorFor(look));
}

ButtonLook RestingLook(SwitchState state) {
  return state == SwitchState::On ? ButtonLook::Normal : ButtonLook::SwitchedOff;
}

void SetFirstLabel(const Node& variant, const std::string& text) {
  variant.Child(0).Require<Label>().SetText(text);
}

}  // namespace

// The pressed flag belongs to no single button, so while one is held down, this is false for the
// others and for the held one too.
bool UIButton::IsAnyButtonClickable() {
  return GameManager::Instance->GetGameStatus() != GameStatus::Transition && *globalInput &&
         !*UIPopup::IsPopupOpening && !*UIPopup::IsPopupClosing && !GameplayManager::Instance->IsHintActive() &&
         !*isAButtonPressed && !*isRewardedInAction;
}

bool UIButton::IsThisButtonClickable() const {
  // A button that is still moving in or out is refused. The play button is the exception: after a
  // won level it reacts even before its transition has ended.
  const bool isInPlace =
      !uiTransition || uiTransition->GetState() == TransitionState::Entered ||
      (buttonName == ButtonName::RegularPlay && GameManager::Instance->GetGameStatus() == GameStatus::LevelSuccess);
  return isInPlace && IsAnyButtonClickable() && AdditionalClickableConditions();
}

void UIButton::Init() {
  // Must come before the check below, because this is where the subclass sets its name. A missing
  // name is only logged, and the setup goes on.
  EarlyInit();
  if (buttonName == ButtonName::None) Logger::LogError("Button name is not set for: " + GetNode().Name(), LogTopic::UI);
  uiTransition = GetNode().Get<UITransition>();
  rewarded = GetNode().Get<Rewarded>();
  canvasGroupAll = GetNode().GetOrAdd<CanvasGroup>();
  if (rewarded) rewarded->Init(this);
  if (effectShine) effectShine->Init();
}

void UIButton::ExternalOnlyOnClick() {
  // Tests only the game-wide conditions, so a button that is in transition or fails its
  // `AdditionalClickableConditions` is still clicked.
  if (IsAnyButtonClickable()) OnClick();
}

void UIButton::BotClick(const PointerEvent& pointerData) {
  // A new replay replaces one that is still running, so two taps never interleave on the same
  // button.
  replayedClick.Stop();
  if (GetNode().IsActiveInHierarchy()) replayedClick = StartRoutine(ReplayClick(pointerData));
}

// Takes the event by value, because the routine still needs it after the wait, when the caller's
// object may be gone.
Routine UIButton::ReplayClick(PointerEvent pointerData) {
  EventSystem::SendPointerDown(GetNode(), pointerData);
  co_await EndOfFrame();
  // The release goes before the click, as the click is refused while the pressed flag is up.
  EventSystem::SendPointerUp(GetNode(), pointerData);
  EventSystem::SendPointerClick(GetNode(), pointerData);
}

void UIButton::OnPointerDown(const PointerEvent& /*event*/) {
  if (!IsThisButtonClickable()) return;
  SetClickStateWithAnimation(ClickState::ClickDown);
  if (buttonInfo) buttonInfo->SetClickStateWithAnimation(ClickState::ClickDown);
}

void UIButton::OnPointerUp(const PointerEvent& /*event*/) {
  // Has no gate, on purpose of the flag: the press itself makes `IsThisButtonClickable` false, so
  // a test here would leave the flag up and lock every button.
  SetClickStateWithAnimation(ClickState::ClickUp);
  if (buttonInfo) buttonInfo->SetClickStateWithAnimation(ClickState::ClickUp);
}

void UIButton::OnPointerClick(const PointerEvent& /*event*/) {
  // Tested afresh, since the game's state can change between the press and the click.
  if (!IsThisButtonClickable()) return;
  // These two make sounds of their own.
  if (buttonName != ButtonName::SettingsSound && buttonName != ButtonName::Hint) {
    AudioManager::Instance->PlaySound(SoundName::ButtonClick);
  }
  OnClick();
}

void UIButton::SetClickStateWithAnimation(ClickState state) {
  clickState = state;
  *isAButtonPressed = state == ClickState::ClickDown;
  ShowPressLook(*isAButtonPressed);
}

void UIButton::ShowPressLook(bool pressed) {
  switch (PressLookOf(buttonName)) {
    case PressLook::Raised:
      if (difficultyTag) ShowDifficultyTag(pressed);
      Sink(outline->GetNode(), pressed ? kDeepPress : 0);
      Tint(*center, pressed ? ButtonLook::Pressed : ButtonLook::Normal);
      break;
    case PressLook::Text:
      Sink(*onlyText, pressed ? kDeepPress : 0);
      break;
    case PressLook::Round:
      Sink(outline->GetNode(), pressed ? kRoundPress : 0);
      break;
    case PressLook::Switch:
      Sink(outline->GetNode(), pressed ? kDeepPress : 0);
      // The icon is tinted only on the press; on release just the face changes back, to the look
      // that fits `switchState`.
      if (pressed) Tint(*icon, RestingLook(switchState));
      Tint(*center, pressed ? ButtonLook::Pressed : RestingLook(switchState));
      break;
    case PressLook::Row:
      Sink(*onlyText, pressed ? kShallowPress : 0);
      if (iconOfText) Sink(*iconOfText, pressed ? kShallowPress : 0);
      break;
    case PressLook::Shrinking:
      outline->GetNode().SetLocalScale(pressed ? kPressedScale : 1);
      break;
    case PressLook::None:
      break;
  }
}

void UIButton::BlockInput() {
  canvasGroupAll->SetBlocksRaycasts(false);
}

void UIButton::UnBlockInput() {
  canvasGroupAll->SetBlocksRaycasts(true);
}

void UIButton::SetButtonTopState(ButtonTopState state, const std::string& buttonText) {
  buttonTopState = state;
  for (int variant = 0; variant < buttonTop->ChildCount(); ++variant) {
    // The state's number is the child's index: `SmallSizeText` is 1, so child 1 is shown and the
    // rest are hidden. `OnlyText` has no variant, so it hides them all.
    buttonTop->Child(variant).SetActive(state != ButtonTopState::OnlyText && variant == static_cast<int>(state));
  }
  UpdateButtonTopText(buttonText);
}

void UIButton::UpdateButtonTopText(const std::string& buttonText) {
  // Without this, `OnlyText` would be used as child index 3.
  if (buttonTopState == ButtonTopState::OnlyText) return;
  SetFirstLabel(buttonTop->Child(static_cast<int>(buttonTopState)), buttonText);
}

// Draws the given state but does not store it. `ShowPressLook` reads `switchState`, so a subclass
// has to keep that field in step, or the next press shows the other look.
void UIButton::SetSwitchStateView(SwitchState state) {
  icon->SetSprite(state == SwitchState::On ? onIcon : offIcon);
  Tint(*center, RestingLook(state));
  Tint(*icon, RestingLook(state));
}

void UIButton::SetDifficultyState() {
  // Hard is asked first, so it wins if both tests hold.
  if (ButtonRegularPlay::IsHardLevel(1)) {
    difficultyState = DifficultyState::Hard;
  } else if (ButtonRegularPlay::IsVeryHardLevel(1)) {
    difficultyState = DifficultyState::VeryHard;
  } else {
    return SetDifficultyStateNone();
  }
  Logger::Log(fmt::format("Complexity state is set to: {}", difficultyState), LogTopic::UI);
  difficultyTag->SetActive(true);
  ShowDifficultyTag(false);
  // The name of the enum value serves as the text key, so renaming a value also changes which text
  // is looked up.
  const std::string text = SDKManager::Localization::GetText(EnumName(difficultyState));
  // Both looks get the text, because a press swaps one for the other.
  for (const auto& look : difficultyTag->Children()) SetFirstLabel(*look, text);
}

void UIButton::SetDifficultyStateNone() {
  difficultyState = DifficultyState::None;
  difficultyTag->SetActive(false);
}

void UIButton::ShowDifficultyTag(bool pressed) const {
  difficultyTag->Child(0).SetActive(!pressed);
  difficultyTag->Child(1).SetActive(pressed);
}

void UIButton::SetHintState(HintState state) {
  hintState = state;
  // `Unlimited` and `DummyBlank` both keep the badge off.
  NotifState badge = NotifState::Off;
  if (state == HintState::Limited) badge = NotifState::Count;
  if (state == HintState::WithRewarded) badge = NotifState::Ad;
  notifCircle->SetNotifState(badge);
}

void UIButton::SetButtonInfo(std::vector<ButtonInfo::BroadcastItem> items) {
  if (buttonInfo) buttonInfo->StartBroadcast(std::move(items));
}

void UIButton::SetTempSortingOrder(int sortingOrder) {
  GetNode().SetActive(true);
  // An existing canvas is reused, so a second call only changes the order.
  auto& tempCanvas = GetNode().GetOrAdd<Canvas>();
  GetNode().GetOrAdd<GraphicRaycaster>();
  tempCanvas.SetOverrideSorting(true);
  tempCanvas.SetSortingOrder(sortingOrder);
}

// Takes the two components off in the reverse order of adding, and does nothing where they are
// absent. The button stays active, even if `SetTempSortingOrder` had to activate it.
void UIButton::RevertSortingOrder() {
  if (const auto raycaster = GetNode().Get<GraphicRaycaster>()) raycaster->RemoveNow();
  if (const auto tempCanvas = GetNode().Get<Canvas>()) tempCanvas->RemoveNow();
}

}  // namespace Glimmet::Pexo

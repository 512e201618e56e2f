/*
 * Handles the clicks that go home, open a popup, write to support or ask for consent, and builds
 * the round home and settings buttons of the two top corners. The three home buttons take the same
 * two steps, an ad request and the switch to the main menu, but not in the same order. The
 * handlers go through the managers' `Instance`, so those managers must exist before a click
 * arrives.
 */
#include "game/ui/buttons/navigation_buttons.h"

#include "framework/privacy/privacy_manager.h"
#include "game/core/state/game_manager.h"
#include "game/services/ads/ad_controller.h"
#include "game/services/support/support_mail_controller.h"
#include "game/ui/kit/bands.h"
#include "game/ui/kit/button_looks.h"
#include "game/ui/manager/ui_manager.h"

namespace Glimmet::Pexo {
namespace {

constexpr float kCornerInset = 100;

// Asks for the ad before the status changes, while `ButtonHome` changes the status first. The
// caller's own name goes along with the request, so the two buttons that share this remain
// distinct to the ad controller.
void GoHomeAfterAd(ButtonName buttonName) {
  AdController::Instance->ShowInter(buttonName, AdReason::None);
  GameManager::Instance->SetGameStatus(GameStatus::MainMenu);
}

}  // namespace

void ButtonHome::OnClick() {
  GameManager::Instance->SetGameStatus(GameStatus::MainMenu);
  AdController::Instance->ShowInter(buttonName, AdReason::None);
}

void ButtonHomeCircle::OnClick() {
  GoHomeAfterAd(buttonName);
}

void ButtonHomeOnlyText::OnClick() {
  GoHomeAfterAd(buttonName);
}

void ButtonSettingsOpen::OnClick() {
  UIManager::Instance->OpenPopup(PopupName::Settings);
}

void ButtonLanguage::OnClick() {
  UIManager::Instance->OpenPopup(PopupName::Language);
}

void ButtonHelpAndSupport::OnClick() {
  SupportMailController::Instance->OnClickSupportButton();
}

// The consent flow's revisit: a player who answered a consent screen gets it again to change the answer, anyone
// else the privacy-policy page of the build's settings.
void ButtonPrivacyPolicy::OnClick() {
  Vorn::Ostrel::Privacy::PrivacyManager::AskConsent(/*isRevisiting=*/true);
}

ButtonHomeCircle& AddButtonHomeCircle(Node& parent) {
  const Place place = Place::TopLeft({kCornerInset, -Bands::kTopRow}, kRoundButtonSize).Centered();
  auto& button = AddButton<ButtonHomeCircle>(parent, "ButtonHomeCircle", place);
  DressIcon(button, "icon_home");
  return WithTransition(button, AnimationStyle::Move, UIGroup::TopHigh);
}

// Mirrors the home button: the same inset, negated because x grows to the right.
ButtonSettingsOpen& AddButtonSettingsOpen(Node& parent) {
  const Place place = Place::TopRight({-kCornerInset, -Bands::kTopRow}, kRoundButtonSize).Centered();
  auto& button = AddButton<ButtonSettingsOpen>(parent, "OpenSettings", place);
  DressIcon(button, "icon_gear");
  return WithTransition(button, AnimationStyle::Move, UIGroup::TopHigh);
}

}  // namespace Glimmet::Pexo

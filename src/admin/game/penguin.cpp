/*
 * Plays the game by itself, pressing UI buttons and tapping differences in the pictures.
 * AutoSkipOnClick starts ActivateBot, which saves the settings the bot overrides, waits for a
 * zoom-out if a level is on, then starts a loop that calls Turn until PasivateBot stops it and
 * puts the settings back. Turn picks its action from the game status, and both kinds of click end
 * in VisualizeClick. The old ads switch is held in the Store as well as in a member, so it
 * survives a run that ends without PasivateBot.
 */
#include "admin/game/penguin.h"

#include <cmath>
#include <vector>

#include "admin/game/click_map.h"
#include "engine/base/random.h"
#include "engine/physics/polygon_collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprites.h"
#include "engine/routine/wait.h"
#include "engine/scene/time.h"
#include "engine/store/store.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builder.h"
#include "game/core/config/game_data.h"
#include "game/core/data/user_data.h"
#include "game/core/play/gameplay_manager.h"
#include "game/core/state/game_manager.h"
#include "game/core/system/internet_checker.h"
#include "game/core/tutorial/tutorial_manager.h"
#include "game/levels/model/difference.h"
#include "game/ui/base/ui_transition.h"
#include "game/ui/manager/ui_manager.h"

namespace Glimmet::Pexo {
namespace {

/// The ads switch as it was before the bot took it; present only while the bot runs, so that a start after the game
/// was closed in the middle can put it back.
constexpr std::string_view kHeldTurnOffAdsKey = "PEXO_BotHeldTurnOffAds";
/// Without a camera to measure the tap's reach by.
constexpr float kMarkerSide = 48;
constexpr float kMarkerStays = 1;
constexpr float kMarkerFades = 0.5f;
constexpr Color kMarkerColor = Color::Hex(0xFFD84A);

void SetTutorialClosable() {
  if (TutorialManager::Instance && TutorialManager::Instance->isTutorialActive) {
    TutorialManager::Instance->canCloseTutorial = true;
  }
}

}  // namespace

// Shows the frame of the pending trigger once, then does nothing until another is set. One name is
// held at a time, so of two set before an update the later wins. A name without a frame still
// becomes the state but leaves the picture as it was.
void MascotAnimator::Update() {
  if (pending.empty()) return;
  if (const auto frame = frames.find(pending); frame != frames.end() && image) image->SetSprite(frame->second);
  state = std::move(pending);
  pending.clear();
}

void Penguin::OnCreate() {
  animator = GetNode().Get<MascotAnimator>();
  // A key still here means an earlier bot never reached PasivateBot. It has to be put back before
  // any activation, because ActivateBot takes the current switch for the player's own.
  if (Store::HasKey(kHeldTurnOffAdsKey)) {
    UserData::TurnOffAds.Set(Store::GetInt(kHeldTurnOffAdsKey) == 1);
    Store::DeleteKey(kHeldTurnOffAdsKey);
  }
}

void Penguin::OnDestroy() {
  // While the bot is still switching on, this is skipped; the stored key then lets the next
  // OnCreate put the ads switch back.
  if (isAutoSkipping) PasivateBot();
}

void Penguin::AutoSkipOnClick() {
  // isAutoSkipping turns true only after the zoom-out, so without this check a second click would
  // start another activation, which would find the ads switch already true and save that as the
  // old value.
  if (switching.IsRunning()) return;
  if (isAutoSkipping) {
    PasivateBot();
  } else {
    switching = StartRoutine(ActivateBot());
  }
}

Routine Penguin::ActivateBot() {
  oldTurnOffAds = UserData::TurnOffAds();
  // Stored before the switch changes, so a run cut off in between still has the old value to
  // return to.
  Store::SetInt(kHeldTurnOffAdsKey, oldTurnOffAds ? 1 : 0);
  UserData::TurnOffAds.Set(true);
  if (GameManager::Instance && GameManager::IsPlaying() && GameplayManager::Instance) {
    // The callback and the wait share ownership of the flag, so it stays valid whichever of them
    // goes first.
    const auto zoomedOut = std::make_shared<bool>(false);
    GameplayManager::Instance->SmoothZoomOut([zoomedOut] { *zoomedOut = true; });
    co_await WaitUntil([zoomedOut] { return *zoomedOut; });
  }
  if (InternetChecker::Instance) {
    oldinternetOverride = InternetChecker::Instance->internetOverride;
    InternetChecker::Instance->internetOverride = false;
  }
  isAutoSkipping = true;
  if (animator) {
    animator->ResetTrigger(kIdleTrigger);
    animator->SetTrigger(kWorkTrigger);
  }
  workLoop.Stop();
  workLoop = StartRoutine(Work());
}

// Expects a finished ActivateBot, as it writes back whatever that last saved; both callers here
// check isAutoSkipping first.
void Penguin::PasivateBot() {
  UserData::TurnOffAds.Set(oldTurnOffAds);
  Store::DeleteKey(kHeldTurnOffAdsKey);
  isAutoSkipping = false;
  if (animator) {
    animator->ResetTrigger(kWorkTrigger);
    animator->SetTrigger(kIdleTrigger);
  }
  workLoop.Stop();
  if (InternetChecker::Instance) InternetChecker::Instance->internetOverride = oldinternetOverride;
}

Routine Penguin::Work() {
  while (true) {
    Turn();
    co_await WaitSeconds(kTurnSeconds);
  }
}

void Penguin::Turn() {
  if (!GameManager::Instance || !UIManager::Instance) return;
  const UIManager& ui = *UIManager::Instance;
  const PopupName popup = ui.GetActivePopup();
  const auto close = [&] { ClickOnButton(ui.TryGetUIButtonFromPopup(popup, ButtonName::PopupClose)); };
  switch (GameManager::Instance->GetGameStatus()) {
    case GameStatus::MainMenu:
      SetTutorialClosable();
      if (popup != PopupName::None) {
        close();
      } else {
        ClickOnButton(ui.TryGetUIButtonFromCanvas(CanvasName::MainMenu, ButtonName::RegularPlay));
      }
      break;
    case GameStatus::Gameplay:
      SetTutorialClosable();
      FindDifference();
      break;
    case GameStatus::LevelFail:
      // Random::Range leaves out its upper bound, as its use for vector indexes below shows, so
      // this gives 0 or 1.
      ClickOnButton(ui.TryGetUIButtonFromPopup(PopupName::Fail,
                                               Random::Range(0, 2) == 0 ? ButtonName::Get3Lives : ButtonName::Restart));
      break;
    case GameStatus::LevelSuccess:
      // Tested before the plain no-popup case, which would otherwise catch the rewards panel and
      // press play instead of a claim button.
      if (popup == PopupName::None && ui.IsPanelActive(PanelName::Rewards)) {
        ClickOnButton(ui.TryGetUIButtonFromCanvas(CanvasName::Rewards,
                                                  Random::Range(0, 2) == 0 ? ButtonName::Claim : ButtonName::ClaimX2));
      } else if (popup == PopupName::WelcomeGift) {
        ClickOnButton(ui.TryGetUIButtonFromPopup(popup, ButtonName::Collect));
      } else if (popup == PopupName::None) {
        ClickOnButton(ui.TryGetUIButtonFromCanvas(CanvasName::RegularLevelEnd, ButtonName::RegularPlay));
      } else {
        close();
      }
      break;
    case GameStatus::LevelPaused:
      close();
      break;
    case GameStatus::Transition:
    case GameStatus::Preload:
      break;
  }
}

void Penguin::ClickOnButton(UIButton* button) {
  if (!button || !button->GetNode().IsActiveInHierarchy()) return;
  const Ref<UITransition> transition = button->GetUITransition();
  if (transition && transition->GetState() != TransitionState::Entered) return;
  const Vec2 screen = button->GetNode().Require<RectTransform>().ScreenBounds().Center();
  button->BotClick({.position = screen, .pressPosition = screen});
  VisualizeClick(screen);
}

void Penguin::FindDifference() {
  GameplayManager* gameplay = GameplayManager::Instance.Get();
  if (!gameplay) return;
  const int side = Random::Range(0, 2);
  const int roll = Random::Range(0, kHintOneIn);
  const bool original = side == 1;
  // A roll of 0 comes up in about one turn of 15, or every three seconds at five turns a second;
  // while zoomed, each turn wants a hint.
  const bool wantsHint = roll == 0 || gameplay->IsZoomed();
  if (wantsHint && !gameplay->IsHintActive() && Time::Scale() <= 1 && UIManager::Instance) {
    ClickOnButton(UIManager::Instance->TryGetUIButtonFromCanvas(CanvasName::BottomArea, ButtonName::Hint));
  }
  ClickPosWithReason click;
  // Asked again rather than remembered, so a hint that the press above switched on at once is
  // followed in this same turn.
  if (gameplay->IsHintActive()) {
    click.selectedObject = gameplay->GetHintObject();
    click.reason = "hint";
  } else {
    std::vector<Ref<Node>> unfound;
    for (int index = 0; index < gameplay->GetDifferenceCount(); ++index) {
      const Ref<Difference> difference = gameplay->GetDifference(index, original);
      if (difference && difference->collider && !gameplay->IsFound(index)) unfound.push_back(difference->collider);
    }
    // Nothing is left on this copy while the level is still closing: the turn has nothing to do.
    if (unfound.empty()) return;
    click.selectedObject = unfound[Random::Range(0, static_cast<int>(unfound.size()))];
    click.reason = "unfound difference";
  }
  if (!click.selectedObject) return;
  click.clickPos = click.selectedObject->Position();
  if (const PolygonCollider* collider = click.selectedObject->FindComponent<PolygonCollider>()) {
    click.clickPos = CalculateClickPosition(*collider);
    click.type = typeid(PolygonCollider);
  }
  const Vec2 world(click.clickPos);
  gameplay->OnClick(world);
  if (const Ref<Camera> camera = Camera::Main()) VisualizeClick(Vec2(camera->WorldToScreenPoint(Vec3(world, 0))));
}

/// A marker where the bot pressed or tapped, on the bar's canvas, as wide as a tap reaches on the pictures; it fades
/// and goes.
void Penguin::VisualizeClick(Vec2 screenPoint) {
  const Ref<Canvas> canvas = GetNode().GetInParents<Canvas>();
  if (!canvas) return;
  RectTransform& area = canvas->GetNode().Require<RectTransform>();
  float side = kMarkerSide;
  if (const Ref<Camera> camera = Camera::Main()) {
    const float reach = 2 * *GameData::PEXO_click_radius;
    const Vec2 across = Vec2(camera->WorldToScreenPoint(Vec3(reach, 0, 0)) - camera->WorldToScreenPoint(Vec3(0)));
    // Subtracting the two converted points cancels the canvas offset and leaves a length. With a
    // radius of 0.5, 100 pixels per world unit and two pixels per canvas unit, reach is 1, across
    // is 100 pixels and side is 50.
    side = std::abs(area.ScreenToLocal(screenPoint + across).x - area.ScreenToLocal(screenPoint).x);
  }
  Image& marker = AddImage(canvas->GetNode(), "BotTap", Place::Center(area.ScreenToLocal(screenPoint), Vec2(side)),
                           Sprites::Get("circle"), kMarkerColor.WithAlpha(0.8f));
  marker.GetNode().Destroy(kMarkerStays + kMarkerFades);
  Tween::To(
      marker, [image = Ref<Image>(marker)] { return image->Alpha(); },
      [image = Ref<Image>(marker)](float alpha) { image->SetAlpha(alpha); }, 0.0f, kMarkerFades)
      .Delay(kMarkerStays);
}

// Picks a random corner in world space, so the tap lands on the collider's outline; for a triangle
// the index is 0, 1 or 2. Without corners the node's position serves, which also avoids indexing
// an empty vector.
Vec3 CalculateClickPosition(const PolygonCollider& collider) {
  const std::vector<Vec2> corners = collider.WorldPath();
  const Vec3 position = collider.GetNode().Position();
  if (corners.empty()) return position;
  return {corners[Random::Range(0, static_cast<int>(corners.size()))], position.z};
}

}  // namespace Glimmet::Pexo

/*
 * Builds the home screen once and decides at each opening which of its parts show. `OnOpenStart`
 * holds back the buttons and elements, then lets in those that the current list, the stored
 * progress and the store call for. It also records a switch between the regular and the explorer
 * list since the last opening. The particles follow the stored theme flag from the opening until
 * the menu starts to close.
 */
#include "game/ui/canvases/canvas_main_menu.h"

#include "engine/render/particle_system.h"
#include "engine/render/sprites.h"
#include "game/core/buttons/button_owe.h"
#include "game/core/buttons/button_regular_play.h"
#include "game/core/clock/timer.h"
#include "game/core/data/user_data.h"
#include "game/levels/lists/level_list_mechanism.h"
#include "game/services/analytics/analytics_controller.h"
#include "game/services/store/iap_controller.h"
#include "game/ui/buttons/side_buttons.h"
#include "game/ui/buttons/store_buttons.h"
#include "game/ui/kit/brand.h"
#include "game/ui/kit/button_looks.h"
#include "game/ui/manager/ui_manager.h"
#include "game/ui/sorting_orders.h"
#include "game/ui/theme/color_sprite_changer.h"
#include "game/ui/theme/ui_resolver.h"

namespace Glimmet::Pexo {
namespace {

/// From the middle of the screen.
constexpr float kLogoY = 390;
constexpr float kPlayY = -400;
constexpr float kSideButtonsY = 600;
/// From the screen's edge.
constexpr float kSideButtonsMargin = 40;
/// Wide enough for the caption to stay large in every language, which its colours need for their contrast.
const Vec2 kLevelButtonSize{250, 180};
const Vec2 kOweButtonSize{180};
const Vec2 kNoAdsButtonSize{140};
/// The particles keep to the part of the tallest screen that lies above the tagline.
const Vec2 kSkySize{1440, 1280};

// With 2 particles a second that live 5 to 9 seconds each, some 10 to 18 are alive at a time.
// `prewarm` has them there from the start instead of letting the sky fill slowly.
ParticleStyle Drifting(std::string_view sprite, std::vector<Color> colors, Spread size) {
  return {.sprite = Sprites::Get(sprite),
          .colors = std::move(colors),
          .perSecond = 2,
          .prewarm = true,
          .area = kSkySize,
          .lifetime = {5, 9},
          .size = size,
          .speed = {8, 26},
          .direction = {70, 110},
          .fadeIn = 0.3f,
          .fadeOut = 0.4f};
}

// The area's middle lies half its height above the middle of the screen, 1280 / 2 = 640, so it
// reaches from the screen's middle line up to 1280.
Node& AddParticles(Node& parent, std::string name, ParticleStyle style) {
  Node& node = AddRect(parent, std::move(name), Place::Center({0, kSkySize.y / 2}, kSkySize));
  node.Add<ParticleSystem>(std::move(style), SortingOrder::kMenuParticles);
  return node;
}

void AddSideButtons(Node& content) {
  const auto left = [](float y, Vec2 size) { return Place::Left({kSideButtonsMargin, y}, size); };
  // Both level buttons get this one place. That works because `OnOpenStart` lets in at most one of
  // them: the regular one while exploring, the explorer one otherwise.
  const Place right = Place::Right({-kSideButtonsMargin, kSideButtonsY}, kLevelButtonSize);
  WithTransition(AddButtonSideRegularLevel(content, right), AnimationStyle::Move);
  WithTransition(AddButtonSideExplorerLevel(content, right), AnimationStyle::Move);
  WithTransition(AddButtonOwe(content, left(kSideButtonsY, kOweButtonSize)), AnimationStyle::Move);

  // Shares the logo's height, so a change of `kLogoY` moves this button along with the logo and
  // the wordmark.
  auto& noAds = AddButton<ButtonNoAds>(content, "NoAds", left(kLogoY, kNoAdsButtonSize));
  AddArt(DressRound(noAds, kSurfaceTone), "Badge", Place::Stretch(Insets::All(14)), "no_ads_badge");
  WithTransition(noAds, AnimationStyle::Move);
}

}  // namespace

void CanvasMainMenu::OnOpenStart(MenuName /*menuName*/) {
  const bool isExplorer = LevelListMechanism::Instance->IsExploring();
  explorerCrown->SetActive(isExplorer);
  NoteListMode(isExplorer);
  SetupParticles();

  // Holding back has to come first, as it would undo any `LetIn` made before it. Whatever is not
  // named below stays out.
  HoldBackButtons();
  HoldBackElements();
  LetIn(ButtonName::RegularPlay);
  // Until one of these two flags is set, the logo stays held back while the play button already
  // comes in.
  if (UIManager::Instance->isMainMenuShown || UIManager::Instance->isMainMenuSkipped) LetIn(UIElementName::GameLogo);
  // Both are needed: with an owe of 2 but its tutorial not yet shown, the button stays out.
  if (UserData::IsThereOwe() > 0 && UserData::IsOweTutorialShown()) LetIn(ButtonName::Owe);
  if (IAPController::CanOpen(ButtonName::NoAds)) LetIn(ButtonName::NoAds);
  // A player on the regular list whose stored explorer level is still 0 gets neither of the two
  // level buttons.
  if (isExplorer) {
    LetIn(ButtonName::SideRegularLevel);
  } else if (UserData::ExplorerLevel() > 0) {
    LetIn(ButtonName::SideExplorerLevel);
  }
}

// Acts only when the list differs from the one stored at the last recorded switch. Going from
// regular to explorer adds 1 to `RegularToExplorerCount` and dates it now; opening the menu again
// on the explorer list then returns at once.
void CanvasMainMenu::NoteListMode(bool isExplorer) {
  if (isExplorer == UserData::LastTypeIsExplorer()) return;
  (isExplorer ? UserData::RegularToExplorerCount : UserData::ExplorerToRegularCount).Add(1);
  (isExplorer ? UserData::RegularToExplorerDate : UserData::ExplorerToRegularDate).Set(Timer::GetCurrentTime());
  // Logged once the count and date are set, while `LastTypeIsExplorer` still holds the previous
  // list.
  AnalyticsController::LogEvent_Explorer();
  // Without this, each later opening on the same list would count as another switch.
  UserData::LastTypeIsExplorer.Set(isExplorer);
}

// Both nodes are set from the same flag, so exactly one is on afterwards, also when the theme has
// changed since the last call.
void CanvasMainMenu::SetupParticles() const {
  darkModeParticles->SetActive(UserData::DarkMode());
  lightModeParticles->SetActive(!UserData::DarkMode());
}

void CanvasMainMenu::OnCloseStart() {
  darkModeParticles->SetActive(false);
  lightModeParticles->SetActive(false);
}

CanvasMainMenu& AddCanvasMainMenu(Node& parent) {
  auto& canvas = AddScreen<CanvasMainMenu>(parent, "MainMenu", SortingOrder::kMenu);
  Node& content = *canvas.content;
  canvas.lightModeParticles = AddParticles(
      content, "Glints",
      Drifting("particle_sparkle", {Color::Hex(0xC3B4F9), Color::Hex(0xD9CFFC), Color::Hex(0xFFD271)}, {28, 72}));
  canvas.darkModeParticles = AddParticles(
      content, "Stars",
      Drifting("particle_sparkle", {Color::Hex(0x8F78F0), Color::Hex(0x5E5590), Color::Hex(0xFFD84A)}, {20, 56}));
  AddScenery(content).Add<UITransition>(AnimationStyle::Fade);

  Node& logo = WithTransition(AddLogo(content, kLogoY), AnimationStyle::Pop).GetNode();
  // The same picture in both themes, and a blue one for the blue palette; white lets it show untinted.
  logo.Add<UIResolver>(Palette::kWhite);
  const Sprite violet = Sprites::Get("logo");
  const Sprite blue = Sprites::Get("logo_v2");
  logo.Add<ColorSpriteChanger>(violet, blue, violet, blue);
  canvas.uiElements[UIElementName::GameLogo] = logo;
  // The crown hangs on the logo, so it moves and scales with it and needs no transition of its
  // own. `OnOpenStart` switches it on for the explorer list alone.
  canvas.explorerCrown = AddArt(logo, "ExplorerCrown", Place::Center({-110, 236}, Vec2(170)), "crown").GetNode();
  canvas.explorerCrown->SetLocalRotation({0, 0, 20});
  AddWordmark(content, Place::Center({0, kLogoY - kWordmarkDrop}, kWordmarkSize))
      .Add<UITransition>(AnimationStyle::Fade);

  WithTransition(AddButtonRegularPlay(content, Place::Center({0, kPlayY}, kPlayButtonSize)), AnimationStyle::Move);
  AddSideButtons(content);
  return canvas;
}

}  // namespace Glimmet::Pexo

/*
 * Builds everything visible that outlives the first scene, all of it below the node of the
 * `PreloadManager`. `AddScreens` sets the order: theme and camera, then the `UIManager` with its
 * tables of canvases and popups, and last the splash. The helpers also hand the nodes they make to
 * the components that use them: markers to the `ScreenResolver`, splash parts to the
 * `PreloadManager`.
 */
#include "app/screens.h"

#include "engine/render/sprites.h"
#include "game/core/economy/canvas_rewards.h"
#include "game/core/level_end/canvas_regular_level_end.h"
#include "game/ui/base/banner_space.h"
#include "game/ui/base/screen_resolver.h"
#include "game/ui/canvases/canvas_background_closable.h"
#include "game/ui/canvases/canvas_background_unclosable.h"
#include "game/ui/canvases/canvas_bottom_area.h"
#include "game/ui/canvases/canvas_gameplay.h"
#include "game/ui/canvases/canvas_main_menu.h"
#include "game/ui/canvases/canvas_top_area.h"
#include "game/ui/canvases/canvas_transition.h"
#include "game/ui/canvases/canvas_tutorial.h"
#include "game/ui/canvases/save_warning.h"
#include "game/ui/canvases/video_notice.h"
#include "game/ui/kit/bands.h"
#include "game/ui/kit/brand.h"
#include "game/ui/manager/ui_depth_controller.h"
#include "game/ui/manager/ui_manager.h"
#include "game/ui/popups/popup_coming_soon.h"
#include "game/ui/popups/popup_explorer_stages.h"
#include "game/ui/popups/popup_fail.h"
#include "game/ui/popups/popup_language.h"
#include "game/ui/popups/popup_new_levels.h"
#include "game/ui/popups/popup_no_ads.h"
#include "game/ui/popups/popup_rate_us.h"
#include "game/ui/popups/popup_settings.h"
#include "game/ui/popups/popup_welcome_gift.h"
#include "game/ui/popups/waiting_popups.h"
#include "game/ui/sorting_orders.h"
#include "game/ui/theme/camera_backdrop.h"
#include "game/ui/theme/color_correction_handler.h"
#include "game/ui/theme/ui_resolver.h"
#include "game/ui/theme/ui_resources.h"

namespace Glimmet::Pexo {
namespace {

// The projection is orthographic, so this distance does not change how large anything looks.
constexpr float kCameraDepth = -10;
/// A little more than the narrowest canvas, so that the pictures keep nearly its width on the tallest screens.
constexpr float kFieldHalfWidth = 575;

// Both heights count from the middle of the splash. The wordmark hangs below the bar, so
// `AddSplash` takes the bar's height off again: 250 + 400 = 650 less `kWordmarkDrop` above the bar
// is 250 less the drop on the splash.
constexpr float kSplashLogoY = 250;
constexpr float kLoadingBarY = -400;
const Vec2 kLoadingBarSize{560, 32};

void AddCamera(Node& root) {
  auto& resolver = root.AddChild("ScreenResolver").Add<ScreenResolver>();
  Node& camera = resolver.GetNode().AddChild("Camera");
  camera.SetLocalPosition({0, 0, kCameraDepth});
  camera.Add<Camera>().SetOrthographicSize(ScreenResolver::kDefaultCameraSize);
  camera.Add<CameraBackdrop>();
  camera.Add<ColorCorrectionHandler>();

  // The markers are bare rectangles that only give the resolver positions: the ends of the top and
  // bottom bands, and two points of no size 575 to either side of the middle, 1150 apart.
  Node& markers = AddCanvas(resolver.GetNode(), "Markers", 0).GetNode();
  resolver.topMin = RectOf(AddRect(markers, "TopMin", Place::TopBand(-Bands::kTopEnd, 0)));
  resolver.bottomMax = RectOf(AddRect(markers, "BottomMax", Place::BottomBand(Bands::kBottomEnd, 0)));
  resolver.leftSide = AddRect(markers, "LeftSide", Place::Center({-kFieldHalfWidth, 0}, Vec2(0)));
  resolver.rightSide = AddRect(markers, "RightSide", Place::Center({kFieldHalfWidth, 0}, Vec2(0)));
}

// The entries of a braced list are evaluated in the order written, so that is also the order in
// which the canvases are created below the UI node. The assignment replaces the whole table; a new
// canvas belongs in this list.
void AddCanvases(UIManager& ui) {
  Node& node = ui.GetNode();
  ui.canvases = {
      {CanvasName::BackgroundClosable, AddCanvasBackgroundClosable(node)},
      {CanvasName::BackgroundUnclosable, AddCanvasBackgroundUnclosable(node)},
      {CanvasName::BottomArea, AddCanvasBottomArea(node)},
      {CanvasName::Gameplay, AddCanvasGameplay(node)},
      {CanvasName::MainMenu, AddCanvasMainMenu(node)},
      {CanvasName::RegularLevelEnd, AddCanvasRegularLevelEnd(node)},
      {CanvasName::Rewards, AddCanvasRewards(node)},
      {CanvasName::TopArea, AddCanvasTopArea(node)},
      {CanvasName::Transition, AddCanvasTransition(node)},
      {CanvasName::Tutorial, AddCanvasTutorial(node)},
  };
}

// As with the canvases, the list fixes the order of creation and replaces the whole table, so a
// popup entered earlier would be lost.
void AddPopups(UIManager& ui) {
  Node& node = ui.GetNode();
  ui.popups = {
      {PopupName::Fail, AddPopupFail(node)},
      {PopupName::NoAds, AddPopupNoAds(node)},
      {PopupName::NoInternet, AddPopupNoInternet(node)},
      {PopupName::RateUs, AddPopupRateUs(node)},
      {PopupName::Settings, AddPopupSettings(node)},
      {PopupName::WelcomeGift, AddPopupWelcomeGift(node)},
      {PopupName::AdLoading, AddPopupAdLoading(node)},
      {PopupName::Language, AddPopupLanguage(node)},
      {PopupName::LevelLoading, AddPopupLevelLoading(node)},
      {PopupName::ComingSoon, AddPopupComingSoon(node)},
      {PopupName::NewLevels, AddPopupNewLevels(node)},
      {PopupName::ExplorerStages, AddPopupExplorerStages(node)},
  };
}

/// It needs no background: until it closes, nothing lies behind it but the backdrop.
void AddSplash(PreloadManager& preload) {
  Node& splash = AddCanvas(preload.GetNode(), "Splash", SortingOrder::kSplash).GetNode();
  preload.splashObject = splash;
  // This group holds the bar and, through it, the wordmark. The logo hangs from the splash itself,
  // so fading the group leaves the logo as it is.
  preload.mainCanvasGroup = AddRect(splash, "Main").Add<CanvasGroup>();

  preload.loadingBar = AddProgressBar(preload.mainCanvasGroup->GetNode(), "LoadingBar",
                                      Place::Center({0, kLoadingBarY}, kLoadingBarSize), Sprites::Get("round_16"),
                                      Color::White(), Color::White());
  Node& bar = preload.loadingBar->GetNode();
  // Track and fill are made white above; their palette entries come from a `UIResolver` on each.
  bar.Add<UIResolver>(Palette::kWell);
  // A group of its own lets the bar fade apart from the rest of "Main".
  bar.Add<CanvasGroup>();
  preload.loadingBar->Fill()->GetNode().Add<UIResolver>(Palette::kPrimary);
  // Below the bar's node, so that it fades with the bar whichever screen comes first.
  AddWordmark(bar, Place::Center({0, kSplashLogoY - kWordmarkDrop - kLoadingBarY}, kWordmarkSize));
  preload.logo = AddLogo(splash, kSplashLogoY).GetNode();
}

}  // namespace
}  // namespace Glimmet::Pexo

namespace Glimmet::App {

void AddScreens(Pexo::PreloadManager& preload) {
  Node& root = preload.GetNode();
  root.AddChild("Theme").Add<Pexo::UIResources>();
  Pexo::AddCamera(root);

  // The manager comes before the canvases and popups, since they are built below its node and
  // entered into its tables.
  auto& ui = root.AddChild("UI").Add<Pexo::UIManager>();
  ui.GetNode().Add<Pexo::UIDepthController>();
  Pexo::AddCanvases(ui);
  Pexo::AddPopups(ui);
  ui.GetNode().Add<Pexo::BannerSpace>();
  Pexo::AddSaveWarning(ui.GetNode());
  Pexo::AddVideoNotice(ui.GetNode());
  // Made last, though its place among the canvases is given by `SortingOrder::kSplash`.
  Pexo::AddSplash(preload);
}

}  // namespace Glimmet::App

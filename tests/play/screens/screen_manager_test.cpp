/*
 * Checks two things about the game's screens: that requests which cross each other end in one
 * clear state, and that the parts of the screen stand where its shape asks for. The first tests
 * call the UI manager while a popup or a panel is still moving and then look at the callbacks and
 * at what is left open. The others start the game in a window of a given size and compare
 * positions from the resolver, the camera and the driver, which do not share one unit or origin.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/base/screen_resolver.h"
#include "game/ui/manager/ui_manager.h"
#include "play/player.h"

namespace Glimmet::Pexo {
namespace {

TEST(PopupStack, ClosesAskedForDuringACloseJoinItAndAnOpenWaits) {
  Player player = Player::AtLevel(4);
  player.Press("OpenSettings").Do("until button Continue");
  UIManager& ui = *UIManager::Instance;
  std::string trace;
  // The three requests come without a frame between them, so the later two arrive while the first
  // close is still under way.
  ui.CloseActivePopupByButton(ButtonName::Continue, [&] { trace += "a"; });
  ui.CloseActivePopupBySystem([&] { trace += "b"; });
  ui.OpenPopup(PopupName::NoAds);
  player.Wait(2);
  // Both callbacks ran once and in the order of the requests, and the new popup opened after them.
  EXPECT_EQ(trace, "ab");
  EXPECT_EQ(ui.activePopup, PopupName::NoAds);
  // The level stays paused because another popup took the place of the settings.
  EXPECT_EQ(player.State().status, "LevelPaused");
  player.Press("PopupClose").Do("until status Gameplay").Find();
}

TEST(PopupStack, APopupThatIsClosedWhileItOpensLeavesTheButtonsAlive) {
  Player player = Player::BeforeLevel(4);
  // Two frames leave the popup in the middle of its opening.
  player.Press("OpenSettings").Do("step 2");
  UIManager::Instance->CloseActivePopupBySystem();
  // Play needs the menu's button to answer, so it fails if the interrupted opening left the
  // buttons switched off.
  player.Wait(1).Play();
}

TEST(Transitions, StartBeyondTheEdgeOfASmallWindow) {
  Player player({}, {.launch = {.size = Vec2(540, 960)}});
  player.Do("step 1").Do("put PEXO_RegularLevel 3").Play().Win();
  const Node& play =
      UIManager::Instance->GetUIButtonFromCanvas(CanvasName::RegularLevelEnd, ButtonName::RegularPlay).GetNode();
  // Screen points count from the bottom, so a negative y lies below the window. It is read right
  // after the win, before the button has come in.
  EXPECT_LT(Camera::Main()->WorldToScreenPoint(play.Position()).y, 0);
}

TEST(ScreenFitting, SortsTheScreenAndFillsTheFreeBandWithThePictures) {
  struct Case {
    Vec2 size;
    std::string platform;
    bool tall;
    float topHigh;
    float topLow;
    float bottom;
  };
  // The shapes lie close around the limit for a tall screen: 1920 / 1080 is about 1.778 and not
  // tall, 1800 / 1008 is about 1.786 and tall.
  for (const Case& c : {
           Case{{1080, 1920}, "Android", false, 120, 120, 0},
           Case{{1536, 2048}, "IOS", false, 120, 120, 0},
           Case{{1008, 1800}, "Android", true, 0, 0, 0},
           Case{{1080, 2340}, "Android", true, 0, 0, 0},
           Case{{1080, 2340}, "IOS", true, 0, 20, 20},
       }) {
    SCOPED_TRACE(fmt::format("{} x {} on {}", c.size.x, c.size.y, c.platform));
    Player player({"app.platform=" + c.platform}, {.launch = {.size = c.size}});
    player.Do("step 1").Do("put PEXO_RegularLevel 3").Do("until status MainMenu");
    const ScreenResolver& resolver = *ScreenResolver::Instance;
    EXPECT_EQ(resolver.HasNotch(), c.tall);
    EXPECT_EQ(resolver.GetScreenResolverOffset(UIGroup::Other), Vec2(0));
    EXPECT_EQ(resolver.GetScreenResolverOffset(UIGroup::TopHigh), Vec2(0, c.topHigh));
    EXPECT_EQ(resolver.GetScreenResolverOffset(UIGroup::TopLow), Vec2(0, c.topLow));
    EXPECT_EQ(resolver.GetScreenResolverOffset(UIGroup::Bottom), Vec2(0, c.bottom));

    // The band between the bars, in the world, where the pictures stand around the origin.
    const float top = resolver.topMin->GetNode().Position().y;
    const float bottom = resolver.bottomMax->GetNode().Position().y;
    // The height of the free band over its width, both in world units.
    const float ratio = (top - bottom) / (resolver.rightSide->Position().x - resolver.leftSide->Position().x);
    // On a tall screen the camera's size starts at 18.85 and grows with the band: a ratio of 1.5
    // gives 18.85 + 0.1364 * 14, about 20.76. Ratios up to 1.3636 add nothing, and a screen that
    // is not tall has a fixed 17.4.
    const float size = c.tall ? 18.85f + std::max(ratio - 1.3636364f, 0.0f) * 14 : 17.4f;
    EXPECT_NEAR(resolver.GetNode().GetInChildren<Camera>()->OrthographicSize(), size, 1e-3f);
    EXPECT_NEAR(resolver.GetCameraSizeRatio2Default(), 19.50515f / size, 1e-4f);
    EXPECT_NEAR((top + bottom) / 2, 0, 1e-3f) << "the band's middle is the pictures' middle";
  }
}

TEST(TopArea, OnATallScreenFlanksThePicturesInEveryLevelAndKeepsItsCornersElsewhere) {
  Player player({}, {.launch = {.size = Vec2(1080, 2340)}});
  player.Do("step 1").Do("put PEXO_RegularLevel 3").Do("until status MainMenu").Wait(1);
  const Rect corner = Drive::FindButton("OpenSettings")->box;
  const Node& lives = UIManager::Instance->GetUIElementGameObjectFromCanvas(CanvasName::TopArea, UIElementName::Health);
  const float unit = CanvasScaler().PixelsPerUnit(Screen::Size());
  // Twice, since every opening of a level sets the two homes again.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    player.Play().Wait(1);
    const Rect picture = player.State().level->upper;
    const Rect settings = Drive::FindButton("OpenSettings")->box;
    const Rect hearts = RectOf(lives).ScreenBounds();
    // In a level the settings button's middle stands 54 canvas units inside the picture's right
    // edge, and the hearts start at its left edge.
    EXPECT_NEAR(settings.Center().x, picture.Max().x - 54 * unit, 1);
    EXPECT_NEAR(hearts.x, picture.x, 1);
    // The screen's bounds count from the bottom, the driver's from the top.
    EXPECT_NEAR(Screen::Size().y - hearts.Center().y, settings.Center().y, 1);
    player.Press("OpenSettings").Press("Home").Do("until status MainMenu").Wait(1);
  }
  // An exact comparison: two trips into a level and back must not shift the button at all.
  EXPECT_EQ(Drive::FindButton("OpenSettings")->box, corner);
}

TEST(TopArea, OnAScreenThatIsNotTallKeepsItsCornersInALevel) {
  for (const Vec2 size : {Vec2(1080, 1920), Vec2(1536, 2048)}) {
    SCOPED_TRACE(size.x);
    Player player({}, {.launch = {.size = size}});
    player.Do("step 1").Do("put PEXO_RegularLevel 3").Do("until status MainMenu").Wait(1);
    const Rect corner = Drive::FindButton("OpenSettings")->box;
    player.Play().Wait(1);
    EXPECT_EQ(Drive::FindButton("OpenSettings")->box, corner);
    const Node& lives =
        UIManager::Instance->GetUIElementGameObjectFromCanvas(CanvasName::TopArea, UIElementName::Health);
    const float unit = CanvasScaler().PixelsPerUnit(Screen::Size());
    EXPECT_NEAR(RectOf(lives).ScreenBounds().x, 40 * unit, 1) << "the lives rest at their own corner";
  }
}

TEST(Panels, AnInterruptedClosingCallsBackOnceAndLeavesTheReopenedPanelUp) {
  Player player = Player::BeforeLevel(4);
  UIManager& ui = *UIManager::Instance;
  std::string trace;
  ui.ClosePanel(PanelName::Transition, [&] { trace += "closed "; });
  // Three frames are too few for the closing to end, so the opening cuts into it.
  player.Do("step 3");
  ui.OpenPanel(PanelName::Transition, [&] { trace += "opened"; });
  player.Wait(1);
  // The closing still reports, once and before the opening does.
  EXPECT_EQ(trace, "closed opened");
  EXPECT_THAT(player.State().panels, testing::ElementsAre("Transition"));
  // The state alone would not show a late end of the closing that hides the content of the
  // reopened panel.
  EXPECT_TRUE(ui.GetCanvas(CanvasName::Transition).content->IsActiveSelf());
}

}  // namespace
}  // namespace Glimmet::Pexo

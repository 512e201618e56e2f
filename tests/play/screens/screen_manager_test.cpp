#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "game/ui/manager/ui_manager.h"
#include "play/player.h"

namespace Glimmet::Pexo {
namespace {

TEST(PopupStack, ClosesAskedForDuringACloseJoinItAndAnOpenWaits) {
  Player player = Player::AtLevel(4);
  player.Press("OpenSettings").Do("until button Continue");
  UIManager& ui = *UIManager::Instance;
  std::string trace;
  ui.CloseActivePopupByButton(ButtonName::Continue, [&] { trace += "a"; });
  ui.CloseActivePopupBySystem([&] { trace += "b"; });
  ui.OpenPopup(PopupName::NoAds);
  player.Wait(2);
  EXPECT_EQ(trace, "ab");
  EXPECT_EQ(ui.activePopup, PopupName::NoAds);
  EXPECT_EQ(player.State().status, "LevelPaused");
  player.Press("PopupClose").Do("until status Gameplay").Find();
}

TEST(PopupStack, APopupThatIsClosedWhileItOpensLeavesTheButtonsAlive) {
  Player player = Player::BeforeLevel(4);
  player.Press("OpenSettings").Do("step 2");
  UIManager::Instance->CloseActivePopupBySystem();
  player.Wait(1).Play();
}

TEST(Transitions, StartBeyondTheEdgeOfASmallWindow) {
  Player player({}, {.launch = {.size = Vec2(540, 960)}});
  player.Do("step 1").Do("put PEXO_RegularLevel 3").Play().Win();
  const Node& play =
      UIManager::Instance->GetUIButtonFromCanvas(CanvasName::RegularLevelEnd, ButtonName::RegularPlay).GetNode();
  EXPECT_LT(Camera::Main()->WorldToScreenPoint(play.Position()).y, 0);
}

TEST(Panels, AnInterruptedClosingCallsBackOnceAndLeavesTheReopenedPanelUp) {
  Player player = Player::BeforeLevel(4);
  UIManager& ui = *UIManager::Instance;
  std::string trace;
  ui.ClosePanel(PanelName::Transition, [&] { trace += "closed "; });
  player.Do("step 3");
  ui.OpenPanel(PanelName::Transition, [&] { trace += "opened"; });
  player.Wait(1);
  EXPECT_EQ(trace, "closed opened");
  EXPECT_THAT(player.State().panels, testing::ElementsAre("Transition"));
  EXPECT_TRUE(ui.GetCanvas(CanvasName::Transition).content->IsActiveSelf());
}

}  // namespace
}  // namespace Glimmet::Pexo

/*
 * Plays the first level's tutorial through a scripted player and checks what shows at each stage,
 * then tests highlights on their own from level 2. The helpers build on one another: AwaitHands
 * steps until pointing hands appear, FollowHands does that before each find, and DismissHighlight
 * waits for a highlight and taps it away. The tests lean on one order of stages: three finds, a
 * fourth under the zoom hands, a highlight after it, and another after the fifth find.
 */
#include <gmock/gmock.h>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic_raycaster.h"
#include "game/core/data/user_data.h"
#include "game/core/hud/answers.h"
#include "game/core/play/gameplay_manager.h"
#include "game/core/tutorial/tutorial_manager.h"
#include "game/ui/base/ui_transition.h"
#include "game/ui/manager/ui_manager.h"
#include "play/player.h"

namespace Glimmet::Pexo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kNowhere{5, 5};

// Names come in the order GetAllInChildren walks the tutorial's node, and the ElementsAre checks
// depend on that order.
std::vector<std::string> ShownHands() {
  std::vector<std::string> names;
  for (const auto& hand : TutorialManager::Instance->GetNode().GetAllInChildren<SpriteRenderer>()) {
    names.push_back(hand->GetNode().Name());
  }
  return names;
}

bool IsHighlighting() {
  return TutorialManager::Instance->isTutorialActive;
}

// Runs one frame before looking, so that the check does not read the state left by the step just
// taken. A timeout is reported as a failure but does not stop the test.
Player& AwaitHands(Player& player) {
  player.Do("step 1");
  EXPECT_TRUE(player.Host().StepUntil([] { return !ShownHands().empty(); }, 5));
  return player;
}

// Waits before each find and not after the last, so the next stage's hands may not be out yet on
// return.
Player& FollowHands(Player& player, int finds) {
  for (int find = 0; find < finds; ++find) AwaitHands(player).Find();
  return player;
}

// The first wait outlasts the time in which a highlight ignores taps; a tap after 0.3 seconds is
// still too early. The second lets the closing finish before the next step.
Player& DismissHighlight(Player& player) {
  EXPECT_TRUE(player.Host().StepUntil(IsHighlighting, 5));
  return player.Wait(0.7).Tap(kNowhere).Wait(0.7);
}

Player NewPlayer() {
  Player player;
  player.Do("until status Gameplay");
  return player;
}

// In the first stage neither a miss nor a tap on the level's last difference counts: no life is
// lost and nothing is found.
TEST(Tutorial, TeachesTapsThePinchTheHintAndTheBar) {
  Player player = NewPlayer();
  AwaitHands(player).Miss().Tap(player.State().level->differences.back().upper);
  EXPECT_THAT(ShownHands(), ElementsAre("Hand", "LowerHand"));
  EXPECT_EQ(player.Lives(), 3);
  EXPECT_EQ(player.FoundCount(), 0);
  EXPECT_THAT(Drive::OfferedButtons(), IsEmpty());
  for (const bool isUpper : {true, false}) {
    for (const Ref<Node>& collider : GameplayManager::Instance->GetColliders(isUpper)) {
      // The absolute value lets a collider that is flipped vertically pass as well.
      EXPECT_FLOAT_EQ(std::abs(collider->LocalScale().y), 1.25f);
    }
  }

  AwaitHands(FollowHands(player, 3));
  EXPECT_THAT(ShownHands(), ElementsAre("ZoomHand", "LowerZoomHand"));
  const Vec2 center = player.State().level->upper.Center();
  // The half-distance grows from 30 to 110, and the fingers lift at 110, where the pinch left
  // them.
  player.Pinch(center, 30, 110).EndPinch(center, 110);
  AwaitHands(player);
  EXPECT_GT(player.State().zoom, 1.1f);
  // Zoomed in, the next difference must still lie inside the upper picture, or the Find below
  // would tap outside it.
  EXPECT_TRUE(player.State().level->upper.Contains(player.NextDifference().upper));

  player.Find().Wait(0.6);
  EXPECT_EQ(player.State().zoom, 1.0f);
  player.Press("Hint").Wait(1);
  EXPECT_FALSE(IsHighlighting());
  EXPECT_TRUE(GameplayManager::Instance->IsHintActive());

  player.Find().Wait(8);
  EXPECT_TRUE(IsHighlighting());
  player.Do("until button OpenSettings 2").Win();
  // The stored level counts from zero, so winning the first level leaves 1.
  EXPECT_EQ(UserData::RegularLevel(), 1);

  player.Play().Wait(2).Miss();
  EXPECT_THAT(ShownHands(), IsEmpty());
  EXPECT_EQ(player.Lives(), 2);
}

// The time without progress is bracketed: about 0.7 + 24 = 24.7 seconds after the dismissing tap
// there is no hand, and 1.5 seconds later there is one.
TEST(Tutorial, PointsAtTheHintButtonWhileThePlayerIsStuck) {
  Player player = NewPlayer();
  DismissHighlight(FollowHands(player, 4)).Wait(24);
  EXPECT_THAT(ShownHands(), IsEmpty());
  player.Wait(1.5);
  EXPECT_THAT(ShownHands(), ElementsAre("Hand"));
  player.Press("Hint").Wait(0.5);
  EXPECT_THAT(ShownHands(), IsEmpty());
}

TEST(Tutorial, LetsAQuickPlayerWinBeforeTheBarIsExplained) {
  Player player = NewPlayer();
  DismissHighlight(FollowHands(player, 4)).Win();
  EXPECT_FALSE(IsHighlighting());
  player.Play().Find();
}

// With 2 differences the level ends before the zoom stage, with 4 just where the first highlight
// would follow.
TEST(Tutorial, SkipsTheStagesThatAShortLevelHasNoDifferencesFor) {
  for (const int differences : {2, 4}) {
    SCOPED_TRACE(differences);
    Player player = NewPlayer();
    // The cut comes before the Reset, so that Answers starts over with the shortened list in
    // place.
    GameplayManager::Instance->activeLevel->originalDifferences.resize(differences);
    UIManager::Instance->GetUIElementGameObjectFromCanvas(CanvasName::TopArea, UIElementName::Answers)
        .Require<Answers>()
        .Reset();
    FollowHands(player, differences).Do("until status LevelSuccess");
    EXPECT_FALSE(IsHighlighting());
    player.Play().Find();
  }
}

TEST(Tutorial, ExplainsNothingBehindTheFailPopupAndBeginsAgainOnARestart) {
  Player player = NewPlayer();
  // The fifth find would lead to the next highlight, but three misses use up the three lives
  // first.
  DismissHighlight(FollowHands(player, 4)).Find().Miss(3).Wait(2);
  ASSERT_EQ(player.State().popup, "Fail");
  EXPECT_FALSE(IsHighlighting());
  FollowHands(player.Press("Restart").Do("until status Gameplay"), 3);
  // Five differences were found before the restart, so 3 shows that the count began again from
  // zero.
  EXPECT_EQ(player.FoundCount(), 3);
}

TEST(Tutorial, BeginsAgainAfterAVisitToTheMainMenu) {
  Player player = NewPlayer();
  // Both highlights are dismissed, after the fourth and the fifth find, before the settings are
  // opened.
  DismissHighlight(DismissHighlight(FollowHands(player, 4)).Find());
  player.Press("OpenSettings").Press("Home").Do("until status MainMenu").Play();
  EXPECT_EQ(player.FoundCount(), 0);
  FollowHands(player, 3);
}

TEST(Tutorial, OpensWithTheBarAndTheLivesButNeitherTheHintNorTheSettings) {
  Player player = NewPlayer();
  player.Wait(1);
  const auto state = [](const Node& node) { return node.Require<UITransition>().GetState(); };
  const UIManager& ui = *UIManager::Instance;
  EXPECT_EQ(state(ui.GetUIElementGameObjectFromCanvas(CanvasName::TopArea, UIElementName::Answers)),
            TransitionState::Entered);
  EXPECT_EQ(state(ui.GetUIElementGameObjectFromCanvas(CanvasName::TopArea, UIElementName::Health)),
            TransitionState::Entered);
  EXPECT_EQ(state(ui.GetUIButtonFromCanvas(CanvasName::TopArea, ButtonName::OpenSettings).GetNode()),
            TransitionState::Exited);
  EXPECT_EQ(state(ui.GetUIElementGameObjectFromCanvas(CanvasName::BottomArea, UIElementName::ButtonHint)),
            TransitionState::Exited);
}

TEST(Tutorial, LeftForTheMainMenuItShowsTheLogoThatTheSplashHadNoMenuFor) {
  Player player = NewPlayer();
  DismissHighlight(DismissHighlight(FollowHands(player, 4)).Find());
  player.Press("OpenSettings").Press("Home").Do("until status MainMenu").Wait(1);
  const Node& logo =
      UIManager::Instance->GetUIElementGameObjectFromCanvas(CanvasName::MainMenu, UIElementName::GameLogo);
  EXPECT_EQ(logo.Require<UITransition>().GetState(), TransitionState::Entered);
  // The state alone would not show a logo that has entered but is still transparent.
  EXPECT_EQ(logo.Require<CanvasGroup>().Alpha(), 1);
}

// Starts on level 2, where the first level's tutorial does not open highlights of its own.
class Highlight : public testing::Test {
 protected:
  Node& Open(CanvasName canvas, ButtonName button) {
    Node& item = UIManager::Instance->GetUIButtonFromCanvas(canvas, button).GetNode();
    TutorialManager::Instance->OpenHighlightTutorial({item}, "Look", true, item.Position(), Direction::Down, true,
                                                     [this] { ++closes; });
    return item;
  }

  // Counts over all highlights that a test opens. Declared before the player, it outlives the game
  // whose callbacks write to it.
  int closes = 0;
  Player player = Player::AtLevel(2);
};

TEST_F(Highlight, IgnoresAnEarlyTapAndClosesOnceHoweverOftenItIsTapped) {
  const Node& button = Open(CanvasName::BottomArea, ButtonName::Hint);
  player.Wait(0.3).Miss().Wait(1);
  EXPECT_TRUE(player.Sees("Look"));

  // The second tap lands 0.2 seconds into the closing and must not run the callback again.
  player.Miss().Wait(0.2).Miss().Wait(0.4);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(button.Get<Canvas>() || button.Get<GraphicRaycaster>());
  // The highlight swallowed all three misses, so none cost a life.
  EXPECT_EQ(player.Lives(), 3);
  player.Find();
}

TEST_F(Highlight, ASecondOnePutsTheFirstOnesItemsBackEvenWhileThatIsClosing) {
  const Node& first = Open(CanvasName::BottomArea, ButtonName::Hint);
  player.Wait(1).Tap(kNowhere).Wait(0.2);
  const Node& second = Open(CanvasName::TopArea, ButtonName::OpenSettings);
  player.Wait(1);
  EXPECT_FALSE(first.Get<Canvas>());
  EXPECT_TRUE(second.Get<Canvas>());
  // The first highlight was still closing when the second opened, so its callback has not run yet;
  // after the dismissal both have, which makes 2.
  EXPECT_EQ(closes, 0);

  DismissHighlight(player);
  EXPECT_EQ(closes, 2);
  EXPECT_THAT(player.State().panels, IsEmpty());
}

}  // namespace
}  // namespace Glimmet::Pexo

/*
 * Plays levels and reads the display around them: the answer slots, the lives, the level counter,
 * and the flights, marks and hint markers of the effects. The helpers reach the running game
 * through its global instances, so a player must have been started before they are called. Much of
 * what is checked depends on time, since a find or a refill shows only when its animation gets
 * there. The waits are therefore chosen to fall before, between or after those moments, and
 * changing an animation's length can call for new ones.
 */
#include <gmock/gmock.h>

#include "engine/render/ring_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/layout/grid_layout.h"
#include "game/core/actions.h"
#include "game/core/data/user_data.h"
#include "game/core/effects/effect_controller.h"
#include "game/core/effects/effect_miss_click.h"
#include "game/core/hud/answers.h"
#include "game/core/hud/health.h"
#include "game/core/hud/level_counter.h"
#include "game/core/play/answer_circle.h"
#include "game/core/play/gameplay_manager.h"
#include "game/levels/building/base_prefab_holder.h"
#include "game/ui/base/screen_resolver.h"
#include "game/ui/manager/ui_manager.h"
#include "play/player.h"

namespace Glimmet::Pexo {
namespace {

using testing::ElementsAre;

// Looks in the top area's canvas, so it serves the answers and the lives but not the level
// counter, which CounterTexts finds in the gameplay canvas.
Node& HudElement(UIElementName name) {
  return UIManager::Instance->GetUIElementGameObjectFromCanvas(CanvasName::TopArea, name);
}

std::string TextOf(UIElementName name) {
  return HudElement(name).GetInChildren<Label>()->Text();
}

/// The rings of the upper copy, from left to right.
std::vector<Ref<Node>> UpperRingsFromLeft() {
  std::vector<Ref<Node>> rings = GameplayManager::Instance->GetAllCircles(true);
  // Sorted by position because the order of GetAllCircles need not be the order on the screen.
  std::ranges::sort(rings, {}, [](const Ref<Node>& ring) { return ring->Position().x; });
  return rings;
}

// Reads the icons and not the label, so that tests can compare the two.
int CheckedSlots() {
  return std::ranges::count_if(HudElement(UIElementName::Answers).GetAllInChildren<Answer>(),
                               [](const Ref<Answer>& slot) { return slot->trueIcon->IsActiveSelf(); });
}

TEST(AnswersBar, CountsAFindWhenItsFlightArrivesAndAgainOnTheNextVisit) {
  Player player = Player::AtLevel(4);
  // Taken before the first find; the same number after the flights shows that they left no nodes
  // behind.
  const int idleEffects = EffectController::Instance->GetNode().ChildCount();
  player.Find(2);
  // Both differences are found already, but the bar waits for their flights to arrive.
  EXPECT_EQ(TextOf(UIElementName::Answers), "0/7");
  player.Wait(2);
  EXPECT_EQ(TextOf(UIElementName::Answers), "2/7");
  EXPECT_EQ(EffectController::Instance->GetNode().ChildCount(), idleEffects);

  // The miss costs one of the three lives, and the restart must bring back the two finds as well
  // as the two lives that are left.
  player.Miss().Restart().Play();
  EXPECT_EQ(TextOf(UIElementName::Answers), "2/7");
  EXPECT_EQ(CheckedSlots(), 2);
  EXPECT_EQ(TextOf(UIElementName::Health), "2");
}

// The second flight starts high up, nearer to the bar, and arrives first. When the first flight
// lands later, it fills its own slot but must not set the text back to 1/7.
TEST(AnswersBar, NeverCountsBackWhenAFlightOvertakesAnother) {
  Player player = Player::AtLevel(4);
  EffectController::Instance->PlayEffectTrueAnswer({0, -11, 0}, 1);
  EffectController::Instance->PlayEffectTrueAnswer({0, 11, 0}, 2);
  player.Wait(0.5);
  ASSERT_EQ(CheckedSlots(), 1);
  player.Wait(1);
  EXPECT_EQ(CheckedSlots(), 2);
  EXPECT_EQ(TextOf(UIElementName::Answers), "2/7");
}

TEST(AnswersBar, SeesEveryRingVersionThroughToTheLevelsEnd) {
  for (const int version : {1, 2, 3, 4}) {
    SCOPED_TRACE(version);
    Player player = Player::AtLevel(2, {fmt::format("backend.remote_config.PEXO_circle_version={}", version)});
    // Long enough for the six flights to land, yet short enough that the level is still on screen
    // and has not moved on to its success status.
    player.Find(6).Wait(1.2);
    EXPECT_EQ(CheckedSlots(), 6);
    EXPECT_EQ(player.State().menu, "RegularGameplay");
    player.Do("until status LevelSuccess");
    // Only the last version takes the upper copy's rings away once all are found.
    if (version < 3) continue;
    for (const Ref<Node>& ring : UpperRingsFromLeft()) {
      EXPECT_EQ(ring->Require<AnswerCircle>().ring->RingColor().a == 0, version == 4);
    }
  }
}

TEST(AnswersBar, PulsesTheRingsFromLeftToRightOnceAllAreFound) {
  Player player = Player::AtLevel(4);
  player.Find(7);
  // Stops at the frame in which the last slot is checked, so that the resting sizes are read
  // before a ring starts to pulse.
  ASSERT_TRUE(player.Host().StepUntil([] { return CheckedSlots() == 7; }, 5));
  const std::vector<Ref<Node>> rings = UpperRingsFromLeft();
  std::vector<float> restScales;
  for (const Ref<Node>& ring : rings) restScales.push_back(ring->LocalScale().x);
  std::vector<bool> grown(rings.size());
  const auto anyGrown = [&] {
    // Rings may differ in size, so each is compared with its own resting scale; the 1% keeps
    // rounding from counting as growth.
    for (size_t i = 0; i < rings.size(); ++i) grown[i] = rings[i]->LocalScale().x > restScales[i] * 1.01f;
    return std::ranges::count(grown, true) > 0;
  };
  ASSERT_TRUE(player.Host().StepUntil(anyGrown, 1));
  // StepUntil ended at the first frame with a grown ring, and the array still holds that frame:
  // the leftmost ring alone has begun.
  EXPECT_THAT(grown, ElementsAre(true, false, false, false, false, false, false));
}

TEST(AnswersBar, SpacesManySlotsCloser) {
  Player player = Player::AtLevel(2);
  // A reference into the live level, so resizing it changes what Answers reads at its next Reset.
  BasePrefabHolder::Differences& differences = GameplayManager::Instance->activeLevel->originalDifferences;
  Answers& answers = HudElement(UIElementName::Answers).Require<Answers>();
  const auto spacing = [&](int slots) {
    differences.resize(slots, differences.front());
    answers.Reset();
    EXPECT_EQ(TextOf(UIElementName::Answers), fmt::format("0/{}", slots));
    EXPECT_EQ(answers.answerTransforms.back()->Name(), fmt::format("Answer - {}", slots));
    return answers.GetNode().GetInChildren<GridLayout>()->Spacing();
  };
  const float ratio = ScreenResolver::Instance->GetCameraSizeRatio2Default();
  // Up to 15 slots keep a spacing of 10, and from 16 on it drops to 6.1. The 20 slots also depend
  // on the camera ratio: a ratio of 1.02 would give 6.1 + 0.02 * 55 = 7.2.
  for (const auto& [slots, expected] :
       std::vector<std::pair<int, float>>{{15, 10}, {16, 6.1f}, {18, 6.1f}, {20, 6.1f + (ratio - 1) * 55}}) {
    EXPECT_EQ(spacing(slots), Vec2(expected, 0)) << slots << " slots";
  }
}

TEST(LivesDisplay, CountsQuickMissesDownAndARefillUpOneHeartAtATime) {
  Player player = Player::AtLevel(2);
  player.Miss(3).Do("until button Restart");
  ASSERT_EQ(TextOf(UIElementName::Health), "0");

  Health& health = HudElement(UIElementName::Health).Require<Health>();
  std::vector<std::string> seen;
  health.RefreshHealthWithAnimation([&] { seen.push_back("done"); });
  // A refresh asked for while one is running is dropped together with its callback, so "again"
  // must not turn up in the list.
  health.RefreshHealthWithAnimation([&] { seen.push_back("again"); });
  // The readings fall 0.8, 1.05, 1.45 and 2.45 seconds after the start and show 0, 1, 2 and 3. The
  // callback comes between the last two.
  for (const double seconds : {0.8, 0.25, 0.4, 1.0}) {
    player.Wait(seconds);
    seen.push_back(TextOf(UIElementName::Health));
  }
  EXPECT_THAT(seen, ElementsAre("0", "1", "2", "done", "3"));
  // Once the animation is over, a single image is left under the display.
  EXPECT_EQ(health.GetNode().GetAllInChildren<Image>().size(), 1u);
}

std::vector<std::string> CounterTexts() {
  std::vector<std::string> texts;
  const Node& counter =
      UIManager::Instance->GetCanvas(CanvasName::Gameplay).GetNode().GetInChildren<LevelCounter>()->GetNode();
  for (const auto& label : counter.GetAllInChildren<Label>()) texts.push_back(label->Text());
  return texts;
}

// The timeline releases 12 levels, so winning level 12 uses up the regular list and the next play
// is the first explorer stage.
TEST(LevelCounter, NamesTheLevelOrTheExplorerStageBeingPlayed) {
  Player player = Player::AtLevel(12, {R"(backend.remote_config.PEXO_regular_level_timeline={"regularLevelTimeline":[)"
                                       R"({"activationDate":"2020-01-01","levelCount":12}]})"});
  EXPECT_TRUE(player.Sees("Level"));
  EXPECT_THAT(CounterTexts(), ElementsAre("Level", "12"));
  for (const auto& pointer :
       {UserData::IsExplorerPlayTutorialShown, UserData::IsRegularPlayTutorialShown,
        UserData::IsExplorerLevelButtonTutorialShown, UserData::IsRegularLevelButtonTutorialShown}) {
    // Marked as shown so that no tutorial comes between the win and the next play.
    pointer.Set(true);
  }
  player.Win().Restart().Do("until status MainMenu").Play();
  EXPECT_THAT(CounterTexts(), ElementsAre("Stage", "1"));
}

// With version 2 the flight starts 1.5 above the given point, at 2 + 1.5 = 3.5; with version 3 it
// starts at the point itself. The depth of 5 is set to 0 in both cases.
TEST(Effects, AFlightStartsAboveTheRingOnlyWhereTheRingVanishes) {
  for (const int version : {2, 3}) {
    SCOPED_TRACE(version);
    Player player = Player::AtLevel(2, {fmt::format("backend.remote_config.PEXO_circle_version={}", version)});
    const Node& effects = EffectController::Instance->GetNode();
    EffectController::Instance->PlayEffectTrueAnswer({1, 2, 5}, 1);
    // The newest effect is the last child.
    const Node& comet = effects.Child(effects.ChildCount() - 1);
    ASSERT_TRUE(comet.IsActiveSelf());
    EXPECT_EQ(comet.Position(), Vec3(1, version == 2 ? 3.5f : 2, 0));
  }
}

// The mark is still there after 0.5 seconds and gone after 0.9.
TEST(Effects, AMissLeavesAMarkOnTheTappedCopyForAMoment) {
  Player player = Player::AtLevel(2);
  const Node& upperCopy = GameplayManager::Instance->GetLevel(true).GetNode();
  player.Miss().Wait(0.5);
  EXPECT_TRUE(upperCopy.GetInChildren<EffectMissClick>());
  player.Wait(0.4);
  EXPECT_FALSE(upperCopy.GetInChildren<EffectMissClick>());
}

TEST(Effects, HintMarkersStandOnBothCopiesUntilTheDifferenceIsFound) {
  Player player = Player::AtLevel(2);
  std::vector<bool> statuses;
  // Added before the press, as the list must hold the opening of the hint as well as its end.
  Actions::OnHintStatusChanged.Add([&](bool isOpen) { statuses.push_back(isOpen); });
  player.Press("Hint").Wait(1);

  const GameplayManager& gameplay = *GameplayManager::Instance;
  const Node& markers = EffectController::Instance->effectHint->GetNode();
  for (const bool isUpper : {true, false}) {
    const Vec3 hinted = gameplay.GetDifference(player.NextDifference().index, isUpper)->GetNode().Position();
    // The first marker belongs to the upper copy and the second to the lower one. The small
    // distance allows for rounding.
    EXPECT_LT(glm::distance(markers.Child(isUpper ? 0 : 1).Position(), hinted), 0.01f);
  }
  player.Find().Wait(0.5);
  EXPECT_FALSE(markers.GetInChildren<SpriteRenderer>());
  EXPECT_THAT(statuses, ElementsAre(true, false));
}

}  // namespace
}  // namespace Glimmet::Pexo

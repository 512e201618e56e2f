#include <gmock/gmock.h>

#include "engine/render/sprite_renderer.h"
#include "game/core/actions.h"
#include "game/core/effects/effect_controller.h"
#include "game/core/effects/effect_miss_click.h"
#include "game/core/hud/answers.h"
#include "game/core/hud/health.h"
#include "game/core/play/gameplay_manager.h"
#include "game/ui/manager/ui_manager.h"
#include "play/player.h"

namespace Glimmet::Pexo {
namespace {

using testing::ElementsAre;

Node& HudElement(UIElementName name) {
  return UIManager::Instance->GetUIElementGameObjectFromCanvas(CanvasName::TopArea, name);
}

std::string TextOf(UIElementName name) {
  return HudElement(name).GetInChildren<Label>()->Text();
}

int CheckedSlots() {
  return std::ranges::count_if(HudElement(UIElementName::Answers).GetAllInChildren<Answer>(),
                               [](const Ref<Answer>& slot) { return slot->trueIcon->IsActiveSelf(); });
}

TEST(AnswersBar, CountsAFindWhenItsFlightArrivesAndAgainOnTheNextVisit) {
  Player player = Player::AtLevel(4);
  const int idleEffects = EffectController::Instance->GetNode().ChildCount();
  player.Find(2);
  EXPECT_EQ(TextOf(UIElementName::Answers), "0/7");
  player.Wait(2);
  EXPECT_EQ(TextOf(UIElementName::Answers), "2/7");
  EXPECT_EQ(EffectController::Instance->GetNode().ChildCount(), idleEffects);

  player.Miss().Restart().Play();
  EXPECT_EQ(TextOf(UIElementName::Answers), "2/7");
  EXPECT_EQ(CheckedSlots(), 2);
  EXPECT_EQ(TextOf(UIElementName::Health), "2");
}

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
    player.Find(6).Wait(1.2);
    EXPECT_EQ(CheckedSlots(), 6);
    EXPECT_EQ(player.State().menu, "RegularGameplay");
    player.Do("until status LevelSuccess");
  }
}

TEST(LivesDisplay, CountsQuickMissesDownAndARefillUpOneHeartAtATime) {
  Player player = Player::AtLevel(2);
  player.Miss(3).Do("until button Restart");
  ASSERT_EQ(TextOf(UIElementName::Health), "0");

  Health& health = HudElement(UIElementName::Health).Require<Health>();
  std::vector<std::string> seen;
  health.RefreshHealthWithAnimation([&] { seen.push_back("done"); });
  health.RefreshHealthWithAnimation([&] { seen.push_back("again"); });
  for (const double seconds : {0.8, 0.25, 0.4, 1.0}) {
    player.Wait(seconds);
    seen.push_back(TextOf(UIElementName::Health));
  }
  EXPECT_THAT(seen, ElementsAre("0", "1", "2", "done", "3"));
  EXPECT_EQ(health.GetNode().GetAllInChildren<Image>().size(), 1u);
}

TEST(LevelCounter, NamesTheLevelBeingPlayed) {
  Player player = Player::AtLevel(12);
  EXPECT_TRUE(player.Sees("Level"));
  EXPECT_TRUE(player.Sees("12"));
}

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
  Actions::OnHintStatusChanged.Add([&](bool isOpen) { statuses.push_back(isOpen); });
  player.Press("Hint").Wait(1);

  const GameplayManager& gameplay = *GameplayManager::Instance;
  const Node& markers = EffectController::Instance->effectHint->GetNode();
  for (const bool isUpper : {true, false}) {
    const Vec3 hinted = gameplay.GetDifference(player.NextDifference().index, isUpper)->GetNode().Position();
    EXPECT_LT(glm::distance(markers.Child(isUpper ? 0 : 1).Position(), hinted), 0.01f);
  }
  player.Find().Wait(0.5);
  EXPECT_FALSE(markers.GetInChildren<SpriteRenderer>());
  EXPECT_THAT(statuses, ElementsAre(true, false));
}

}  // namespace
}  // namespace Glimmet::Pexo

/*
 * Plays levels with simulated fingers and checks taps, lives, hints, rings and zoom. The tests
 * send touches in screen points to a Player, let time pass with "step" or Wait, and compare the
 * state that the driver reports, or the game's own objects reached through their Instance, with
 * what is expected. The waits between input and check are part of each scenario, since they decide
 * whether a touch is a tap, a hold, a drag or a flick. A position read from NextDifference is good
 * until the picture moves or zooms, after which the tests read it again.
 */
#include <gtest/gtest.h>

#include "drive/screen_space.h"
#include "drive/state.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "game/core/actions.h"
#include "game/core/buttons/button_hint.h"
#include "game/core/data/user_data.h"
#include "game/core/effects/effect_controller.h"
#include "game/core/effects/effect_hint.h"
#include "game/core/play/gameplay_manager.h"
#include "game/core/state/game_manager.h"
#include "game/core/touch/zoom_handler.h"
#include "game/ui/controls/notif_circle.h"
#include "play/player.h"

namespace Glimmet {
namespace {

// Rests a finger in one place long enough to count as a hold, which switches the zoom between 1
// and 2. The wait after the lift lets the zoom settle, so that positions read afterwards are
// final.
void Hold(Player& player, Vec2 point) {
  player.Touch(0, "down", point);
  player.Wait(0.8);
  player.Touch(0, "up", point);
  player.Wait(0.3);
}

// Moves one finger in a straight line, one touch event per step: "down" at step 0, then 20 moves.
// A drag of 100 points thus advances 5 points at a time. The cast keeps step / kSteps from being
// an integer division, which would be 0 until the last step.
void Drag(Player& player, Vec2 from, Vec2 to) {
  constexpr int kSteps = 20;
  for (int step = 0; step <= kSteps; ++step) {
    player.Touch(0, step == 0 ? "down" : "move", Lerp(from, to, static_cast<float>(step) / kSteps));
    player.Do("step 1");
  }
  // The finger rests at the end before it lifts, so the drag does not turn into a flick that
  // glides on.
  player.Do("step 4");
  player.Touch(0, "up", to);
  player.Wait(0.5);
}

// Looks the handler up anew on each call, so it has to be called after the test has made its
// Player and brought up a level.
Pexo::ZoomHandler& Zoom() {
  return Pexo::GameplayManager::Instance->GetZoomHandler();
}

// Starts a level past the regular list, which is played as a stage. That the picture really is
// mirrored is asserted in the hint test that uses it.
Player InAMirroredStage() {
  constexpr int kPastTheList = 61;
  Player player = Player::BeforeLevel(kPastTheList);
  player.Restart().Play();
  return player;
}

TEST(Taps, FindOnEitherCopyAndCostNothingOnAFoundDifference) {
  Player player = Player::AtLevel(4);
  const Drive::DifferenceState difference = player.NextDifference();
  // The second tap goes to the other copy of the same difference: it must neither raise the count
  // to 2 nor take a life.
  player.Tap(difference.lower).Wait(1).Tap(difference.upper).Wait(1);
  EXPECT_EQ(player.FoundCount(), 1);
  EXPECT_EQ(player.Lives(), 3);
}

TEST(Taps, MissOnADifferenceThatAFindHasErased) {
  Player player = Player::AtLevel(4, {"backend.remote_config.PEXO_circle_version=1"});
  const Drive::DifferenceState difference = player.NextDifference();
  // The find is made before the restart and the second tap after it, so the erased difference has
  // to be restored from the saved level. With ring version 1 no ring marks the place.
  player.Tap(difference.lower).Wait(1).Restart().Play().Tap(difference.upper).Wait(1);
  const Pexo::GameplayManager& play = *Pexo::GameplayManager::Instance;
  for (const bool copy : {true, false}) {
    // Both copies must show their patch at full opacity. The tap on the erased place then counts
    // as a miss, which takes the lives from 3 to 2.
    const SpriteRenderer& patch = play.GetDifference(difference.index, copy)->GetRenderer();
    EXPECT_TRUE(patch.IsEnabled() && patch.GetColor().a == 1);
  }
  EXPECT_EQ(player.Lives(), 2);
}

TEST(Taps, AFingerPutDownAgainInTheNextFrameIsANewTouch) {
  Player player = Player::AtLevel(4);
  const Drive::DifferenceState difference = player.NextDifference();
  const Rect lower = player.State().level->lower;
  const Vec2 belowThePicture(lower.x + 40, lower.Max().y + 30);
  // The first touch starts and ends off the picture and lasts a second. Finger 0 comes down again
  // one step after its lift; if the two touches were taken for one, the tap would keep the old
  // starting point and time and find nothing.
  player.Touch(0, "down", belowThePicture).Wait(1).Touch(0, "up", belowThePicture).Do("step 1");
  player.Touch(0, "down", difference.upper).Do("step 1").Touch(0, "up", difference.upper).Wait(1);
  EXPECT_EQ(player.FoundCount(), 1);
}

TEST(Taps, TakeTheNearestDifferenceOfThoseWithinReach) {
  // A reach that spans the picture: every tap on it has all of the differences to choose from.
  Player player = Player::AtLevel(4, {"backend.remote_config.PEXO_click_radius=40"});
  const Pexo::GameplayManager& play = *Pexo::GameplayManager::Instance;
  const Rect upper = player.State().level->upper;
  for (const Vec2 corner : {upper.Min() + Vec2(8), upper.Max() - Vec2(8), Vec2(upper.x + 8, upper.Max().y - 8)}) {
    // Works out the expected answer before each tap. Found differences are skipped, so the second
    // and third corners are judged against what is left. Distances are taken in screen points,
    // like the corners.
    int nearest = -1;
    float nearestDistance = 1e9f;
    for (const auto& difference : play.activeLevel->originalDifferences) {
      const float distance = glm::distance(corner, Drive::PointOf(difference->GetNode().Position()));
      if (!play.IsFound(difference->Index()) && distance < nearestDistance) {
        nearest = difference->Index();
        nearestDistance = distance;
      }
    }
    player.Tap(corner).Wait(1);
    // The latest find is the last in the list, so this names the difference that the tap has just
    // taken.
    EXPECT_EQ(play.GetFoundIndexes().back(), nearest);
  }
  EXPECT_EQ(player.Lives(), 3);
}

TEST(Taps, CountOnlyWhenNoOtherFingerRestsOnThePicture) {
  struct Case {
    const char* rest;
    int found;
  };
  for (const Case& test : {Case{"on a button over the picture", 1}, Case{"on the picture", 0}}) {
    SCOPED_TRACE(test.rest);
    Player player = Player::AtLevel(4);
    const Vec2 target = player.NextDifference().upper;
    // Zoomed around the difference, the picture has the fit-to-screen button over its lower copy.
    Hold(player, target);
    // The hold has zoomed the picture, so the place of the difference on the screen is read again
    // before it is tapped.
    const Drive::DifferenceState difference = player.NextDifference();
    player.Do("until button FitToScreen");
    const Rect button = Drive::FindButton("FitToScreen")->box;
    // The expected count also picks the resting place: 1 means the button, 0 the picture's corner.
    // In the second case the tap is ignored altogether, so it costs no life either.
    const Vec2 rest = test.found ? button.Center() : player.State().level->lower.Min() + Vec2(6);
    player.Touch(1, "down", rest).Do("step 1");
    player.Touch(0, "down", difference.upper).Do("step 1").Touch(0, "up", difference.upper).Wait(0.5);
    EXPECT_EQ(player.FoundCount(), test.found);
    EXPECT_EQ(player.Lives(), 3);
  }
}

TEST(Rings, EnterAndStayAsTheRemoteVersionSays) {
  struct Case {
    int version;
    /// Shares of the ring's size, on the tapped copy, after its pop and when it has settled; 0 for no ring in view.
    float popped;
    float settled;
    bool onTheOtherCopy;
  };
  for (const Case& test : {Case{1, 0, 0, false}, Case{2, 1.3f, 0, true}, Case{3, 1, 0.6f, true}, Case{4, 1, 1, false},
                           Case{5, 1, 1, true}}) {
    SCOPED_TRACE(test.version);
    Player player = Player::AtLevel(4, {fmt::format("backend.remote_config.PEXO_circle_version={}", test.version)});
    const int index = player.NextDifference().index;
    player.Find();
    const Pexo::GameplayManager& play = *Pexo::GameplayManager::Instance;
    // Gives the ring's scale as a share of its full size, so the expected values do not depend on
    // how large a difference is. An inactive ring counts as 0, whatever scale it was left with.
    const auto shown = [&](bool isOriginal) {
      const Pexo::Difference& difference = *play.GetDifference(index, isOriginal);
      const Node& ring = *difference.circle;
      return ring.IsActiveInHierarchy() ? ring.LocalScale().x / difference.circleScale.x : 0;
    };
    player.Wait(0.3);
    EXPECT_NEAR(shown(true), test.popped, 0.02f);
    player.Wait(1.5);
    EXPECT_NEAR(shown(true), test.settled, 1e-3f);
    // The other copy is checked after settling. Version 2 has a ring there at first, but as its
    // settled share is 0, none is expected by now.
    EXPECT_EQ(shown(false) > 0, test.onTheOtherCopy && test.settled > 0);
  }
}

TEST(Taps, ATouchThatAPauseCutsShortIsNoTap) {
  Player player = Player::AtLevel(4);
  const Vec2 point = player.NextDifference().upper;
  // No "up" is ever sent: the pause ends the touch. It must count neither as a find nor as a miss,
  // although it lay on a difference.
  player.Touch(0, "down", point).Do("step 1").Do("pause").Do("resume").Wait(0.5);
  EXPECT_EQ(player.FoundCount(), 0);
  EXPECT_EQ(player.Lives(), 3);
}

TEST(Taps, EveryLiftedFingerIsAnnouncedWhereItWasLifted) {
  Player player = Player::AtLevel(4);
  std::vector<Vec2> lifted;
  Pexo::Actions::OnClickOnLevel.Add([&](Vec3 point) { lifted.push_back(point); });
  const Rect upper = player.State().level->upper;
  // The drag is no tap, yet its lift is announced, at the end point. The touch that the pause cuts
  // short afterwards has no lift and adds nothing, hence one entry in all.
  Drag(player, upper.Center(), upper.Center() + Vec2(100, 0));
  player.Touch(0, "down", upper.Center()).Do("step 1").Do("pause").Do("resume").Wait(0.5);
  ASSERT_EQ(lifted.size(), 1u);
  // The action reports a world position, which is turned back into screen points and may be off by
  // less than one.
  EXPECT_LT(glm::distance(Drive::PointOf(Vec3(lifted[0], 0)), upper.Center() + Vec2(100, 0)), 1);
}

TEST(Levels, GoingHomeHidesTheLevelAndAskingForTheSameStatusChangesNothing) {
  Player player = Player::AtLevel(4);
  std::vector<Pexo::GameStatus> statuses;
  Pexo::Actions::OnGameStatusChanged.Add([&](Pexo::GameStatus status) { statuses.push_back(status); });
  // The level is already in Gameplay, so this repeats the current status and no listener may be
  // told.
  Pexo::GameManager::Instance->SetGameStatus(Pexo::GameStatus::Gameplay);
  EXPECT_TRUE(statuses.empty());

  player.Press("OpenSettings").Press("Home").Do("until status MainMenu").Wait(1);
  // The same fact is checked in three places that could disagree: the driver's state, the
  // manager's flag and the level's node in the scene.
  EXPECT_FALSE(player.State().level.has_value());
  EXPECT_FALSE(Pexo::GameplayManager::Instance->IsLevelShown());
  EXPECT_FALSE(Pexo::GameplayManager::Instance->activeLevel->GetNode().IsActiveInHierarchy());
}

TEST(Levels, AShowRightAfterAHideLeavesTheLevelInView) {
  Player player = Player::AtLevel(4);
  Pexo::GameplayManager& play = *Pexo::GameplayManager::Instance;
  // No frame passes between the two calls. The second of waiting gives a hide that is still under
  // way time to do its harm, and the win proves that the level can still be played.
  play.HideActiveLevel();
  play.ShowActiveLevel();
  player.Wait(1);
  EXPECT_TRUE(player.State().level.has_value());
  EXPECT_TRUE(player.State().panels.empty());
  player.Win();
}

TEST(Lives, SurviveARestartInTheMiddleOfALevel) {
  Player player = Player::AtLevel(4);
  player.Find(2).Miss().Restart().Play();
  EXPECT_EQ(player.Lives(), 2);
  EXPECT_EQ(player.FoundCount(), 2);
}

TEST(Lives, RunOutAndStartingOverBeginsAfresh) {
  Player player = Player::AtLevel(4);
  // The popup has to be gone and the status back to Gameplay before lives and finds are read, or
  // the old attempt could still be seen.
  player.Find().Miss(3).Do("until popup Fail").Press("Restart").Do("until popup None").Do("until status Gameplay");
  EXPECT_EQ(player.Lives(), 3);
  EXPECT_EQ(player.FoundCount(), 0);
  EXPECT_TRUE(player.State().panels.empty());
  player.Win();
}

TEST(Lives, AllUsedUpMakeTheNextVisitBeginAfresh) {
  Player player = Player::AtLevel(4);
  // Here the app restarts while the Fail popup is open, so its Restart button is never pressed.
  // The spent attempt must not be resumed, or the player would come back with no lives.
  player.Find().Miss(3).Do("until popup Fail").Restart().Play();
  EXPECT_EQ(player.Lives(), 3);
  EXPECT_EQ(player.FoundCount(), 0);
}

TEST(Lives, EachMissButTheLastIsHeard) {
  Player player = Player::AtLevel(4);
  const auto missSounds = [] { return std::ranges::count(Audio::Played(), "miss_click", &PlayedSound::clip); };
  // Sounds are counted relative to this value, so any played earlier do not matter. After the
  // third miss the difference is still 2, as the last one is silent.
  const auto before = missSounds();
  player.Miss(2).Wait(0.5);
  EXPECT_EQ(missSounds() - before, 2);
  player.Miss().Do("until popup Fail");
  EXPECT_EQ(missSounds() - before, 2);
}

TEST(Lives, ADamagedRecordOfTheLevelStartsItAfresh) {
  struct Case {
    const char* damage;
    std::vector<int> finds;
  };
  // In both cases the first entry, 0, is valid by itself. The count must still be 0 and not 1: one
  // bad entry discards the whole record instead of being skipped.
  for (const Case& test : {Case{"a difference found twice", {0, 0}}, Case{"a difference the level lacks", {0, 99}}}) {
    SCOPED_TRACE(test.damage);
    Player player = Player::BeforeLevel(4);
    // The record is written before Play, since it is read when the level starts.
    for (const int index : test.finds)
      Pexo::UserData::RegularSavedLevelData.Append({.index = index, .isOriginal = true});
    player.Play();
    EXPECT_EQ(player.Lives(), 3);
    EXPECT_EQ(player.FoundCount(), 0);
  }
}

TEST(Hints, CostOneAndMakeEveryOtherTapHarmless) {
  Player player = Player::AtLevel(4);
  const int hints = player.State().hints;
  player.Press("Hint").Wait(1);
  EXPECT_EQ(player.State().hints, hints - 1);
  EXPECT_FLOAT_EQ(player.State().zoom, 2);
  // The first tap lands near the picture's corner while the hint shows and costs no life. The find
  // then ends the hint, which brings the zoom from 2 back to 1.
  player.Tap(player.State().level->upper.Min() + Vec2(20)).Wait(0.5).Find().Wait(1);
  EXPECT_EQ(player.Lives(), 3);
  EXPECT_EQ(player.FoundCount(), 1);
  EXPECT_FLOAT_EQ(player.State().zoom, 1);
}

TEST(Hints, BringTheDifferenceIntoViewOnAMirroredPicture) {
  Player player = InAMirroredStage();
  ASSERT_TRUE(Pexo::GameplayManager::Instance->IsLevelReverse());
  for (int hint = 1; hint <= 3; ++hint) {
    player.Press("Hint").Wait(1);
    // After each find NextDifference gives another one, so the three rounds test three different
    // places on the mirrored picture.
    EXPECT_TRUE(player.State().level->upper.Contains(player.NextDifference().upper));
    // The marker stands where the difference's ring goes, also where the copy was held back at its edge.
    const Pexo::GameplayManager& play = *Pexo::GameplayManager::Instance;
    const Vec3 ring = Pexo::GameplayManager::GetCirclePos(*play.GetDifference(player.NextDifference().index, true),
                                                          play.GetLevel(true));
    const Node& markers = Pexo::EffectController::Instance->effectHint->GetNode();
    EXPECT_LT(glm::distance(Vec2(markers.Child(0).Position()), Vec2(ring)), 0.01f);
    EXPECT_EQ(player.Find().Wait(1).FoundCount(), hint);
  }
}

TEST(Hints, TheEditorsKeyShowsOneAndNoneIsLeftOnceAllAreFound) {
  Player player = Player::AtLevel(4, {"app.platform=Editor"});
  player.Do("key H").Wait(1);
  EXPECT_EQ(Pexo::UserData::RegularUsedHintCount(), 1);
  player.Find().Wait(1).Win();
  Pexo::GameplayManager& play = *Pexo::GameplayManager::Instance;
  // Win has found every difference, so there is nothing left to point at and the request must
  // leave no hint active.
  play.ShowHint();
  EXPECT_FALSE(play.IsHintActive());
}

TEST(Hints, TheBadgeOffersAnAdOnlyWhileALevelIsPlayed) {
  Player player = Player::AtLevel(3, {"backend.remote_config.PEXO_start_pack_hint_amount=0"});
  const Pexo::NotifCircle& badge = *Pexo::ButtonHint::Get().notifCircle;
  // With a start pack of 0 the player has no hints, so the badge offers the ad in place of a
  // count.
  EXPECT_TRUE(badge.adIcon->IsActiveSelf());
  EXPECT_FALSE(badge.countGO->IsActiveSelf());

  // The chest of this level brings the button in before its first hint lands.
  player.Win().Press("Claim");
  // Steps one frame at a time to catch the moment when the button appears. At that point there are
  // still no hints, and since the level is over neither the ad nor a count may show. The limit of
  // 600 turns an endless wait into a failure.
  for (int frame = 0; !Pexo::ButtonHint::Get().GetNode().IsActiveInHierarchy(); ++frame) {
    ASSERT_LT(frame, 600);
    player.Do("step 1");
  }
  EXPECT_FALSE(badge.adIcon->IsActiveSelf());
  EXPECT_FALSE(badge.countGO->IsActiveSelf());
  player.Do("until button RegularPlay");
  EXPECT_EQ(player.State().hints, 2);
}

TEST(Hints, TheButtonNudgesAStuckPlayerEvery25SecondsUnlessAHintShows) {
  Player player = Player::AtLevel(4);
  const Pexo::GameplayManager& play = *Pexo::GameplayManager::Instance;
  const Node& icon = Pexo::ButtonHint::Get().icon->GetNode();
  // Seconds left until the next nudge, negative once it is overdue. The second round of the loop
  // relies on a nudge moving lastFoundTime on, or the value would not return to about 25.
  const auto untilNudge = [&] { return play.lastFoundTime + 25 - Time::Elapsed(); };
  for (int nudge = 1; nudge <= 2; ++nudge) {
    SCOPED_TRACE(nudge);
    // Stops half a second short of the nudge, when the icon must still be upright; the next 0.6
    // seconds end 0.1 past it, with the icon already turning.
    player.Wait(untilNudge() - 0.5);
    EXPECT_EQ(icon.LocalRotation().z, 0);
    player.Wait(0.6);
    EXPECT_GT(icon.LocalRotation().z, 1);
  }

  // Stuck for longer than that behind the settings, the player is nudged on coming back to the level.
  player.Wait(2).Press("OpenSettings").Do("until button Continue").Wait(30);
  // Makes sure that the nudge really is overdue, so that the upright icon below shows it being
  // held back and not merely not due yet.
  ASSERT_LT(untilNudge(), 0);
  EXPECT_EQ(icon.LocalRotation().z, 0);
  player.Press("Continue").Do("until status Gameplay").Wait(0.1);
  EXPECT_GT(icon.LocalRotation().z, 1);

  player.Wait(2).Press("Hint").Wait(30);
  // A nudge would have moved lastFoundTime on. More than 30 seconds since then means that none
  // came while the hint was showing.
  EXPECT_GT(Time::Elapsed() - play.lastFoundTime, 30);
}

TEST(Zoom, APinchSpringsBackToItsLimitsAndIsNoTap) {
  Player player = Player::AtLevel(4);
  const Vec2 center = player.State().level->lower.Center();
  // The fingers stay down after this, so the zoom may stand beyond 3; it springs back once
  // EndPinch lifts them.
  player.Pinch(center, 20, 220);
  EXPECT_GT(player.State().zoom, 3);
  player.EndPinch(center, 220).Wait(0.5);
  EXPECT_FLOAT_EQ(player.State().zoom, 3);
  player.Press("FitToScreen").Wait(1);
  EXPECT_FLOAT_EQ(player.State().zoom, 1);
  EXPECT_FALSE(player.IsOffered("FitToScreen"));
  EXPECT_EQ(player.Lives(), 3);
}

TEST(Zoom, APinchCutShortByAPauseMustBeginOnThePictureAgain) {
  Player player = Player::AtLevel(4);
  const Rect lower = player.State().level->lower;
  const Vec2 center = lower.Center();
  // One finger moves, which accepts the pinch without zooming yet.
  player.Touch(0, "down", center - Vec2(40, 0)).Touch(1, "down", center + Vec2(40, 0)).Do("step 1");
  player.Touch(0, "move", center - Vec2(50, 0)).Do("step 1").Do("pause").Do("resume").Do("step 1");
  ASSERT_FLOAT_EQ(player.State().zoom, 1);

  const Vec2 belowThePicture(lower.x + 80, lower.Max().y + 30);
  // This pinch begins below the picture and must be refused. It would zoom if the acceptance of
  // the first pinch had outlived the pause.
  player.Pinch(belowThePicture, 20, 60);
  EXPECT_FLOAT_EQ(player.State().zoom, 1);
}

TEST(Zoom, AQuickPinchLiftedOneFingerAtATimeIsNoTap) {
  Player player = Player::AtLevel(4);
  const Vec2 center = player.State().level->lower.Center();
  // Nine steps take each finger from 20 to 100 points off the center. The fingers then lift one
  // step apart, which leaves finger 0 alone for a moment; its lift must not be taken for a tap.
  for (int step = 0; step <= 8; ++step) {
    const Vec2 reach(20 + 10 * step, 0);
    const char* phase = step == 0 ? "down" : "move";
    player.Touch(0, phase, center - reach).Touch(1, phase, center + reach).Do("step 1");
  }
  player.Touch(1, "up", center + Vec2(100, 0)).Do("step 1").Touch(0, "up", center - Vec2(100, 0)).Wait(0.5);
  EXPECT_GT(player.State().zoom, 1);
  EXPECT_EQ(player.Lives(), 3);
  EXPECT_EQ(player.FoundCount(), 0);
}

TEST(Zoom, TheFitToScreenButtonShowsFromTheMarkOnUnlessAHintIsShown) {
  struct Case {
    float scale;
    bool withHint;
    bool offered;
  };
  // The mark is 1.1 and belongs to the range: 1.09 gives no button, 1.1 does. At 2 the button
  // would be due, but the hint keeps it away.
  for (const Case& test : {Case{1.09f, false, false}, Case{1.1f, false, true}, Case{2, true, false}}) {
    SCOPED_TRACE(test.scale);
    Player player = Player::AtLevel(4);
    if (test.withHint) player.Press("Hint");
    // Sets the scale directly, without a gesture, to hit values on either side of the mark
    // exactly.
    Zoom().zoomTarget->SetLocalScale(test.scale);
    player.Wait(1);
    EXPECT_EQ(player.IsOffered("FitToScreen"), test.offered);
  }
}

TEST(Zoom, TheFitToScreenButtonGoesAndComesBackWithAHintThatMovesNothing) {
  Player player = Player::AtLevel(4);
  std::string shown;
  // Each action adds a sign, so the string keeps the order as well as the number of changes: "+"
  // for the scale of 2, "-" for the hint, "+" once the hint is reset.
  Pexo::Actions::OnZoomStart.Add([&] { shown += '+'; });
  Pexo::Actions::OnZoomEnd.Add([&] { shown += '-'; });
  Zoom().zoomTarget->SetLocalScale(2);
  // Until nothing on the screen moves.
  player.Wait(5);
  Pexo::GameplayManager::Instance->SetHintIndexForTutorial(0);
  player.Wait(1);
  Pexo::GameplayManager::Instance->ResetHintIndex();
  player.Wait(1);
  EXPECT_EQ(shown, "+-+");
}

TEST(Zoom, AFlickGlidesOnUntilTheEdgeOrANewTouch) {
  for (const bool touchedAgain : {false, true}) {
    SCOPED_TRACE(touchedAgain);
    Player player = Player::AtLevel(4);
    const Vec2 center = player.State().level->upper.Center();
    Hold(player, center);
    player.Touch(0, "down", center).Do("step 1");
    // Four moves of 30 points in successive steps, with the lift one step later and no rest before
    // it, are what makes this a flick and not a plain drag.
    for (int step = 1; step <= 4; ++step) player.Touch(0, "move", center + Vec2(30 * step, 0)).Do("step 1");
    player.Touch(0, "up", center + Vec2(120, 0)).Do("step 1");
    if (touchedAgain) player.Touch(0, "down", center).Do("step 1");
    // Taken one step after the lift, or after the new touch. It has to be below 7 so that there is
    // still way to go to the edge at 8.25; otherwise the glide would not be tested.
    const float stopped = Zoom().zoomTarget->Position().x;
    player.Wait(0.4);
    // At scale 2 the copy may go half its width to either side.
    EXPECT_LT(stopped, 7);
    EXPECT_NEAR(Zoom().zoomTarget->Position().x, touchedAgain ? stopped : 8.25f, 1e-3f);
    EXPECT_EQ(player.Lives(), 3);
  }
}

TEST(Zoom, APanOrPinchBeyondTheWholePictureSpringsBackToRest) {
  Player player = Player::AtLevel(4);
  const Vec2 center = player.State().level->upper.Center();
  // At zoom 1 the picture has one resting place, noted here before any gesture; both the pan and
  // the pinch have to end there.
  const Vec3 rest = Zoom().zoomTarget->Position();
  Drag(player, center, center + Vec2(200, 0));
  EXPECT_NEAR(glm::distance(Zoom().zoomTarget->Position(), rest), 0, 1e-4f);

  player.Pinch(center, 150, 40);
  EXPECT_LT(player.State().zoom, 1);
  player.EndPinch(center, 40).Wait(0.5);
  EXPECT_FLOAT_EQ(player.State().zoom, 1);
  EXPECT_NEAR(glm::distance(Zoom().zoomTarget->Position(), rest), 0, 1e-4f);
  EXPECT_EQ(player.Lives(), 3);
}

TEST(Zoom, APinchOnEitherCopyKeepsThePlaceBetweenTheFingers) {
  for (const bool onLower : {false, true}) {
    SCOPED_TRACE(onLower);
    Player player = Player::AtLevel(4);
    const Drive::LevelState level = *player.State().level;
    // Halfway between the middle of the picture and its corner, so that the copy need not be held back.
    const Rect copy = onLower ? level.lower : level.upper;
    const Vec2 between = Lerp(copy.Center(), copy.Min(), 0.5f);
    // The place of the upper copy that the fingers point at; on the lower copy, the same place a copy higher up.
    const Vec2 world = Vec2(Camera::Main()->ScreenToWorldPoint(Drive::FlipY(between))) + Vec2(0, onLower ? 11.5f : 0);
    // Keeps the place in the picture's own coordinates. If the pinch zooms around the fingers,
    // turning it back into world coordinates afterwards gives the same point.
    const Vec3 place = Zoom().zoomTarget->InverseTransformPoint(Vec3(world, 0));
    player.Pinch(between, 20, 50);
    // Without a real change of zoom the comparison below would hold by itself.
    ASSERT_GT(player.State().zoom, 1.2f);
    EXPECT_NEAR(glm::distance(Vec2(Zoom().zoomTarget->TransformPoint(place)), world), 0, 0.05f);
  }
}

TEST(Zoom, AHoldZoomsInAndOutAndAPanMovesBothCopiesWithTheFinger) {
  for (const bool mirrored : {false, true}) {
    Player player = mirrored ? InAMirroredStage() : Player::AtLevel(4);
    const Vec2 center = player.State().level->upper.Center();
    Hold(player, center);
    EXPECT_FLOAT_EQ(player.State().zoom, 2);

    const Drive::DifferenceState before = player.NextDifference();
    Drag(player, center, center + Vec2(100, 0));
    const Drive::DifferenceState after = player.NextDifference();
    // The picture may lag behind the finger: 70 to 90 points are accepted for a drag of 100. The
    // sign matters too, as a mirrored picture must not run the other way.
    EXPECT_NEAR(after.upper.x - before.upper.x, 80, 10) << mirrored;
    EXPECT_NEAR(after.lower.x, after.upper.x, 1);

    Hold(player, center);
    EXPECT_FLOAT_EQ(player.State().zoom, 1);
    EXPECT_EQ(player.Lives(), 3);
  }
}

}  // namespace
}  // namespace Glimmet

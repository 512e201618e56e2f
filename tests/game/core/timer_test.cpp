/*
 * Drives the game clock through the global Actions events and checks what it then reports: level
 * times, process spans, stopwatches, the stored session time and an overridden date. The fixture's
 * scene holds one Timer, which the tests reach through its static functions or Timer::Instance.
 * Time moves in two ways: app.Wait and app.Step run the application, while app.clock.Advance moves
 * the clock alone. The order of events and waits decides which total a second is counted in, so
 * moving a line changes the expected sums. The last test runs SessionMilestones in an application
 * of its own.
 */
#include "game/core/clock/timer.h"

#include <cmath>
#include <vector>

#include <gmock/gmock.h>

#include "engine/routine/tasks.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "game/core/actions.h"
#include "game/core/clock/session_milestones.h"
#include "game/core/data/user_data.h"
#include "support/test_app.h"

namespace Glimmet::Pexo {
namespace {

class GameClock : public testing::Test {
 protected:
  /// Holds the application as the pause controller does after start-up.
  void Hold(double seconds) {
    // Both start events come before the clock moves and both end events after it, so the whole
    // stretch lies inside the hold for listeners of either pair.
    Actions::OnAppHoldStart.Raise();
    Actions::OnAppHoldStartNoRestriction.Raise();
    app.clock.Advance(seconds);
    Actions::OnAppHoldEnd.Raise();
    Actions::OnAppHoldEndNoRestriction.Raise();
  }

  // Passing true also caps the reading: 1100 held seconds come back as 999 below, while a total
  // read with false keeps its 1115.
  static float Seconds(TimeName name) { return Timer::GetTime(name, true); }

  TestApp app{{.scenes = {{"Clock", [] { Node::Create("Timer").Add<Timer>(); }}}}};
};

TEST_F(GameClock, LevelTimesLeaveOutPausesAndHolds) {
  Actions::OnLevelStart.Raise();
  app.Wait(1);
  Actions::OnZoomStart.Raise();
  Hold(100);
  app.Wait(2);
  Actions::OnZoomEnd.Raise();
  Actions::OnLevelPause.Raise();
  Hold(1000);
  app.Wait(4);
  Actions::OnLevelResume.Raise();
  app.Wait(8);

  // Play time is 1 + 2 + 8 = 11. The zoomed 2 seconds belong to it as well, while the 4 paused
  // seconds and both holds do not.
  EXPECT_EQ(Seconds(TimeName::LevelPlayTime), 11);
  EXPECT_EQ(Seconds(TimeName::LevelZoomTime), 2);
  EXPECT_EQ(Seconds(TimeName::LevelInGamePauseTime), 4);
  EXPECT_EQ(Seconds(TimeName::LevelAppHoldOrAdTime), 999);
  // The total leaves nothing out: 1 + 100 + 2 + 1000 + 4 + 8 = 1115.
  EXPECT_EQ(Timer::GetTime(TimeName::LevelTotalTime, false), 1115);

  Actions::OnLevelStart.Raise();
  EXPECT_EQ(Seconds(TimeName::LevelPlayTime), 0);
}

TEST_F(GameClock, AnAdAfterTheLevelDoesNotRestartItsPlayTime) {
  Actions::OnLevelStart.Raise();
  app.Wait(1);
  Actions::OnLevelSuccess.Raise();
  // The end of this hold must not set the play time going again, since the level is already won.
  // Otherwise the 5 seconds that follow would make it 6.
  Hold(30);
  app.Wait(5);
  EXPECT_EQ(Seconds(TimeName::LevelPlayTime), 1);
}

TEST_F(GameClock, ProcessSpansLeaveOutHoldsAndIgnoreALoneResume) {
  Actions::OnProcessStarted.Raise("Download");
  EXPECT_EQ(Timer::GetMultipleTime("Idle"), Timer::kNotMeasured);
  // A resume without a hold before it must neither shift the running span nor create one for a
  // name that was never started, which is why "Idle" is read before and after.
  Actions::OnAppHoldEndNoRestriction.Raise();
  app.Wait(1.5);
  Hold(60);
  Actions::OnAppHoldEndNoRestriction.Raise();

  EXPECT_EQ(Timer::GetMultipleTime("Download"), 1.5f);
  EXPECT_EQ(Timer::GetMultipleTime("Idle"), Timer::kNotMeasured);
  Actions::OnProcessFinished.Raise("Download");
  EXPECT_FALSE(Timer::IsMultipleTimeActive("Download"));
}

TEST_F(GameClock, AStopwatchTimesOutOnceInScaledTime) {
  int calls = 0;
  // The later StartTimer with a limit takes over the timeout: this callback would add 100 but is
  // not called, although its stopwatch runs on and is read at the end.
  Timer::Instance->StartTimer(ApplicationTime::GameData, 0.1f, [&] { calls += 100; });
  Timer::Instance->StartTimer(ApplicationTime::AppStart, 1, [&] { ++calls; });
  Time::SetScale(0.5f);
  // At half speed 1.9 seconds count as 0.95, just short of the limit of 1. The next 2.1 bring the
  // sum to 2, past the limit, and the callback has still run only once.
  app.Wait(1.9);
  EXPECT_EQ(calls, 0);
  app.Wait(2.1);
  EXPECT_EQ(calls, 1);
  // A stopwatch that has timed out is no longer measured, whereas the other one has counted 4
  // seconds at half speed, which is 2.
  EXPECT_EQ(Timer::Instance->GetElapsedTime(ApplicationTime::AppStart), Timer::kNotMeasured);
  EXPECT_NEAR(Timer::Instance->GetElapsedTime(ApplicationTime::GameData), 2, 0.01);
}

TEST_F(GameClock, AStopwatchStartedWhileTheClockWaitsCountsEachFrameAndTimesOutInTheFrameThatReachesIt) {
  app.Wait(1);
  int calls = 0;
  Timer::Instance->StartTimer(ApplicationTime::GameData, 0.25f, [&] { ++calls; });
  // One started before the frame's walk, as a posted action is, counts that frame.
  Tasks::Post([] { Timer::Instance->StartTimer(ApplicationTime::AppStart); });
  // The limit of 0.25 seconds is reached in the fifteenth frame. Starting the second stopwatch
  // without a limit leaves the first one's limit in force.
  for (int frame = 1; frame <= 15; ++frame) {
    app.Step();
    EXPECT_EQ(calls, frame == 15 ? 1 : 0) << frame;
    EXPECT_NEAR(Timer::Instance->GetElapsedTime(ApplicationTime::AppStart), frame * TestApp::kFrameSeconds, 1e-5);
  }
  EXPECT_EQ(Timer::Instance->GetElapsedTime(ApplicationTime::GameData), Timer::kNotMeasured);
}

/// Starts a stopwatch in its first update.
struct EarlyStarter : Component {
  void Update() override {
    Timer::Instance->StartTimer(ApplicationTime::AppStart);
    // Without this the stopwatch would be started again in each update and would not get beyond
    // one frame.
    PauseUpdates();
  }
};

TEST(GameClockWalk, AStopwatchStartedEarlierInTheWalkCountsTheWholeFrame) {
  TestApp app{{.scenes = {{"Clock", [] {
                             // The order of the two nodes matters: Early is updated before Timer,
                             // so its stopwatch already runs when Timer counts the first frame,
                             // and two steps give two full frames.
                             Node::Create("Early").Add<EarlyStarter>();
                             Node::Create("Timer").Add<Timer>();
                           }}}}};
  app.Step(2);
  EXPECT_NEAR(Timer::Instance->GetElapsedTime(ApplicationTime::AppStart), 2 * TestApp::kFrameSeconds, 1e-5);
}

TEST_F(GameClock, TheSessionTimeIsStoredAtEachWholeSecondAndAtAPause) {
  int saves = 0;
  const Listener<> counter = [&] { ++saves; };
  Actions::OnSessionTimeSet.Add(counter);
  Actions::OnSessionStart.Raise();
  app.Wait(2.5);
  // One save at 1 second and one at 2; the remaining half second is stored by the pause below, as
  // the third save.
  EXPECT_EQ(saves, 2);
  EXPECT_NEAR(UserData::TotalSessionTime(), 2, TestApp::kFrameSeconds);
  // The frame that announces the return counts a third of a second, which reaches no whole second.
  app.StayAway(60);
  EXPECT_EQ(saves, 3);
  EXPECT_NEAR(UserData::TotalSessionTime(), 2.5, TestApp::kFrameSeconds);
  // A value that replaces it, as a restored copy of the progress does, is counted on from.
  UserData::TotalSessionTime.Set(100);
  app.Wait(1);
  EXPECT_NEAR(UserData::TotalSessionTime(), 101, TestApp::kFrameSeconds);
  // The listener refers to a local variable, so it has to go before the test returns. Remove is
  // given the same object that was added.
  Actions::OnSessionTimeSet.Remove(counter);
}

TEST_F(GameClock, AfterAPauseTheSessionTimeIsStoredAtTheWholeSecondsOfTheTotalThatThePauseRead) {
  Actions::OnSessionStart.Raise();
  app.Wait(1.2);
  // A restored copy of the progress replaces the total between two writes; the pause's write reads it back.
  UserData::TotalSessionTime.Set(50.5);
  app.Wait(0.1);
  app.StayAway(60);
  std::vector<float> stored;
  const Listener<> record = [&] { stored.push_back(UserData::TotalSessionTime()); };
  // Added only after the absence, because the pause's own write need not fall on a whole second.
  Actions::OnSessionTimeSet.Add(record);
  app.Wait(1.5);
  Actions::OnSessionTimeSet.Remove(record);
  // Without a stored value the loop below would pass without checking anything.
  ASSERT_FALSE(stored.empty());
  for (const float total : stored) EXPECT_NEAR(total, std::round(total), TestApp::kFrameSeconds) << total;
}

TEST_F(GameClock, AnOverrideRunsOnAcrossRestarts) {
  // The day before a leap day: the added day leads to 29 February, and the minute spent in the
  // restart makes it 12:01.
  const DateTime chosen(2020, 2, 28, 12);
  Timer::OverrideTime(chosen);
  Timer::OverrideTimeWithDay(true);
  app.Restart(60);
  EXPECT_EQ(Timer::GetCurrentTime(), chosen.AddDays(1).AddMinutes(1));
  Timer::CancelOverrideTime();
  EXPECT_EQ(Timer::GetCurrentTime(), DateTime::Now());
}

TEST_F(GameClock, ALoggedStretchMayCrossMidnight) {
  // After 2.5 seconds the clock reads 00:00:01.5 on the next day, so a difference taken from the
  // time of day alone would be negative.
  Timer::OverrideTime(DateTime(2026, 3, 7, 23, 59, 59));
  Timer::LogTimeSpent(LogTimeState::Start, "Load");
  app.clock.Advance(2.5);
  // A flag reports the stretch and lets it run on, while an end also forgets it, so that a second
  // end finds nothing started.
  EXPECT_EQ(Timer::LogTimeSpent(LogTimeState::Flag, "Load"), "LogTimeSpent ( Load ) Flagged 2.50 sec");
  EXPECT_EQ(Timer::LogTimeSpent(LogTimeState::End, "Load"), "LogTimeSpent(Load) Ended 2.50 sec");
  EXPECT_EQ(Timer::LogTimeSpent(LogTimeState::End, "Load"), "LogTimeSpent ( Load ) not started");
}

TEST(SessionMilestones, CatchUpOneAFrameAndWaitForTheNextOne) {
  TestApp app{{.scenes = {{"Milestones", [] { Node::Create("Milestones").Add<SessionMilestones>(); }}}}};
  UserData::TotalSessionTime.Set(100);
  std::vector<int> sent;
  // A total of 100 has already reached nine milestones, yet the index rises by one a frame, and
  // the tenth frame finds nothing more due.
  for (int frame = 0; frame < 10; ++frame) {
    app.Step();
    sent.push_back(UserData::LoggedTimeSpentIndex());
  }
  EXPECT_THAT(sent, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 9));
  UserData::TotalSessionTime.Set(120);
  app.Step(2);
  EXPECT_EQ(UserData::LoggedTimeSpentIndex(), 10);

  // Index 18 is the end of the list: even a huge total must not move it further.
  UserData::LoggedTimeSpentIndex.Set(18);
  UserData::TotalSessionTime.Set(100000);
  app.Step();
  EXPECT_EQ(UserData::LoggedTimeSpentIndex(), 18);
}

}  // namespace
}  // namespace Glimmet::Pexo

/*
 * Drives coroutines and background tasks frame by frame and checks when they go on. A routine adds
 * a letter to a shared trace once its wait is over, so the text shows both what ran and in which
 * order. Work is started first, then the app is stepped, then the result is compared. The task
 * tests have no fixture and make their own app before anything else.
 */
#include "engine/routine/routine.h"

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/engine_log.h"
#include "engine/routine/tasks.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "support/test_app.h"

namespace Glimmet {
namespace {

struct Runner : Component {};

class Routines : public testing::Test {
 protected:
  Routine NoteAfter(Wait wait, char mark) {
    co_await wait;
    trace += mark;
  }
  template <class Awaitable>
  Routine Await(Awaitable awaited, char mark) {
    co_await awaited;
    trace += mark;
  }

  /// Asks for work after the frame in the middle of the next one, and notes whether any of it ran before that ended.
  Routine AskForWorkAfterTheFrame(std::atomic<int>& runs) {
    co_await NextFrame();
    Tasks::RunAfterFrame([&runs] { ++runs; });
    Tasks::RunAfterFrame([&runs] { ++runs; });
    // Had the work been handed over already, it would be finished after this wait, and the digit
    // below would not be 0.
    Tasks::WaitForWorkers();
    trace += static_cast<char>('0' + runs);
  }

  TestApp app;
  Runner& runner = Node::Create("Runner").Add<Runner>();
  std::string trace;
};

TEST_F(Routines, TestAConditionFirstAtTheNextStep) {
  runner.StartRoutine(NoteAfter(WaitUntil([] { return true; }), 'u'));
  // Started second but noted last: the end of the frame comes after the conditions and the
  // routines that wait for the next frame.
  runner.StartRoutine(NoteAfter(EndOfFrame(), 'e'));
  runner.StartRoutine(NoteAfter(NextFrame(), 'n'));
  EXPECT_EQ(trace, "");
  app.Step();
  EXPECT_EQ(trace, "une");
}

TEST_F(Routines, KeepScaledAndRealSecondsApart) {
  Time::SetScale(0.5f);
  runner.StartRoutine(NoteAfter(WaitSeconds(0.1f), 's'));
  runner.StartRoutine(NoteAfter(WaitRealSeconds(0.1f), 'r'));
  // At half scale 0.1 seconds take 0.2 real ones, twelve steps of a sixtieth, while the real wait
  // needs only six.
  app.Step(11);
  EXPECT_EQ(trace, "r");
  app.Step();
  EXPECT_EQ(trace, "rs");
}

TEST_F(Routines, StopTheirPartsButNotWhatTheyStarted) {
  runner.StartRoutine(Await(NoteAfter(NextFrame(), 'x'), 'X')).Stop();
  const RoutineHandle started = runner.StartRoutine(NoteAfter(NextFrame(), 'a'));
  // Here only a handle is awaited, so stopping the waiting routine leaves the other one to note
  // its a.
  runner.StartRoutine(Await(started, 'X')).Stop();
  app.Step(2);
  started.Stop();
  runner.StartRoutine(Await(started, 'b'));
  app.Step();
  EXPECT_EQ(trace, "ab");
}

TEST_F(Routines, EndWithTheirOwnerOrItsActivation) {
  runner.StartRoutine(NoteAfter(NextFrame(), 'x'));
  runner.GetNode().SetActive(false);
  EXPECT_FALSE(runner.StartRoutine(NoteAfter(NextFrame(), 'y')).IsRunning());
  runner.GetNode().SetActive(true);
  const auto destroyOwner = [this] {
    // The owner goes while its own routine's condition is tested, so the true that follows must
    // not lead to a z.
    runner.GetNode().DestroyNow();
    return true;
  };
  runner.StartRoutine(NoteAfter(WaitUntil(destroyOwner), 'z'));
  app.Step(2);
  EXPECT_EQ(trace, "");
}

TEST_F(Routines, AWaitBegunWhileTheOthersWaitForTimeIsLookedAtInTheNextFrame) {
  runner.StartRoutine(NoteAfter(WaitSeconds(10), 'x'));
  runner.StartRoutine(NoteAfter(WaitRealSeconds(10), 'x'));
  app.Step(3);
  bool isReady = false;
  runner.StartRoutine(NoteAfter(WaitSeconds(0.05f), 's'));
  runner.StartRoutine(NoteAfter(WaitUntil([&] { return isReady; }), 'u'));
  runner.StartRoutine(NoteAfter(EndOfFrame(), 'e'));
  app.Step();
  EXPECT_EQ(trace, "e");
  isReady = true;
  app.Step();
  EXPECT_EQ(trace, "eu");
  app.Step();
  EXPECT_EQ(trace, "eus");
}

/// Leaves its mark when its frame is freed.
struct Mark {
  std::string& trace;
  char mark;
  ~Mark() { trace += mark; }
};

Routine HoldWhileWaiting(std::string& trace, char mark) {
  // Lives in the coroutine's frame; as the ten seconds never pass here, its destructor runs only
  // when the ended routine is freed.
  const Mark held{trace, mark};
  co_await WaitSeconds(10);
}

TEST_F(Routines, OneStoppedWhileAllWaitForTimeIsFreedInThatFrame) {
  const std::vector<std::pair<char, std::function<void(Runner&, const RoutineHandle&)>>> endings = {
      {'s', [](Runner&, const RoutineHandle& handle) { handle.Stop(); }},
      {'a', [](Runner& owner, const RoutineHandle&) { owner.StopAllRoutines(); }},
      {'i', [](Runner& owner, const RoutineHandle&) { owner.GetNode().SetActive(false); }},
      {'d', [](Runner& owner, const RoutineHandle&) { owner.GetNode().DestroyNow(); }}};
  runner.StartRoutine(NoteAfter(WaitSeconds(10), 'x'));
  for (const auto& [mark, end] : endings) {
    Runner& owner = Node::Create("Owner").Add<Runner>();
    const RoutineHandle held = owner.StartRoutine(HoldWhileWaiting(trace, mark));
    app.Step(2);
    end(owner, held);
    // Ending a routine does not free it at once; that is left to the next step.
    EXPECT_EQ(trace.find(mark), std::string::npos) << mark;
    app.Step();
    EXPECT_TRUE(trace.ends_with(mark)) << mark;
  }
}

TEST_F(Routines, StartWorkAskedForAfterTheFrameOnlyOnceItHasEnded) {
  std::atomic<int> runs = 0;
  runner.StartRoutine(AskForWorkAfterTheFrame(runs));
  app.Step(2);
  Tasks::WaitForWorkers();
  EXPECT_EQ(trace, "0");
  EXPECT_EQ(runs, 2);
}

Routine Fail() {
  co_await NextFrame();
  throw std::runtime_error("broken");
}

TEST_F(Routines, AnExceptionEndsOnlyItsOwnRoutine) {
  runner.StartRoutine(Await(Fail(), 'x'));
  runner.StartRoutine(NoteAfter(NextFrame(), 'a'));
  app.Step(2);
  // The failure passes through the awaiting routine, which skips its x, yet it is reported once.
  EXPECT_EQ(trace, "a");
  EXPECT_EQ(app.TakeExceptions().size(), 1u);
}

// Handles no failure itself, so a fault or cancellation of the input becomes that of the returned
// task.
Task<int> Doubled(Task<int> input) {
  co_await input;
  co_return input.Result() * 2;
}

TEST(Tasks, EndOnTheMainThreadAsSuccessFaultOrCancellation) {
  TestApp app;
  const Task<int> good = Doubled(Tasks::Run([] { return 21; }));
  const Task<int> bad = Doubled(Tasks::Run([]() -> int { throw std::runtime_error("broken"); }));
  const Task<int> dropped = Tasks::Run([] { return 1; });
  const Task<int> cancelled = Doubled(dropped);
  // The worker may be done already, but a task ends on the main thread, which has not stepped yet.
  dropped.Cancel();
  // Starts as the id of no thread, so the comparison fails if the continuation never runs.
  std::thread::id continuedOn;
  good.Then([&](const Task<int>&) { continuedOn = std::this_thread::get_id(); });
  app.Step();
  EXPECT_EQ(good.Result(), 42);
  EXPECT_EQ(continuedOn, std::this_thread::get_id());
  EXPECT_EQ(bad.Error(), "broken");
  EXPECT_TRUE(cancelled.IsCancelled());
}

TEST(Tasks, WhatOtherThreadsSendWhileFramesRunReachesTheMainThreadWhole) {
  TestApp app;
  constexpr int kEach = 300;
  int posted = 0;
  int finished = 0;
  // Shared with the handler, which is not removed here and so may outlive the test's locals.
  const auto logged = std::make_shared<int>(0);
  EngineLog::OnMessage.Add([logged](const LogMessage& message) { *logged += message.text == "from aside" ? 1 : 0; });
  for (int i = 0; i < kEach; ++i)
    Tasks::Run([] { return 1; }).Then([&](const Task<int>& ended) { finished += ended.Result(); });
  std::atomic<bool> isSending = true;
  std::thread aside([&] {
    for (int i = 0; i < kEach; ++i) {
      Tasks::Post([&] { ++posted; });
      EngineLog::Info("from aside");
    }
    isSending = false;
  });
  while (isSending) app.Step();
  aside.join();
  // What was sent after the last step of the loop is still waiting; once the workers are done, one
  // more step delivers it.
  Tasks::WaitForWorkers();
  app.Step();
  EXPECT_EQ(posted, kEach);
  EXPECT_EQ(finished, kEach);
  EXPECT_EQ(*logged, kEach);
}

TEST(Tasks, AFatalErrorEndsTheProgramThoughNobodyAsksForTheResult) {
  TestApp app;
  Tasks::Run([] { throw FatalError("An asset is missing"); });
  EXPECT_THROW(app.Step(2), FatalError);
}

TEST(Tasks, FirstOfLeavesTheSlowerOneRunning) {
  TestApp app;
  const Task<> slow = Tasks::Delay(2);
  // The result is the place of the one that ended first, counted from 0: here the second.
  const Task<int> first = Tasks::FirstOf(slow, Tasks::Delay(1));
  app.Wait(1);
  EXPECT_EQ(first.Result(), 1);
  EXPECT_FALSE(slow.IsDone());
}

}  // namespace
}  // namespace Glimmet

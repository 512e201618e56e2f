/*
 * Drives the framework's logging, events, periodic updates, delayed calls and main-thread queue
 * frame by frame, and checks what was called, when and in which order. A TestApp is set up before
 * the static services are used, and Step, Wait or a hand-run frame then moves them on. Callbacks
 * write into locals, often one letter per call, so a single comparison covers both count and
 * order.
 */
#include <thread>

#include <gmock/gmock.h>

#include "backend/web_server.h"
#include "engine/net/network.h"
#include "engine/scene/time.h"
#include "framework/core/core_app.h"
#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/log/log.h"
#include "framework/core/scheduling/base_mono_manager.h"
#include "framework/core/scheduling/coroutine_manager.h"
#include "framework/core/scheduling/main_thread_dispatcher.h"
#include "framework/core/scheduling/periodic_updater.h"
#include "framework/core/tracking/app_pause_tracker.h"

namespace Glimmet::Vorn::Ostrel::Core {
namespace {

using Internal::CoroutineManager;
using testing::ElementsAre;
using testing::IsEmpty;
using Tools::Misc::Internal::MainThreadDispatcher;

void Explode() {
  throw std::runtime_error("boom");
}

TEST(FrameworkLog, FollowsItsLevel) {
  TestApp app(CoreApp());
  Log::Error("T", "hidden");
  Log::Any("T", "always");
  EXPECT_TRUE(app.Logged("OSTREL/T: always\n14:05:09.000"));
  Log::SetLogRate(LogLevel::Warning);
  Log::InfoSilent("T", "hidden");
  Log::Warning("T", "shown");
  EXPECT_TRUE(app.Logged("shown"));
  EXPECT_FALSE(app.Logged("hidden"));

  // The call comes before the wait, yet the stamp looked for lies 0.2 s after the 09.000 of the
  // first entry, so the entry is made during the wait. A time scale of 0 must not hold that up.
  Time::SetScale(0);
  Log::CriticalError("T", "again");
  app.Wait(0.25);
  EXPECT_TRUE(app.Logged("again\n14:05:09.2"));
}

TEST(SafeInvoke, LogsABrokenListenerAndCallsTheRest) {
  TestApp app(CoreApp(), kDebug);
  int calls = 0;
  Event<> event;
  event.Add(Bind<&Explode>());
  event.Add([&] { ++calls; });
  SafeInvoke(event);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(app.Logged("OSTREL/DATA: Explode method is broken: std.runtime_error: boom"));
  // Of the two listeners, the one that threw is gone from the event that CleanInvoke returns.
  EXPECT_EQ(CleanInvoke(event).Listeners().size(), 1u);
}

TEST(HostObject, DropsTheResumeOfTheLaunch) {
  std::vector<bool> heard;
  // The listener is added in the launch setup, so a resume raised by the launch itself would put
  // an extra false at the front of the list.
  TestApp app(CoreApp([&] { BaseMonoManager::AddPauseListener([&](bool paused) { heard.push_back(paused); }); }));
  Scenes::Load(1);
  app.StayAway(1);
  EXPECT_THAT(heard, ElementsAre(true, false));
}

TEST(HostObject, CallsAnUpdateListenerInEveryFrameWhileItsServicesWait) {
  TestApp app(CoreApp());
  app.Wait(2);
  int calls = 0;
  const Listener<> listener = [&] { ++calls; };
  BaseMonoManager::AddUpdateListener(listener);
  app.Step(5);
  EXPECT_EQ(calls, 5);
  BaseMonoManager::RemoveUpdateListener(listener);
  app.Step(3);
  EXPECT_EQ(calls, 5);
}

TEST(PeriodicUpdater, StandsStillDuringAPauseUnlessAllowed) {
  TestApp app(CoreApp());
  float strict = 0;
  float lenient = 0;
  PeriodicUpdater::AddPeriodicUpdateListener([&](float seconds) { strict += seconds; }, 1);
  PeriodicUpdater::AddPeriodicUpdateListener([&](float seconds) { lenient += seconds; }, 0, true,
                                             PauseReason::Purchase);
  // The strict entry gathers 0.6 s before the pauses and 0.5 s after, so it passes its interval
  // once and hears about 1. The lenient one also runs during the purchase: 0.6 + 2 + 0.5 = 3.1,
  // without the interstitial's 2 s.
  app.Wait(0.6);
  for (const PauseReason reason : {PauseReason::Purchase, PauseReason::Interstitial}) {
    AppPauseTracker::NotifyPause(reason);
    app.Wait(2);
    AppPauseTracker::NotifyResume(reason);
  }
  EXPECT_EQ(strict, 0);
  app.Wait(0.5);
  EXPECT_NEAR(strict, 1, 0.02);
  EXPECT_NEAR(lenient, 3.1, 0.01);
}

TEST(PeriodicUpdater, CallsOnceTheIntervalIsReachedAndAddingAgainRestartsTheTime) {
  TestApp app;
  std::vector<float> calls;
  const Listener<float> action = [&](float seconds) { calls.push_back(seconds); };
  // Steps of 0.25 have an exact binary form, so two of them make exactly 0.5 and show that
  // reaching the interval is enough.
  const auto frame = [&] {
    app.clock.Advance(0.25);
    app.GetRuntime().RunFrame();
  };
  PeriodicUpdater::AddPeriodicUpdateListener(action, 0.5);
  frame();
  frame();
  EXPECT_THAT(calls, ElementsAre(0.5));
  frame();
  // A quarter second has gathered by now. Adding the action again sets it back to 0, so the next
  // frame brings 0.25, not 0.5, and the call comes one frame later.
  PeriodicUpdater::AddPeriodicUpdateListener(action, 0.5);
  frame();
  EXPECT_EQ(calls.size(), 1u);
  frame();
  EXPECT_THAT(calls, ElementsAre(0.5, 0.5));
}

TEST(PeriodicUpdater, AnEntryThatWaitsForItsTimeStopsForAPauseThatComesMeanwhile) {
  TestApp app;
  std::vector<float> calls;
  PeriodicUpdater::AddPeriodicUpdateListener([&](float seconds) { calls.push_back(seconds); }, 1);
  app.Wait(0.5);
  AppPauseTracker::NotifyPause(PauseReason::Interstitial);
  app.Wait(2);
  AppPauseTracker::NotifyResume(PauseReason::Interstitial);
  // 0.5 + 0.45 = 0.95 falls short of the interval; time gathered before the pause is kept, the
  // pause itself is left out.
  app.Wait(0.45);
  EXPECT_THAT(calls, IsEmpty());
  app.Wait(0.05);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_NEAR(calls[0], 1, 1e-5);
}

TEST(PeriodicUpdater, ActionsMayChangeTheTableDuringAPass) {
  TestApp app;
  std::string calls;
  const Listener<float> added = [&](float) { calls += 'c'; };
  const Listener<float> second = [&](float) { calls += 'b'; };
  const Listener<float> first = [&](float) {
    calls += 'a';
    PeriodicUpdater::RemovePeriodicUpdateListener(first);
    PeriodicUpdater::RemovePeriodicUpdateListener(second);
    PeriodicUpdater::AddPeriodicUpdateListener(added, 0);
  };
  // The first action is added twice but runs once. Pass one gives a and b, as a removal does not
  // reach into the pass under way; the added action waits for pass two, which gives c. After the
  // swap, pass three gives b.
  for (const auto& action : {first, second, first}) PeriodicUpdater::AddPeriodicUpdateListener(action, 0);
  app.Step(2);
  PeriodicUpdater::RemovePeriodicUpdateListener(added);
  PeriodicUpdater::AddPeriodicUpdateListener(second, 0);
  app.Step();
  EXPECT_EQ(calls, "abcb");
}

TEST(CoroutineManager, DelayedCallsIgnoreScenesAndTheTimeScale) {
  TestApp app(CoreApp([] { Network::SetReachable(false); }));
  Time::SetScale(0);
  std::string calls;
  CoroutineManager::InvokeAfterConnection([&] { calls += 'n'; });
  CoroutineManager::InvokeAfterSecondsRealtime([&](char letter) { calls += letter; }, 's', 1);
  CoroutineManager::InvokeAfterFrames([&] { calls += '1'; }, 1);
  CoroutineManager::InvokeAfterFrames([&] { calls += '0'; }, 0);
  CoroutineManager::Stop(CoroutineManager::InvokeAfterFrames([&] { calls += 'x'; }, 1));
  Scenes::Load(1);
  app.Wait(2);
  EXPECT_EQ(calls, "01s");
  Network::SetReachable(true);
  app.Wait(5);
  EXPECT_EQ(calls, "01sn");
}

TEST(CoroutineManager, AFailedWebRequestGivesTheEmptyText) {
  Backend::WebServer server;
  server.Serve("/good", [](const auto&) { return Backend::Response{.body = "hello"}; });
  server.Serve("/bad", [](const auto&) { return Backend::Response{.status = 500, .body = "sorry"}; });
  TestApp app;
  std::vector<std::string> answers;
  for (const char* path : {"/good", "/bad"}) {
    CoroutineManager::SendWebRequest(server.Url(path), [&](const std::string& body) { answers.push_back(body); }, 5);
  }
  // The server answers in its own time and in either order, hence the stepping until both are in
  // and the comparison without order.
  ASSERT_TRUE(app.StepUntil([&] { return answers.size() == 2; }));
  EXPECT_THAT(answers, testing::UnorderedElementsAre("hello", ""));
}

TEST(MainThreadDispatcher, RunsEverythingInOneDrainOnTheMainThread) {
  TestApp app(CoreApp(), kDebug);
  std::vector<std::thread::id> threads;
  const auto note = [&] { threads.push_back(std::this_thread::get_id()); };
  // Joined before the step, so the whole queue is filled by then. Explode goes first to show that
  // a throwing action does not end the drain, and the inner Enqueue, made while the queue is being
  // emptied, still runs in the same step.
  std::thread([&] {
    Log::Info("T", "from another thread");
    MainThreadDispatcher::Enqueue(Bind<&Explode>());
    MainThreadDispatcher::Enqueue([&] { MainThreadDispatcher::Enqueue(note); });
  }).join();
  app.Step();
  EXPECT_THAT(threads, ElementsAre(std::this_thread::get_id()));
}

TEST(MainThreadDispatcher, AnActionFromAnotherThreadWakesTheHostForTheNextFrame) {
  TestApp app(CoreApp());
  app.Wait(2);
  int calls = 0;
  std::thread([&] { MainThreadDispatcher::Enqueue([&] { ++calls; }); }).join();
  app.Step();
  EXPECT_EQ(calls, 1);
}

TEST(MainThreadDispatcher, TasksEndAsTheirWorkDoes) {
  TestApp app(CoreApp());
  const TaskSource<> source;
  const Task<bool> good = MainThreadDispatcher::EnqueueAsync([] {});
  const Task<bool> bad = MainThreadDispatcher::EnqueueAsync(Explode);
  // A task that is handed in is followed to its end: the result stays open after the step and
  // turns cancelled together with the source, with no further frame.
  const Task<bool> cancelled = MainThreadDispatcher::EnqueueAsync(source.GetTask());
  app.Step();
  EXPECT_TRUE(good.Result());
  EXPECT_EQ(bad.Error(), "boom");
  EXPECT_FALSE(cancelled.IsDone());
  source.GetTask().Cancel();
  EXPECT_TRUE(cancelled.IsCancelled());
}

}  // namespace

}  // namespace Glimmet::Vorn::Ostrel::Core

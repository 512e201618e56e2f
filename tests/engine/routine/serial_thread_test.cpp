/*
 * Posts jobs to a thread of their own and checks that they run one after another, on time and
 * despite a failure. Waiting for the workers covers this thread too, so what the jobs wrote can be
 * read afterwards.
 */
#include "engine/routine/serial_thread.h"

#include <atomic>
#include <vector>

#include <gmock/gmock.h>

#include "engine/routine/tasks.h"
#include "support/test_app.h"

namespace Glimmet {
namespace {

using testing::ElementsAre;

TEST(SerialThread, RunsJobsInTheirOrderOffTheMainThread) {
  TestApp app;
  SerialThread thread("probe");
  std::vector<int> order;
  std::atomic<bool> onMain = false;
  const std::thread::id main = std::this_thread::get_id();
  for (int i = 0; i < 50; ++i) {
    thread.Post([&, i] {
      onMain = onMain || std::this_thread::get_id() == main;
      // Needs no lock: one thread runs the jobs, and the test reads the vector after the wait
      // below.
      order.push_back(i);
    });
  }
  Tasks::WaitForWorkers();
  ASSERT_EQ(order.size(), 50);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(order[i], i);
  EXPECT_FALSE(onMain);
}

TEST(SerialThread, IsWaitedForWithTheWorkersWhateverHandsWorkToWhom) {
  TestApp app;
  SerialThread thread("probe");
  std::atomic<int> steps = 0;
  thread.Post([&] {
    ++steps;
    thread.Post([&] { ++steps; });
  });
  (void)Tasks::Run([&] {
    thread.Post([&] { ++steps; });
    return 0;
  });
  // A job posts a job and a worker does too, so the wait has to go on until both sides are empty:
  // 1 + 1 + 1 steps.
  Tasks::WaitForWorkers();
  EXPECT_EQ(steps, 3);
}

TEST(SerialThread, PostsLaterJobsByTheApplicationsRealTime) {
  TestApp app;
  SerialThread thread("probe");
  std::atomic<bool> ran = false;
  thread.PostAfter(1, [&] { ran = true; });
  app.Wait(0.9);
  EXPECT_FALSE(ran);
  // Brings the time to about 1.1 seconds, past the one asked for.
  app.Wait(0.2);
  Tasks::WaitForWorkers();
  EXPECT_TRUE(ran);
}

TEST(SerialThread, LogsAFailingJobAndGoesOn) {
  TestApp app;
  SerialThread thread("probe");
  std::atomic<bool> ran = false;
  thread.Post([] { throw std::runtime_error("broken"); });
  thread.Post([&] { ran = true; });
  Tasks::WaitForWorkers();
  app.Step();
  EXPECT_TRUE(ran);
  EXPECT_TRUE(app.Logged("probe thread: a job failed: broken"));
}

}  // namespace
}  // namespace Glimmet

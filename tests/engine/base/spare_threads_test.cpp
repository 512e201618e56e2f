/*
 * Checks that threads made ahead and made on demand each run the work given to them.
 */
#include "engine/base/system/spare_threads.h"

#include <vector>

#include <gtest/gtest.h>

namespace Glimmet {
namespace {

TEST(SpareThreads, EachThreadHandedOutRunsItsOwnWorkAndIsJoinedAfterIt) {
  SpareThreads::MakeAhead(2);
  // Two made ahead, then one made at once.
  constexpr int kStarted = 3;
  std::vector<std::thread::id> ranOn(kStarted);
  std::vector<std::thread> threads;
  for (int i = 0; i < kStarted; ++i) {
    threads.push_back(SpareThreads::Start([&ranOn, i] { ranOn[i] = std::this_thread::get_id(); }));
  }
  for (int i = 0; i < kStarted; ++i) {
    // Read before the join, after which a thread has no id. Joining also makes its slot in ranOn
    // ready to read.
    const std::thread::id id = threads[i].get_id();
    threads[i].join();
    EXPECT_EQ(ranOn[i], id);
  }
}

}  // namespace
}  // namespace Glimmet

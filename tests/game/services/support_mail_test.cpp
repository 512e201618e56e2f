/*
 * Checks the quality score computed from connection, clock and download counters, and the escaping
 * of text for URLs.
 */
#include <gmock/gmock.h>

#include "game/services/support/support_mail_controller.h"

namespace Glimmet::Pexo {
namespace {

/// Ten counters with `started` downloads, of which `succeeded` succeeded and `repeated` were repeated after a failure.
std::vector<int> Counters(int started, int succeeded, int repeated) {
  // Ten slots are the full set; the case with a list of three counts as unreadable.
  std::vector<int> counters(10, 0);
  counters[3] = succeeded;
  counters[7] = repeated;
  counters[8] = started;
  return counters;
}

TEST(SupportMailQuality, ScoresTheConnectionTheClockAndTheDownloads) {
  struct Case {
    const char* what;
    MailQualityInputs inputs;
    float score;
  };
  // The healthy case adds 30 for a check of 0.4 s, 0.4 * (90 - 3) for nine of ten downloads with
  // one repeat, and 15 for each of the two last flags, 94.8 in all. Offline, a manual clock or no
  // downloads give a fixed value of 0 or below instead of a sum.
  const Case cases[] = {
      {"offline",
       {.connected = false, .automaticTime = true, .elapsed = 0.4f, .downloadCounters = Counters(10, 9, 1)},
       0},
      {"healthy", {true, true, 0.4f, Counters(10, 9, 1), true, true}, 30 + 0.4f * (90 - 3) + 15 + 15},
      {"slow check, no storage", {true, true, 2.5f, Counters(10, 10, 0), false, false}, 10 + 0.4f * 100},
      {"manual clock", {true, false, 1.5f, Counters(10, 9, 1), true, true}, -2},
      {"manual clock, timed out", {true, false, 3.2f, Counters(10, 9, 1), true, true}, 0},
      {"nothing downloaded", {true, true, 0.4f, Counters(0, 0, 0), true, true}, -1},
      {"counters unreadable", {true, true, 1.2f, {1, 2, 3}, true, true}, 20},
  };
  for (const Case& test : cases) {
    EXPECT_NEAR(SupportMailController::CalculateQualityScore(test.inputs), test.score, 1e-4) << test.what;
  }
}

TEST(SupportMailQuality, EscapesSpacesAsSpaces) {
  // A space becomes %20 and a real plus %2B, so the two cannot be confused.
  EXPECT_EQ(SupportMailController::MyEscapeURL("a b+c&d\n"), "a%20b%2Bc%26d%0A");
}

}  // namespace
}  // namespace Glimmet::Pexo

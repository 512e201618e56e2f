/*
 * Queues touches, keys, text and wheel turns in InputQueue, steps the app frame by frame and
 * checks what Input then reports. Reports are made between frames and show once a step has run, so
 * a check reads the state of the latest frame. A touch shows one phase a frame, so events queued
 * together come out over several frames.
 */
#include "engine/input/input.h"

#include <functional>

#include <gmock/gmock.h>

#include "engine/input/input_queue.h"
#include "support/test_app.h"

namespace Glimmet {
namespace {

using testing::ElementsAre;

class InputTest : public testing::Test {
 protected:
  /// Each frame's touches, as a finger id and a letter for the phase.
  std::vector<std::string> Frames(int count) {
    std::vector<std::string> frames(count);
    for (std::string& frame : frames) {
      // The step comes first, so the first string shows the frame that takes in what was queued
      // before the call.
      app.Step();
      for (const Touch& touch : Input::Touches())
        frame += fmt::format("{}{}", touch.fingerId, "BMSEC"[int(touch.phase)]);
    }
    return frames;
  }

  TestApp app;
};

TEST_F(InputTest, TwoTapsWithinOneFrameEachGetABeginningAndAnEndOfTheirOwn) {
  for (int tap = 0; tap < 2; ++tap) {
    InputQueue::TouchDown(9, {10, 10});
    InputQueue::TouchUp(9, {10, 10});
  }
  EXPECT_THAT(Frames(5), ElementsAre("0B", "0E", "0B", "0E", ""));
}

TEST_F(InputTest, AFlickWithinOneFrameDoesNotPassForATap) {
  InputQueue::TouchDown(1, {10, 10});
  InputQueue::TouchMove(1, {200, 10});
  InputQueue::TouchUp(1, {200, 10});
  // Stopping after two frames leaves the moved touch current for the next check, where 200 - 10
  // gives a delta of 190.
  EXPECT_THAT(Frames(2), ElementsAre("0B", "0M"));
  EXPECT_EQ(Input::Touches()[0].deltaPosition, Vec2(190, 0));
  EXPECT_THAT(Frames(2), ElementsAre("0E", ""));
}

TEST_F(InputTest, FingersKeepTheirOrderReuseFreeIdsAndAreCancelledByAPause) {
  InputQueue::TouchDown(5, {1, 1});
  InputQueue::TouchDown(6, {2, 2});
  EXPECT_THAT(Frames(1), ElementsAre("0B1B"));
  InputQueue::TouchUp(5, {1, 1});
  EXPECT_THAT(Frames(2), ElementsAre("0E1S", "1S"));
  InputQueue::TouchDown(7, {3, 3});
  // Finger 7 takes the free id 0 but is listed after finger 6, which came earlier.
  EXPECT_THAT(Frames(1), ElementsAre("1S0B"));
  app.GetRuntime().SetPaused(true);
  app.GetRuntime().SetPaused(false);
  InputQueue::TouchMove(6, {9, 9});
  // The pause cancels both touches, and the later move of finger 6 does not start a new one.
  EXPECT_THAT(Frames(2), ElementsAre("1C0C", ""));
}

TEST_F(InputTest, TheWheelPinchesAroundThePointerInProportionAndLetsGo) {
  const auto pinch = [&](float notches) {
    InputQueue::TurnWheel(notches, {200, 700});
    float spread = 0;
    for (int frame = 0; frame < 120; ++frame) {
      app.Step();
      if (Input::TouchCount() == 0) continue;
      const auto touches = Input::Touches();
      EXPECT_EQ(touches.size(), 2u);
      // Fingers placed evenly about x = 200 have positions that add up to 400.
      EXPECT_NEAR(touches[0].position.x + touches[1].position.x, 400, 0.01);
      spread += touches[1].deltaPosition.x - touches[0].deltaPosition.x;
    }
    EXPECT_EQ(Input::TouchCount(), 0);
    return spread;
  };
  const float one = pinch(1);
  EXPECT_GT(one, 30);
  // Eight notches back must undo eight times the spread of one, give or take half a notch.
  EXPECT_NEAR(pinch(-8), -8 * one, one / 2);
}

TEST_F(InputTest, WhatIsReportedAfterFramesWithoutInputShowsInTheNextFrameAndThenGoes) {
  const std::vector<std::pair<std::string, std::function<void()>>> reports = {
      {"key", [] { InputQueue::PressKey(Key::Escape); }},
      {"text", [] { InputQueue::Type("a"); }},
      {"a turn of the wheel too small to pinch", [] { InputQueue::TurnWheel(0.01f, {5, 5}); }},
      {"tap",
       [] {
         InputQueue::TouchDown(3, {4, 4});
         InputQueue::TouchUp(3, {4, 4});
       }},
  };
  for (const auto& [name, report] : reports) {
    SCOPED_TRACE(name);
    EXPECT_THAT(Frames(3), ElementsAre("", "", ""));
    EXPECT_FALSE(Input::HasAny());
    report();
    app.Step();
    EXPECT_TRUE(Input::HasAny());
    EXPECT_EQ(Input::GetKeyDown(Key::Escape), name == "key");
    EXPECT_EQ(Input::WheelPosition(), name.starts_with("a turn") ? Vec2(5, 5) : Vec2());
    // The step above showed the tap's beginning, so its end is still due here.
    EXPECT_THAT(Frames(2), ElementsAre(name == "tap" ? "0E" : "", ""));
    EXPECT_FALSE(Input::HasAny());
    EXPECT_EQ(Input::WheelPosition(), Vec2());
  }
}

}  // namespace
}  // namespace Glimmet

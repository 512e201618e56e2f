/*
 * Gives each UI test a running app, a camera, a root node and a canvas, with touch helpers that
 * run a frame after each event so that the app can react before the test goes on. The members are
 * initialised in the order of their declaration, so the screen size and the camera are set before
 * the canvas is made.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/input/input_queue.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_builder.h"
#include "support/test_app.h"

namespace Glimmet {

/// A 540 x 960 screen with a black camera and one canvas, whose 1080 x 1920 units are half a pixel each.
class UiTest : public testing::Test {
 protected:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;

  static Camera& MakeCamera() {
    Screen::SetSize(kWidth, kHeight);
    Node& node = Node::Create("Camera");
    node.SetPosition({0, 0, -10});
    Camera& made = node.Add<Camera>();
    made.SetOrthographicSize(9.6f);
    return made;
  }

  void Down(Vec2 point, int finger = 0) {
    InputQueue::TouchDown(finger, point);
    app.Step();
  }
  void Move(Vec2 point, int finger = 0) {
    InputQueue::TouchMove(finger, point);
    app.Step();
  }
  void Up(Vec2 point, int finger = 0) {
    InputQueue::TouchUp(finger, point);
    app.Step();
  }

  TestApp app;
  Camera& camera = MakeCamera();
  Node& root = Node::Create("Root");
  Node& canvas = AddCanvas(root, "Canvas", 0).GetNode();
};

MATCHER_P4(IsBox, x, y, width, height, "") {
  *result_listener << arg.x << ", " << arg.y << ", " << arg.width << " x " << arg.height;
  // The tolerance is on the distance over all four values together, not on each one.
  return glm::distance(Vec4(arg.x, arg.y, arg.width, arg.height), Vec4(x, y, width, height)) < 0.05f;
}

}  // namespace Glimmet

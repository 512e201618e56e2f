// The real window on a virtual display, worked by xdotool. The only tests that run in real time.

#include <csignal>
#include <thread>

#include <gmock/gmock.h>

#include "engine/host/system_clock.h"
#include "engine/host/window_host.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/routine/wait.h"
#include "engine/scene/application.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "support/child_process.h"
#include "support/temp_folder.h"
#include "window/virtual_display.h"

namespace Glimmet {
namespace {

// After this long Update quits the application, so a step that waits in vain ends in a failed
// comparison rather than a hang.
constexpr double kPatienceSeconds = 60;

/// Works the window from outside, step by step, and notes what arrives inside.
class Probe : public Component {
 public:
  Probe(VirtualDisplay& display, std::vector<std::string>& seen) : display(display), seen(seen) {}

 private:
  void Start() override { StartRoutine(Work()); }

  void Update() override {
    const auto touches = Input::Touches();
    if (!touches.empty() && touches[0].phase == TouchPhase::Ended) {
      // With a single touch, front and back are the same one and the centre is its position; with
      // two it is the midpoint.
      const Vec2 centre = glm::round((touches.front().position + touches.back().position) / 2.0f);
      seen.push_back(fmt::format("{} at {} {}", touches.size() == 1 ? "tap" : "pinch", centre.x, centre.y));
    }
    if (Input::GetKeyDown(Key::Escape)) seen.push_back("back");
    if (Time::UnscaledElapsed() > kPatienceSeconds) Application::Quit();
  }

  void OnApplicationPause(bool paused) override {
    if (paused) seen.push_back("pause");
  }
  void OnApplicationQuit() override { seen.push_back("quit"); }

  // The steps run in the order that the test expects in its list. Most go through Do, which waits
  // for a note before the next step, so that their notes cannot mix.
  Routine Work() {
    // The application starts while the window is being made, which is there for the first frame.
    co_await NextFrame();
    display.FindWindow("Probe");
    // xdotool counts from the top and the notes from the bottom: in a window 400 high, 100 down is
    // 300 up.
    co_await Do("mousemove --window %1 50 100 click 1");
    // Button 4 is the wheel turning up, which arrives as a pinch around the pointer.
    co_await Do("click 4");
    co_await Do("windowfocus --sync %1 key --window 0 Escape");
    // Resizing adds no note, so Do would wait for ever; the pixels tell when it is done.
    display.Xdotool("windowmove %1 0 0 windowsize --sync %1 600 800");
    // The 200 x 400 view grows to 400 x 800 in a window 600 wide, which leaves bars of 100 at each
    // side: column 99 is black and column 100 the camera's green.
    co_await WaitUntil([this] { return display.PixelAt(100, 790) == 0x00FF00 && display.PixelAt(99, 790) == 0; });
    seen.push_back("letterboxed");
    // With no window manager, unmapping is what minimising comes to.
    co_await Do("windowunmap --sync %1 windowmap --sync %1");
    // The same spot as the first tap, through the letterbox: (200 - 100) / 2 = 50 across and (800
    // - 200) / 2 = 300 up.
    co_await Do("mousemove --window %1 200 200 click 1");
    display.AskToClose();
  }

  Routine Do(std::string commands) {
    const size_t seenBefore = seen.size();
    display.Xdotool(commands);
    // Any new note will do here; the test compares their texts at the end.
    co_await WaitUntil([=, this] { return seen.size() > seenBefore; });
  }

  VirtualDisplay& display;
  std::vector<std::string>& seen;
};

TEST(Window, PlaysAPhoneWithMouseWheelAndKeysAndLetterboxesWhenResized) {
  VirtualDisplay display;
  std::vector<std::string> seen;
  const auto build = [&] {
    Node& node = Node::Create("Probe");
    node.Add<Camera>().SetBackgroundColor({0, 1, 0, 1});
    node.Add<Probe>(display, seen);
  };
  const SystemClock clock;
  WindowHost host;
  Runtime runtime(clock, {});
  host.Run(runtime, {.scenes = {{"Probe", build}}}, "Probe", Vec2(200, 400));
  // The first pause comes from unmapping, the second from closing, just before quit.
  EXPECT_THAT(seen, testing::ElementsAre("tap at 50 300", "pinch at 50 300", "back", "letterboxed", "pause",
                                         "tap at 50 300", "pause", "quit"));
}

TEST(Window, TheGameShowsItselfAndEndsInGoodOrderOnASignal) {
  VirtualDisplay display;
  const TempFolder folder;
  ChildProcess game({GLIMMET_PROGRAMS "/glimmet", "--data-dir", folder / "data"});
  display.FindWindow("Glimmet");
  while (display.PixelAt(10, 10) == 0) std::this_thread::yield();
  // By now the game has drawn something other than black, so the signal meets it in the middle of
  // running.
  game.Signal(SIGTERM);
  // A process that the signal itself killed would not exit with 0.
  EXPECT_EQ(game.Finish(), 0) << game.RemainingOutput();
}

}  // namespace
}  // namespace Glimmet

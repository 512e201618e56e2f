// The driver's protocol, against a small scene of its own.

#include <gmock/gmock.h>

#include "drive/interpreter.h"
#include "engine/base/system/files.h"
#include "engine/base/time/date_time.h"
#include "engine/input/input.h"
#include "engine/net/network.h"
#include "engine/scene/application.h"
#include "engine/scene/time.h"
#include "engine/store/store.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_builder.h"
#include "support/temp_folder.h"

namespace Glimmet {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Runs script lines through a Drive::Interpreter on a ScriptedHost in the test's own process, and
// checks both the JSON answers and the engine state behind them. BuildScene is the host's one
// scene, and its buttons all count into one store value, Clicks. The scene does not exist until
// the first frame, so the tests that need it step first. The fixture gives each test a new folder,
// host and interpreter.
constexpr const char* kOk = R"({"ok":true})";

/// Counts its clicks in the store.
class Counter : public Component, public PointerClickHandler {
 public:
  explicit Counter(double acceptsFrom) : acceptsFrom(acceptsFrom) {}
  void OnPointerClick(const PointerEvent&) override { Store::SetInt("Clicks", Store::GetInt("Clicks") + 1); }
  bool AcceptsClick() const override { return Time::Elapsed() >= acceptsFrom; }

 private:
  // In seconds of Time::Elapsed(): with 0 the button accepts from the start, with 2 it refuses
  // until two seconds have run.
  double acceptsFrom;
};

void BuildScene() {
  Node& root = Node::Create("Root");
  root.Add<Camera>().SetBackgroundColor({0, 0, 1, 1});
  Node& canvas = AddCanvas(root, "Canvas", 0).GetNode();
  const auto addButton = [&](const char* name, Vec2 offset, double acceptsFrom = 0) {
    Node& node = AddRect(canvas, name, Place::TopLeft(offset, {200, 100}));
    CatchTouches(node);
    node.Add<Counter>(acceptsFrom);
  };
  addButton("Go", {0, 0});
  // The same name again, so the driver offers the two as Go and Go#2. Offset {0, -200} and size
  // {200, 100} are reported as [0,100,100,50]: halved, with y counted down from the top.
  addButton("Go", {0, -200});
  addButton("Late", {0, -400}, 2);
  addButton("Late 2", {0, -800}, 4);
  // Spans x from -900 to -700, left of the screen, so no touch reaches it.
  addButton("Away", {-900, 0});
  addButton("Covered", {0, -600});
  // Added after Covered on the same rectangle, so it catches the touches that would have hit that
  // button.
  CatchTouches(AddRect(canvas, "Cover", Place::TopLeft({0, -600}, {200, 100})));
  AddLabel(canvas, "Title", Place::Center({800, 200}), "<b>Hello</b>");
  AddLabel(canvas, "Hidden", Place::Center({800, 200}), "Secret").GetNode().SetActive(false);
}

class Driver : public testing::Test {
 protected:
  std::string Send(std::string_view line) { return interpreter.Execute(line); }

  // The order matters: the host is built from the folder and the interpreter from the host, and
  // they are destroyed in reverse, so the folder outlives both.
  TempFolder folder;
  Drive::ScriptedHost host{{.launch = {.dataFolder = folder / "data"}}, {.scenes = {{"Only", BuildScene}}}};
  Drive::Interpreter interpreter{host};
};

TEST_F(Driver, OffersOnlyButtonsThatATouchReachesAndThatAcceptOne) {
  Send("step 1");
  const std::string state = Send("state");
  EXPECT_THAT(state, HasSubstr(R"("buttons":{"Go":[0,0,100,50],"Go#2":[0,100,100,50]},"labels":[{"text":"Hello",)"));
  EXPECT_THAT(state, testing::Not(HasSubstr("Secret")));
  EXPECT_THAT(Send("press Late"), HasSubstr("not offered"));
  // Late accepts from 2 seconds, and only about one has passed when this wait gives up.
  EXPECT_THAT(Send("until button Late 1"), StartsWith(R"({"ok":false)"));
  // The number that ends the line is the time to wait, also after a name with spaces.
  for (const char* line : {"until button Late 2", "press Late"}) EXPECT_EQ(Send(line), kOk);
  // The wait for Late ended soon after 2 seconds, and this button accepts from 4.
  EXPECT_THAT(Send("press Late 2"), HasSubstr("not offered"));
  for (const char* line : {"until button Late 2 5", "press Late 2", "press Go#2", "tap 10 10", "tap 10 60"})
    EXPECT_EQ(Send(line), kOk);
  // Late, Late 2, Go#2 and the tap at 10 10, which hits Go, make four. The tap at 10 60 falls
  // between Go, which ends at y 50, and Go#2, which begins at 100: it is answered with ok but
  // clicks nothing.
  EXPECT_EQ(Store::GetInt("Clicks"), 4);
}

TEST_F(Driver, PreparesTheDeviceBeforeTheStart) {
  for (const char* line :
       {"put A 3", "put B 0.1", R"(put C "two  words")", "network off", "link game://x", "clock -9"}) {
    EXPECT_EQ(Send(line), kOk);
  }
  EXPECT_EQ(Send("store"), R"({"ok":true,"values":{"A":3,"B":0.1,"C":"two  words"}})");
  EXPECT_THAT(Send("state"), HasSubstr(R"("frame":0,)"));
  // No command so far has run a frame, so the scene is not built yet.
  EXPECT_FALSE(Camera::Main());
  Send("wait 2");
  // Two seconds at 60 frames each.
  EXPECT_EQ(Time::FrameCount(), 120);
  EXPECT_EQ(Application::Link(), "game://x");
  EXPECT_FALSE(Network::IsReachable());
  // The added millisecond keeps a sum of 120 frame times that ends just short of two seconds from
  // showing as 01.
  EXPECT_EQ(DateTime::UtcNow().AddMilliseconds(1).ToString("HH:mm:ss"), "14:05:02");
}

TEST_F(Driver, TouchesAndKeysApplyToTheNextFrameAndAPauseRunsNone) {
  for (const char* line : {"touch 4 down 10 70", "key Escape", "step 1"}) Send(line);
  // The driver counts y from the top and Input from the bottom: 1170 - 70 = 1100.
  EXPECT_EQ(Input::Touches()[0].position, Vec2(10, 1100));
  EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
  for (const char* line : {"pause", "wait 5", "resume", "step 1"}) Send(line);
  // One step before the pause and one after it; the five seconds in between add no frame.
  EXPECT_THAT(Send("stats"), HasSubstr(R"("frames":2,"drawn":0,)"));
  EXPECT_GT(Time::RealSinceStartup(), 5);
}

TEST_F(Driver, ATapDuringAPauseIsLost) {
  // The tap is on Go, which accepts from the start, so only the pause can lose it. The five steps
  // afterwards would bring out a tap that was merely delayed.
  for (const char* line : {"step 1", "pause", "tap 10 10", "resume", "step 5"}) Send(line);
  EXPECT_EQ(Store::GetInt("Clicks"), 0);
}

TEST_F(Driver, WritesScreenshots) {
  const Files::Path file = folder / "a shot.png";
  Send("step 1");
  // The path holds a space and is sent without quotes.
  EXPECT_EQ(Send("screenshot " + file.string()), kOk);
  const Picture picture = Picture::Decode(Files::Read(file).value()).value();
  EXPECT_EQ(picture.Height(), 1170);
  EXPECT_EQ(picture.At(0, 0), (Pixel{0, 0, 255, 255}));
}

TEST_F(Driver, AMalformedCommandIsAnsweredAndHasNoEffect) {
  // Covers unknown commands, missing, surplus and out-of-range arguments, and a file that cannot
  // be written. 4294967296 is 2 to the power 32, too big for a 32-bit integer, and 1e99 is too big
  // for a float.
  for (const char* line : {"dance",
                           "\xff\xfe",
                           "step",
                           "step -1",
                           "step 1 2",
                           "wait NaN",
                           "wait -1",
                           "tap 1",
                           "touch 0 hover 1 1",
                           "key Tab",
                           "until colour red",
                           "focus maybe",
                           "clock 1e300",
                           "put A",
                           "put A true",
                           "put A 4294967296",
                           "put A 1e99",
                           "put A word",
                           "screenshot /proc/none.png",
                           "quit now"}) {
    EXPECT_THAT(Send(line), StartsWith(R"({"ok":false,"error":")")) << line;
  }
  EXPECT_EQ(Time::FrameCount(), 0);
  EXPECT_TRUE(Store::All().empty());
  EXPECT_FALSE(interpreter.HasQuit());
}

}  // namespace
}  // namespace Glimmet

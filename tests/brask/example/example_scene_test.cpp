/*
 * Runs the example scene in a test application, drives it with key presses and waiting time, and
 * compares the lines it logs. The fixture takes the first step itself, so start-up lines are
 * already gathered when a test begins, and tests that compare exact output first call `Lines` to
 * discard them. The last fixture also registers the wrappers and templates for a banner strip, to
 * measure how the view makes room for it.
 */
#include "brask/example/example_scene.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "brask/example/example_view.h"
#include "brask/ostrel/bottom_area.h"
#include "brask/ostrel/bottom_area_wrapper.h"
#include "brask/ostrel/native_data.h"
#include "brask/ostrel/native_data_wrapper.h"
#include "engine/base/engine_log.h"
#include "engine/base/types/type_registry.h"
#include "engine/input/input_queue.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_tree.h"
#include "framework/core/config/ui_elements.h"
#include "framework/monetization/ads/banner/bottom_area.h"
#include "support/test_app.h"

namespace Glimmet::Vorn::Brask::Example {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

/// The example scene, running; `Lines` answers what it logged since the last call, in order.
class ExampleScene : public ::testing::Test {
 protected:
  /// `beforeSplash` adds to what the application registers before it starts.
  explicit ExampleScene(Callback beforeSplash = {})
      : app({.beforeSplash =
                 [beforeSplash] {
                   RegisterExampleTemplates();
                   if (beforeSplash) beforeSplash();
                 },
             .scenes = {{"Sample", BuildExampleScene}}}) {
    // Attached after the application is built and before its first step, so messages from
    // construction itself are not recorded.
    EngineLog::OnMessage.Add([this](const LogMessage& message) { lines.push_back(message.text); });
    app.Step();
  }

  std::vector<std::string> Lines() {
    // One more step lets work that a key press put off to the next frame log before the lines are
    // handed over.
    app.Step();
    return std::exchange(lines, {});
  }
  void Press(Key key) {
    // The key is only queued here; the step that follows lets the scene read it.
    InputQueue::PressKey(key);
    app.Step();
  }

  TestApp app;
  std::vector<std::string> lines;
};

TEST_F(ExampleScene, StartsItsServicesPoolsAndStream) {
  EXPECT_THAT(app.TakeExceptions(), IsEmpty());
  EXPECT_EQ(std::ranges::count(lines, "created poolable component object"), 20);
  EXPECT_EQ(std::ranges::count(lines, "created poolable object"), 10);
  EXPECT_THAT(lines, Contains("new class initialized with arguments: example 12323"));
  EXPECT_THAT(lines, Contains("Stream started: 0"));
}

TEST_F(ExampleScene, EscapeAndReturnRunTheEventChainInDeliveryOrder) {
  Lines();
  const std::vector<std::string> chain = {"event received first", "event received first dead end",
                                          "event received second", "event received second dead end",
                                          "event received third dead end"};
  Press(Key::Escape);
  EXPECT_EQ(Lines(), chain);
  Press(Key::Return);
  std::vector<std::string> fromChild = chain;
  // Return logs the same chain and then one line more. The comparison is exact, so the two spaces
  // inside the text count.
  fromChild.emplace_back("example log: 1.2323  by component initializable");
  EXPECT_EQ(Lines(), fromChild);
}

TEST_F(ExampleScene, PoolsHandOutAndTakeBackTheirObjects) {
  Lines();
  Press(Key::S);
  EXPECT_THAT(Lines(), ElementsAre("spawned poolable component object", "example log: 1.2323  lazy"));
  Press(Key::D);
  EXPECT_THAT(Lines(), ElementsAre("despawned poolable component object"));
  // With no object out, the key must neither log nor raise an error.
  Press(Key::D);
  EXPECT_THAT(Lines(), IsEmpty()) << "nothing left to give back";

  Press(Key::X);
  const std::vector<std::string> spawned = Lines();
  // Stops the test here on a wrong count, since the lines below index both entries.
  ASSERT_EQ(spawned.size(), 2);
  EXPECT_THAT(spawned[0], StartsWith("changed poolable object model value to: "));
  EXPECT_EQ(spawned[1], "spawned poolable object");
  Press(Key::C);
  EXPECT_THAT(Lines(), ElementsAre("despawned poolable object"));
  EXPECT_THAT(app.TakeExceptions(), IsEmpty());
}

TEST_F(ExampleScene, StreamStepsTakeTheirTurnsAndPauseHoldsTheNext) {
  Lines();
  Press(Key::Space);
  EXPECT_THAT(Lines(), ElementsAre("Added stream: 2"));
  // Step 0 has run since start-up, and step 1 was queued before the key added step 2. At 2.5
  // seconds step 0 is still short of its three; the next half second ends it and starts step 1.
  app.Wait(2.5);
  EXPECT_THAT(Lines(), IsEmpty()) << "a step takes three seconds";
  app.Wait(0.5);
  EXPECT_THAT(Lines(), ElementsAre("Stream finished: 0", "Stream started: 1"));
  Press(Key::P);
  // Four seconds outlast the running step, so step 1 finishes despite the pause, while step 2
  // starts only after the unpause.
  app.Wait(4);
  EXPECT_THAT(Lines(), ElementsAre("Paused stream", "Stream finished: 1"));
  Press(Key::P);
  EXPECT_THAT(Lines(), ElementsAre("Unpaused stream", "Stream started: 2"));
  app.Wait(4);
  EXPECT_THAT(Lines(), ElementsAre("Stream finished: 2"));
}

TEST_F(ExampleScene, TheViewOpensFromTheQueueAfterTenSeconds) {
  const auto shownViews = [] { return SceneTree::Get().FindAll<ExampleView>().size(); };
  // The waits end at about 9.5 and 10.5 seconds, on either side of the ten, so the few extra
  // frames do not matter.
  app.Wait(9.5);
  EXPECT_EQ(shownViews(), 0);
  app.Wait(1);
  EXPECT_EQ(shownViews(), 1);
  const Ref<ExampleView> view = SceneTree::Get().FindAll<ExampleView>().front();
  EXPECT_EQ(view->GetNode().Parent()->Name(), "SafeAreaAdjuster");
  EXPECT_THAT(app.TakeExceptions(), IsEmpty());
}

/// The sample in a build that reaches the first framework, whose banner strip is shown.
class ExampleSceneWithTheStrip : public ExampleScene {
 protected:
  ExampleSceneWithTheStrip()
      : ExampleScene([] {
          TypeRegistry<Ostrel::IBottomAreaWrapper>::Register<Ostrel::BottomAreaWrapper>(
              std::string(Ostrel::BottomArea::kWrapperTypeName));
          TypeRegistry<Ostrel::INativeDataWrapper>::Register<Ostrel::NativeDataWrapper>(
              std::string(Ostrel::NativeData::kWrapperTypeName));
          Vorn::Ostrel::Core::Internal::UIElements::RegisterTemplates();
          Strip::RegisterTemplates();
        }) {
    // The base constructor has already built the application with these templates and taken its
    // first step, so the strip can be activated only here.
    strip.Activate({320, 50});
  }
  using Strip = Vorn::Ostrel::Monetization::BottomArea;
  Strip strip;
};

TEST_F(ExampleSceneWithTheStrip, TheViewKeepsClearOfTheBannerStrip) {
  app.Wait(10.5);
  const std::vector<Ref<ExampleView>> views = SceneTree::Get().FindAll<ExampleView>();
  ASSERT_EQ(views.size(), 1);
  const Rect safe = Ostrel::NativeData::SafeArea();
  ASSERT_FALSE(safe.IsEmpty());
  const float share = Ostrel::BottomArea::RelativeSafeHeight();
  // A share of zero would let the final check pass without the strip having any effect.
  ASSERT_GT(share, 0);
  const RectTransform& rectangle = views.front()->GetNode().Parent()->Require<RectTransform>();
  // The view's parent must start above the strip. With a safe area at y 40 and height 1000, a
  // share of 0.1 and a screen height of 1080, the anchor is (40 + 100) / 1080, about 0.13.
  EXPECT_NEAR(rectangle.AnchorMin().y, (safe.y + share * safe.height) / Screen::Height(), 1e-5);
}

}  // namespace
}  // namespace Glimmet::Vorn::Brask::Example

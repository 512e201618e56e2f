#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "brask/support/container_fixture.h"
#include "brask/view/view_controller.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"

namespace Glimmet::Vorn::Brask::View {
namespace {

using ServiceLocator::Context;
using ServiceLocator::Testing::ContainerTest;
using ServiceLocator::Testing::kTestModule;
using ::testing::ElementsAre;

class TestView : public Component {};

/// Spawns views under the parent it is given and counts what it took back.
class TestSource final : public IViewSource<TestView> {
 public:
  TestView* Spawn(Ref<Node> parent) override {
    ++spawned;
    return &parent->AddChild("View").Add<TestView>();
  }
  void Despawn(TestView& item) override {
    ++despawned;
    item.GetNode().Destroy();
  }
  int spawned = 0;
  int despawned = 0;
};

/// Notes what its operator reports, under its name.
class TestController : public ViewController<TestView> {
 public:
  static void Describe(TypeBuilder<TestController>& type) { type.In(kTestModule).Extends<ViewController<TestView>>(); }
  bool hasSafeArea() const override { return safeArea; }
  bool hasFade() const override { return false; }
  bool affectedByBanner() const override { return false; }

  std::string name;
  std::vector<std::string>* log = nullptr;
  float opening = 0;
  float closing = 0;
  bool safeArea = false;
  std::function<void()> onOpened;
  Ref<Node> ViewNode() const { return &view()->GetNode(); }

 protected:
  void Build() override {
    viewOperator()->OpeningDuration = opening;
    viewOperator()->ClosingDuration = closing;
    viewOperator()->OnCompletedOpening += [this] {
      log->push_back(name + " open");
      if (onOpened) onOpened();
    };
    viewOperator()->OnCompletedClosing += [this] { log->push_back(name + " closed"); };
  }
};
class FirstController : public TestController {
 public:
  static void Describe(TypeBuilder<FirstController>& type) { type.In(kTestModule).Extends<TestController>(); }
};
class SecondController : public TestController {
 public:
  static void Describe(TypeBuilder<SecondController>& type) { type.In(kTestModule).Extends<TestController>(); }
};
class ThirdController : public TestController {
 public:
  static void Describe(TypeBuilder<ThirdController>& type) { type.In(kTestModule).Extends<TestController>(); }
};

/// A context with a viewer, a source and three controllers named a, b and c.
class ViewLayerTest : public ContainerTest {
 protected:
  ViewLayerTest() {
    Node::Create("Camera").Add<Camera>();
    context = &NewContext([this](Context& c) {
      c.Register<Camera>().FromInstance(*Camera::Main());
      c.Register<TestSource>().To<IViewSource<TestView>>().FromInstance(source);
      c.Register<FirstController>().FromNew();
      c.Register<SecondController>().FromNew();
      c.Register<ThirdController>().FromNew();
    });
    context->SetViewer({});
    context->Register();
    context->Initialize();
    a = &Named<FirstController>("a");
    b = &Named<SecondController>("b");
    c = &Named<ThirdController>("c");
  }

  template <class T>
  T& Named(std::string name) {
    T& controller = context->Resolve<T>();
    controller.name = std::move(name);
    controller.log = &log;
    return controller;
  }

  TestSource source;
  Context* context = nullptr;
  TestController* a = nullptr;
  TestController* b = nullptr;
  TestController* c = nullptr;
  std::vector<std::string> log;
};

TEST_F(ViewLayerTest, WithoutDurationsOpeningAndClosingEndInsideTheCalls) {
  a->Open(true, 0);
  std::vector<float> openness;
  a->viewOperator()->WhileClosing += [&](float value) { openness.push_back(value); };
  EXPECT_TRUE(a->isOpen());
  a->Close();
  EXPECT_THAT(openness, ElementsAre(1.0f, 0.0f));
  EXPECT_THAT(log, ElementsAre("a open", "a closed"));
  EXPECT_FALSE(a->isOpen());
  EXPECT_EQ(a->viewOperator(), nullptr);
  EXPECT_EQ(source.despawned, 1);
}

TEST_F(ViewLayerTest, QueuedViewsOpenByPriorityEachAfterTheOneBeforeHasClosed) {
  a->closing = 0.5f;
  a->Open(false, 0);
  b->Open(false, 5);
  c->Open(false, 1);
  EXPECT_THAT(log, ElementsAre("a open"));
  EXPECT_EQ(source.spawned, 3);
  a->Close();
  app.Wait(0.3);
  EXPECT_THAT(log, ElementsAre("a open"));
  app.Wait(0.3);
  EXPECT_THAT(log, ElementsAre("a open", "a closed", "c open"));
  c->Close();
  EXPECT_THAT(log, ElementsAre("a open", "a closed", "c open", "c closed", "b open"));
  b->Close();
  EXPECT_EQ(context->Resolve<Viewer>().stream()->State(), ServiceLocator::StreamState::Finished);
  // A new pass starts with the next queued view.
  a->Open(false, 0);
  EXPECT_TRUE(a->isOpen());
}

TEST_F(ViewLayerTest, AViewClosedBeforeItsTurnLeavesTheQueue) {
  a->Open(false, 0);
  b->Open(false, 0);
  c->Open(false, 1);
  b->Close();
  EXPECT_EQ(source.despawned, 1);
  a->Close();
  EXPECT_THAT(log, ElementsAre("a open", "b closed", "a closed", "c open"));
}

TEST_F(ViewLayerTest, AViewClosedAsSoonAsItHasOpenedLetsTheQueueGoOn) {
  a->onOpened = [this] { a->Close(); };
  a->Open(false, 0);
  b->Open(false, 0);
  EXPECT_THAT(log, ElementsAre("a open", "a closed", "b open"));
}

TEST_F(ViewLayerTest, ATopViewNeitherWaitsNorHoldsTheQueue) {
  a->Open(false, 0);
  b->Open(true, 0);
  EXPECT_TRUE(a->isOpen());
  EXPECT_TRUE(b->isOpen());
  c->Open(false, 0);
  b->Close();
  EXPECT_FALSE(c->isOpen());
  a->Close();
  EXPECT_TRUE(c->isOpen());
}

TEST_F(ViewLayerTest, ClosingDuringTheOpeningRunsOnlyTheShareAlreadyOpened) {
  a->opening = 1;
  a->closing = 1;
  a->Open(true, 0);
  app.Wait(0.4);
  const float openness = a->viewOperator()->Progress();
  EXPECT_NEAR(openness, 0.4f, 0.05f);
  a->Close();
  const double closedFrom = Time::Elapsed();
  while (a->isOpen()) app.Step();
  EXPECT_NEAR(Time::Elapsed() - closedFrom, openness, 0.05);
  EXPECT_THAT(log, ElementsAre("a closed"));
}

TEST_F(ViewLayerTest, TransitionsRunFromTheOpennessReachedToTheirEnd) {
  a->opening = 1;
  a->closing = 0.5f;
  a->Open(true, 0);
  app.Wait(1.1);
  std::vector<float> closing;
  a->viewOperator()->WhileClosing += [&](float value) { closing.push_back(value); };
  a->Close();
  app.Wait(0.25);
  ASSERT_GE(closing.size(), 2u);
  EXPECT_EQ(closing.front(), 1.0f);
  EXPECT_TRUE(std::ranges::is_sorted(closing, std::greater<>())) << fmt::format("{}", fmt::join(closing, " "));
  EXPECT_NEAR(a->viewOperator()->Progress(), 0.5f, 0.05f);

  // Opened again half way, it takes half of its opening.
  a->viewOperator()->Open(context->Resolve<Viewer>());
  const double reopenedFrom = Time::Elapsed();
  while (a->viewOperator()->Progress() < 1) app.Step();
  EXPECT_NEAR(Time::Elapsed() - reopenedFrom, 0.5, 0.05);
  a->Close();
  app.Wait(0.6);
  EXPECT_EQ(closing.back(), 0.0f);
  EXPECT_THAT(log, ElementsAre("a open", "a open", "a closed"));
  EXPECT_EQ(source.despawned, 1);
}

TEST_F(ViewLayerTest, AChildClosesAtOnceWithItsParentAndIsGivenBackOnce) {
  a->closing = 0.2f;
  b->opening = 1;
  // A child is never placed in a safe-area rectangle, whatever its controller asks for.
  b->safeArea = true;
  a->Open(true, 0);
  b->Open(*a, a->ViewNode());
  EXPECT_FALSE(context->Resolve<Viewer>().GetNode().Find("SafeAreaAdjuster"));
  app.Wait(0.1);
  a->Close();
  app.Wait(0.3);
  EXPECT_FALSE(b->isOpen());
  EXPECT_EQ(b->viewOperator(), nullptr);
  EXPECT_EQ(source.despawned, 2);
  // The child's opening was stopped with it: nothing reports after the close.
  app.Wait(1);
  EXPECT_THAT(log, ElementsAre("a open", "a closed", "b closed"));

  a->Open(true, 0);
  b->Open(*a, a->ViewNode());
  b->Close();
  app.Wait(1.1);
  EXPECT_EQ(source.despawned, 3);
}

TEST_F(ViewLayerTest, ASafeAreaRectangleHoldsTheViewAndGoesWithIt) {
  a->safeArea = true;
  a->Open(true, 0);
  const Ref<Node> rectangle = context->Resolve<Viewer>().GetNode().Find("SafeAreaAdjuster");
  ASSERT_TRUE(rectangle);
  EXPECT_EQ(rectangle->ChildCount(), 1);
  a->Close();
  app.Step();
  EXPECT_FALSE(context->Resolve<Viewer>().GetNode().Find("SafeAreaAdjuster"));
}

/// Viewers made on a 750 x 1334 screen, twice the size of the standard reference.
class ViewerCanvas : public ContainerTest {
 protected:
  ViewerCanvas() {
    Screen::SetSize(750, 1334);
    Node::Create("Camera").Add<Camera>();
  }
  static Viewer& Made(const ViewerProperties& properties) {
    Context& context = NewContext([](Context& c) { c.Register<Camera>().FromInstance(*Camera::Main()); });
    context.SetViewer(properties);
    context.Register();
    context.Initialize();
    Canvas::UpdateAll();
    return context.Resolve<Viewer>();
  }
};

TEST_F(ViewerCanvas, FollowsItsProperties) {
  const Viewer& standard = Made({});
  EXPECT_TRUE(standard.GetNode().Get<GraphicRaycaster>());
  EXPECT_NEAR(standard.rectTransform().Size().x, 375, 0.5f);
  EXPECT_NEAR(standard.rectTransform().Size().y, 667, 0.5f);

  const Viewer& narrow = Made({.overrideSorting = true,
                               .sortingOrder = 7,
                               .hasRaycaster = false,
                               .referenceScreen = ReferenceScreen::Narrow9195});
  EXPECT_FALSE(narrow.GetNode().Get<GraphicRaycaster>());
  const Canvas& canvas = narrow.GetNode().Require<Canvas>();
  EXPECT_TRUE(canvas.OverridesSorting());
  EXPECT_EQ(canvas.SortingOrder(), 7);
  // Expanded: the whole reference height shows, and the width grows with the screen's shape.
  EXPECT_NEAR(narrow.rectTransform().Size().y, 813, 0.5f);
  EXPECT_GT(narrow.rectTransform().Size().x, 375);
}

TEST(ViewerProperties, ReferenceResolutions) {
  EXPECT_EQ(ViewerProperties::ReferenceResolution(ReferenceScreen::Standard916), Vec2(375, 667));
  EXPECT_EQ(ViewerProperties::ReferenceResolution(ReferenceScreen::Narrow9195), Vec2(375, 813));
}

}  // namespace
}  // namespace Glimmet::Vorn::Brask::View

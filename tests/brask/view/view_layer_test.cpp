#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "brask/support/container_fixture.h"
#include "brask/view/view_controller.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"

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

TEST(ViewerProperties, ReferenceResolutions) {
  EXPECT_EQ(ViewerProperties::ReferenceResolution(ReferenceScreen::Standard916), Vec2(375, 667));
  EXPECT_EQ(ViewerProperties::ReferenceResolution(ReferenceScreen::Narrow9195), Vec2(375, 813));
}

}  // namespace
}  // namespace Glimmet::Vorn::Brask::View

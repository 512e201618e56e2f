#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "brask/ostrel/bottom_area.h"
#include "brask/ostrel/native_data.h"
#include "brask/ostrel/super_user.h"
#include "brask/support/container_fixture.h"
#include "brask/tools/safe_listener_extensions.h"
#include "brask/view/button.h"
#include "brask/view/safe_area_adjuster.h"
#include "brask/view/view_controller.h"
#include "engine/base/types/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_builder.h"
#include "support/test_app.h"

namespace Glimmet::Vorn::Brask::View {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A device whose safe area a test sets, and a banner strip that a test shows and hides.
Rect deviceSafeArea;
float stripShare = 0;
std::vector<Listener<float, float>> stripListeners;

class TestNativeData final : public Ostrel::INativeDataWrapper {
 public:
  std::string VersionCode() override { return "7"; }
  std::string StoreURL() override { return {}; }
  bool IsTablet() override { return false; }
  bool IsDarkModeOn() override { return false; }
  int FontSize() override { return 0; }
  int DisplaySize() override { return 0; }
  Rect SafeArea() override { return deviceSafeArea; }
  glm::ivec2 ScreenSize() override { return {Screen::Width(), Screen::Height()}; }
  float PrefsFileSize() override { return 0; }
  float AllPrefsFileSize() override { return 0; }
  int PrefsCount() override { return 0; }
  float AppSize() override { return 0; }
  float DataSize() override { return 0; }
  float CacheSize() override { return 0; }
  float SubstitutePrefsFileSize() override { return 0; }
  int SubstitutePrefsCount() override { return 0; }
};

class TestBottomArea final : public Ostrel::IBottomAreaWrapper {
 public:
  float RelativeSafeHeight() override { return stripShare; }
  void AddListener(Listener<float, float>) override {}
  void RemoveListener(const Listener<float, float>&) override {}
  void AddPersistentListener(Listener<float, float> action) override { stripListeners.push_back(std::move(action)); }
  void RemovePersistentListener(const Listener<float, float>& action) override { std::erase(stripListeners, action); }
  void AddCloseButtonListener(Listener<>) override {}
  void RemoveCloseButtonListener(const Listener<>&) override {}
  void TriggerVisibilityChanged() override {}
};

void ShowStrip(float share) {
  stripShare = share;
  for (const auto& listener : std::vector(stripListeners)) listener(share, share / 2);
}

TEST(Facades, WithoutWrappersAnswerNeutralValues) {
  TestApp app;
  EXPECT_FALSE(Ostrel::SuperUser::IsActive());
  EXPECT_EQ(Ostrel::BottomArea::RelativeSafeHeight(), 0);
  EXPECT_EQ(Ostrel::NativeData::VersionCode(), "0.0.1");
  EXPECT_TRUE(Ostrel::NativeData::SafeArea().IsEmpty());
  EXPECT_EQ(Ostrel::NativeData::ScreenSize(), glm::ivec2(0, 0));
}

/// A button on a canvas, with its events noted in `seen`.
class Buttons : public ::testing::Test {
 protected:
  Buttons() {
    Tools::SafeListenerExtensions::SetRethrowsFailures(true);
    Node& canvas = AddCanvas(Node::Create("Page"), "Canvas", 0).GetNode();
    button = &AddImage(canvas, "Button", Place::Center({200, 100}), Color::White()).GetNode().Add<Button>();
    button->AddButtonClickEvent(Tools::Action<>([this] { seen.emplace_back("click"); }));
    button->AddButtonStateChangedEvent(
        Tools::Action<Button::State>([this](Button::State state) { states.push_back(state); }));
    app.Step();
  }

  TestApp app;
  Button* button = nullptr;
  std::vector<std::string> seen;
  std::vector<Button::State> states;
};

TEST_F(Buttons, ClickOnlyWithTheLeftButtonWhileUsable) {
  button->OnPointerClick({.button = PointerButton::Right});
  EXPECT_THAT(seen, IsEmpty());
  button->OnPointerClick({});
  EXPECT_THAT(seen, ElementsAre("click"));

  button->interactable(false);
  button->OnPointerClick({});
  EXPECT_THAT(seen, ElementsAre("click"));
  EXPECT_EQ(button->CurrentState(), Button::State::Disabled);
}

TEST_F(Buttons, ACheckerAddsToTheOwnFlagAndOutlivesAReset) {
  bool allowed = false;
  button->SetInteractableChecker([&] { return allowed; });
  EXPECT_FALSE(button->interactable());
  button->OnPointerClick({});
  EXPECT_THAT(seen, IsEmpty());

  button->ResetAllListeners();
  allowed = true;
  EXPECT_TRUE(button->interactable());
  allowed = false;
  EXPECT_FALSE(button->interactable()) << "the checker stays";
  button->SetInteractableChecker(nullptr);
  EXPECT_TRUE(button->interactable());
}

TEST_F(Buttons, ASubmitClicksShowsPressedAndReturnsAfterTheFade) {
  button->OnSubmit();
  EXPECT_THAT(seen, ElementsAre("click"));
  EXPECT_EQ(button->CurrentState(), Button::State::Pressed);
  app.Wait(button->Colors().fadeDuration + 0.05);
  EXPECT_EQ(button->CurrentState(), Button::State::Normal);
  EXPECT_THAT(states, ElementsAre(Button::State::Pressed, Button::State::Normal));
}

TEST_F(Buttons, PointerAndSelectionEventsFollowTheFinger) {
  std::vector<std::string> events;
  button->AddPointerDownEvent(Tools::Action<>([&] { events.emplace_back("down"); }));
  button->AddPointerUpEvent(Tools::Action<>([&] { events.emplace_back("up"); }));
  button->AddPointerEnterEvent(Tools::Action<>([&] { events.emplace_back("enter"); }));
  button->AddPointerExitEvent(Tools::Action<>([&] { events.emplace_back("exit"); }));
  button->AddSelectEvent(Tools::Action<>([&] { events.emplace_back("select"); }));
  button->OnPointerDown({});
  EXPECT_EQ(button->CurrentState(), Button::State::Pressed);
  button->OnPointerUp({});
  // A lifted finger leaves the button as part of the release, which comes before the release event.
  EXPECT_THAT(events, ElementsAre("enter", "select", "down", "exit", "up"));
  EXPECT_EQ(button->CurrentState(), Button::State::Selected);
}

/// A rectangle that fills a 1080 x 1920 screen, and the device and banner strip above.
class SafeArea : public ::testing::Test {
 protected:
  explicit SafeArea(Settings::Values settings = {}) : app({}, std::move(settings)) {
    deviceSafeArea = {0, 0, 1080, 1920};
    stripShare = 0;
    stripListeners.clear();
    TypeRegistry<Ostrel::INativeDataWrapper>::Register<TestNativeData>(
        std::string(Ostrel::NativeData::kWrapperTypeName));
    TypeRegistry<Ostrel::IBottomAreaWrapper>::Register<TestBottomArea>(
        std::string(Ostrel::BottomArea::kWrapperTypeName));
    Screen::SetSize(1080, 1920);
    parent = &AddRect(AddCanvas(Node::Create("Page"), "Canvas", 0, {.mode = CanvasScaler::Mode::Pixels}).GetNode(),
                      "Parent", Place::Stretch());
  }

  SafeAreaAdjuster& Adjuster(const std::function<void(SafeAreaAdjuster&)>& set = {}) {
    Node& node = AddRect(*parent, "Adjusted", Place::Stretch());
    node.SetActive(false);
    SafeAreaAdjuster& adjuster = node.Add<SafeAreaAdjuster>();
    if (set) set(adjuster);
    node.SetActive(true);
    Canvas::UpdateAll();
    return adjuster;
  }
  static RectTransform& RectOfAdjuster(SafeAreaAdjuster& adjuster) { return RectOf(adjuster.GetNode()); }

  TestApp app;
  Node* parent = nullptr;
};

TEST_F(SafeArea, LeavesRoomForTheBannerStripWhileItIsShown) {
  SafeAreaAdjuster& adjuster = Adjuster([](SafeAreaAdjuster& a) { a.isBannerAreaEnabled = true; });
  ShowStrip(0.1f);
  EXPECT_EQ(RectOfAdjuster(adjuster).AnchorMin(), Vec2(0, 0.1f));
  EXPECT_EQ(RectOfAdjuster(adjuster).AnchorMax(), Vec2(1, 1));
  ShowStrip(0);
  EXPECT_EQ(RectOfAdjuster(adjuster).AnchorMin(), Vec2(0, 0));
}

TEST_F(SafeArea, FollowsTheDeviceAndCanReachTheBottomEdge) {
  deviceSafeArea = {0, 102, 1080, 1700};
  SafeAreaAdjuster& fitted = Adjuster();
  EXPECT_NEAR(RectOfAdjuster(fitted).AnchorMin().y, 102.0f / 1920, 1e-6);
  EXPECT_NEAR(RectOfAdjuster(fitted).AnchorMax().y, 1802.0f / 1920, 1e-6);
  SafeAreaAdjuster& low = Adjuster([](SafeAreaAdjuster& a) { a.isScaleForIphone = true; });
  EXPECT_EQ(RectOfAdjuster(low).AnchorMin().y, 0);
}

TEST_F(SafeArea, AutoScaleGrowsTheOffsetOnEachApplication) {
  deviceSafeArea = {0, 0, 1080, 1728};
  SafeAreaAdjuster& adjuster = Adjuster([](SafeAreaAdjuster& a) { a.isAutoScale = true; });
  const float anchored = 1728;
  EXPECT_NEAR(adjuster.GetNode().LocalScale().x, 0.9f, 1e-6);
  EXPECT_NEAR(RectOfAdjuster(adjuster).SizeDelta().y, 0.1f * anchored, 0.01f);
  adjuster.Calculate();
  EXPECT_NEAR(RectOfAdjuster(adjuster).SizeDelta().y, 0.11f * anchored, 0.01f);

  // The banner strip narrows the rectangle, not the scale.
  adjuster.isBannerAreaEnabled = true;
  ShowStrip(0.1f);
  EXPECT_NEAR(RectOfAdjuster(adjuster).AnchorMin().y, 0.1f * 1728 / 1920, 1e-6);
  EXPECT_NEAR(adjuster.GetNode().LocalScale().x, 0.9f, 1e-6);
}

TEST_F(SafeArea, AnEmptySafeAreaCollapsesTheRectangle) {
  deviceSafeArea = {};
  SafeAreaAdjuster& adjuster = Adjuster([](SafeAreaAdjuster& a) { a.isAutoScale = true; });
  EXPECT_EQ(RectOfAdjuster(adjuster).AnchorMin(), Vec2(0));
  EXPECT_EQ(RectOfAdjuster(adjuster).AnchorMax(), Vec2(0));
  EXPECT_EQ(adjuster.GetNode().LocalScale().x, 0);
}

/// The same in the engine's editor, which plays the devices that it knows by their screens.
class SafeAreaInTheEditor : public SafeArea {
 protected:
  SafeAreaInTheEditor() : SafeArea({{"app.platform", "Editor"}}) {}
};

TEST_F(SafeAreaInTheEditor, PlaysAKnownDeviceInEitherOrientation) {
  Screen::SetSize(1125, 2436);
  SafeAreaAdjuster& adjuster = Adjuster();
  EXPECT_EQ(adjuster.simulateType(), SafeAreaAdjuster::SimulateType::IPhoneXAndXs);
  EXPECT_NEAR(RectOfAdjuster(adjuster).AnchorMin().y, 0.0419f, 1e-4);
  EXPECT_NEAR(RectOfAdjuster(adjuster).AnchorMax().x, 1, 1e-6);
  EXPECT_NEAR(RectOfAdjuster(adjuster).AnchorMax().y, 0.9458f, 1e-4);

  Screen::SetSize(2436, 1125);
  adjuster.Calculate();
  EXPECT_EQ(adjuster.simulateType(), SafeAreaAdjuster::SimulateType::IPhoneXAndXs);
  EXPECT_NEAR(RectOfAdjuster(adjuster).AnchorMin().x, 132.0f / 2436, 1e-6);
  EXPECT_NEAR(RectOfAdjuster(adjuster).AnchorMin().y, 63.0f / 1125, 1e-6);

  // An unknown screen falls back to the device's own answer.
  Screen::SetSize(1080, 1920);
  deviceSafeArea = {0, 192, 1080, 1536};
  adjuster.Calculate();
  EXPECT_EQ(adjuster.simulateType(), SafeAreaAdjuster::SimulateType::None);
  EXPECT_NEAR(RectOfAdjuster(adjuster).AnchorMin().y, 0.1f, 1e-6);
}

class StripView : public Component {};

class StripViewSource final : public IViewSource<StripView> {
 public:
  StripView* Spawn(Ref<Node> parent) override { return &parent->AddChild("View").Add<StripView>(); }
  void Despawn(StripView& item) override { item.GetNode().Destroy(); }
};

/// A view that keeps clear of the banner strip, and the heights of the strips around its rectangle.
class StripViewController : public ViewController<StripView> {
 public:
  static void Describe(TypeBuilder<StripViewController>& type) {
    type.In(ServiceLocator::Testing::kTestModule).Extends<ViewController<StripView>>();
  }
  bool hasSafeArea() const override { return true; }
  bool hasFade() const override { return false; }
  bool affectedByBanner() const override { return true; }
  using ViewController::bottomSafeAreaHeight;
  using ViewController::topSafeAreaHeight;

 protected:
  void Build() override {}
};

TEST_F(SafeArea, AViewOfTheViewLayerKeepsClearOfTheStripWhenItsControllerAsks) {
  Tools::SafeListenerExtensions::SetRethrowsFailures(true);
  deviceSafeArea = {0, 96, 1080, 1728};
  stripShare = 0.1f;
  Node::Create("Camera").Add<Camera>();
  StripViewSource source;
  ServiceLocator::Context& context = Node::Create("Context").Add<ServiceLocator::Context>();
  context.AddAssetInstaller(std::make_shared<ServiceLocator::Testing::InstallerFunction>([&](auto& c) {
    c.template Register<Camera>().FromInstance(*Camera::Main());
    c.template Register<StripViewSource>().template To<IViewSource<StripView>>().FromInstance(source);
    c.template Register<StripViewController>().FromNew();
  }));
  context.SetViewer({});
  context.Register();
  context.Initialize();
  auto& controller = context.Resolve<StripViewController>();
  controller.Open(true, 0);
  Canvas::UpdateAll();

  const float height = context.Resolve<Viewer>().rectTransform().Size().y;
  EXPECT_NEAR(controller.bottomSafeAreaHeight(), (96 + 0.1f * 1728) / 1920 * height, 0.5f);
  EXPECT_NEAR(controller.topSafeAreaHeight(), 96.0f / 1920 * height, 0.5f);
  ShowStrip(0);
  EXPECT_NEAR(controller.bottomSafeAreaHeight(), 96.0f / 1920 * height, 0.5f);
}

TEST_F(SafeArea, LetsGoOfTheStripWhenDestroyed) {
  SafeAreaAdjuster& adjuster = Adjuster();
  ASSERT_EQ(stripListeners.size(), 1);
  adjuster.GetNode().Destroy();
  app.Step();
  EXPECT_THAT(stripListeners, IsEmpty());
}

}  // namespace
}  // namespace Glimmet::Vorn::Brask::View

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "brask/ostrel/bottom_area.h"
#include "brask/ostrel/native_data.h"
#include "brask/ostrel/super_user.h"
#include "brask/tools/safe_listener_extensions.h"
#include "brask/view/button.h"
#include "brask/view/safe_area_adjuster.h"
#include "engine/base/types/type_registry.h"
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
  SafeArea() {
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
}

TEST_F(SafeArea, AnEmptySafeAreaCollapsesTheRectangle) {
  deviceSafeArea = {};
  SafeAreaAdjuster& adjuster = Adjuster([](SafeAreaAdjuster& a) { a.isAutoScale = true; });
  EXPECT_EQ(RectOfAdjuster(adjuster).AnchorMin(), Vec2(0));
  EXPECT_EQ(RectOfAdjuster(adjuster).AnchorMax(), Vec2(0));
  EXPECT_EQ(adjuster.GetNode().LocalScale().x, 0);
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

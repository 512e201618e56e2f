// Every screen in every language, on the shapes of screen at both ends of the range and in its middle.

#include <gtest/gtest.h>

#include "engine/base/system/settings.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/ui_builder.h"
#include "framework/core/config/templates.h"
#include "framework/core/config/ui_elements.h"
#include "framework/device/update/updater.h"
#include "framework/device/views/native_popup.h"
#include "framework/monetization/ads/banner/bottom_area.h"
#include "framework/privacy/base_gdpr_manager.h"
#include "framework/privacy/default_gdpr_popup.h"
#include "framework/privacy/gdpr_manager.h"
#include "framework/privacy/privacy_notice_manager.h"
#include "game/core/data/user_data.h"
#include "game/core/hud/level_counter.h"
#include "game/core/tutorial/tutorial_manager.h"
#include "game/services/sdk_manager.h"
#include "game/ui/canvases/canvas_tutorial.h"
#include "game/ui/kit/button_looks.h"
#include "game/ui/manager/ui_manager.h"
#include "game/ui/theme/ui_resolver.h"
#include "play/player.h"
#include "play/screens/two_releases.h"

namespace Glimmet::Pexo {
namespace {

using Texts = SDKManager::Localization;

/// Bold text counts as large from this size on, in canvas units.
constexpr float kLargeText = 48;
// Scaled boxes rarely end on whole pixels, so half a pixel of difference counts as none.
constexpr float kPixelTolerance = 0.5f;

// The relative luminance of WCAG: each channel is taken out of the sRGB curve before the three are
// weighed. A grey of 0.5 comes to ((0.5 + 0.055) / 1.055) ^ 2.4, about 0.214, not 0.5.
float Luminance(Color color) {
  const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

/// What its canvas draws below the label's middle; nothing when that is a full-colour picture.
std::optional<Color> ColorBehind(const Label& label) {
  // The middle of the text, not of the label's rect, since short text may stand at one side of a
  // wide rect.
  const Vec2 middle = label.GetRect().ScreenBounds(label.TextBounds()).Center();
  // The camera's background is what shows where no image covers the point.
  std::optional<Color> behind = Camera::Main()->BackgroundColor();
  for (const auto& graphic : Canvas::RootOf(label.GetNode())->GetNode().GetAllInChildren<Graphic>()) {
    // The walk takes the tree's order for the drawing order, so whatever comes after the label
    // lies above it and cannot be its ground.
    if (graphic == &label) break;
    const auto image = graphic.As<Image>();
    if (!image || !image->IsVisible() || !image->GetRect().ContainsScreenPoint(middle)) continue;
    if (image->GetNode().Name() == "Outline") continue;
    const Color color = image->GetColor();
    // A translucent image is mixed with what lies below it: black at alpha 0.5 over white gives a
    // grey of 0.5. An image that keeps its aspect counts as a picture and clears the result; a
    // plain image after it starts again from its own colour, whatever its alpha.
    behind = image->PreservesAspect() ? std::nullopt : std::optional(Lerp(behind.value_or(color), color, color.a));
  }
  return behind;
}

// The trace names the label's path and text, since one call of the layout checks goes through many
// labels in many languages.
void ExpectReadable(const Label& label) {
  SCOPED_TRACE(label.GetNode().Path() + ": " + label.Text());
  EXPECT_TRUE(label.Fits());
  // A "%@" still in the text is a placeholder that nothing has filled in.
  EXPECT_EQ(label.Text().find("%@"), std::string::npos);
  const std::optional<Color> behind = ColorBehind(label);
  // Over a picture there is no single colour to compare with, so the contrast is left out.
  if (!behind) return;
  // The braces choose the std::minmax that returns values; the form with two arguments would
  // return references to temporaries that are gone by the next line.
  const auto [darker, lighter] = std::minmax({Luminance(label.GetColor()), Luminance(*behind)});
  // The 0.05 keeps the ratio finite on black: white on black gives 1.05 / 0.05 = 21. White on a
  // grey of 0.5 gives 1.05 / 0.264, about 3.98, which is enough for large text but not for small.
  EXPECT_GE((lighter + 0.05f) / (darker + 0.05f), label.FontSize() >= kLargeText ? 3 : 4.5f);
}

// Looks at whatever the driver offers at this moment, not below a given node, so a screen left
// open underneath would be measured along with the one meant.
void ExpectSoundControls() {
  const auto buttons = Drive::OfferedButtons();
  // The touch size is in canvas units and the boxes are in pixels, so it is scaled to this screen
  // first.
  const float smallest = kSmallestTouchSize * CanvasScaler().PixelsPerUnit(Screen::Size()) - kPixelTolerance;
  // Negative insets push the edges outwards, which lets a box stick out by the tolerance.
  const Rect screen = Insets::All(-kPixelTolerance).Apply(Rect::FromCorners({0, 0}, Screen::Size()));
  for (auto button = buttons.begin(); button != buttons.end(); ++button) {
    SCOPED_TRACE(button->name);
    EXPECT_GE(std::min(button->box.width, button->box.height), smallest);
    EXPECT_TRUE(screen.Contains(button->box.Min()) && screen.Contains(button->box.Max()));
    for (auto other = button + 1; other != buttons.end(); ++other) {
      // The extent that two boxes share on each axis, negative where they are apart. Boxes at 0 to
      // 100 and 90 to 200 share 10 in x, yet with 20 between them in y the smaller value is -20,
      // and they do not overlap.
      const Vec2 shared = glm::min(button->box.Max(), other->box.Max()) - glm::max(button->box.Min(), other->box.Min());
      EXPECT_LT(std::min(shared.x, shared.y), kPixelTolerance) << "overlaps " << other->name;
    }
  }
}

/// Checks what shows below `root` in each language and both themes.
void ExpectSoundLayout(const Node& root, const Callback& refresh = {}) {
  // Nothing is set back at the end: the last language and the dark theme stay in force for
  // whatever the caller does next.
  for (const Language language : Texts::GetAvailableLanguages()) {
    Texts::SetLanguage(language);
    // The resets and the refresh come after the change of language, so that the texts they write
    // are in the new one.
    for (const auto& button : root.GetAllInChildren<UIButton>()) button->Reset();
    for (const auto& counter : root.GetAllInChildren<LevelCounter>()) counter->Reset();
    CallIfSet(refresh);
    for (const bool isDark : {false, true}) {
      UserData::DarkMode.Set(isDark);
      UIManager::Instance->UpdateUIMode();
      // The canvases are brought up to date by hand, as the loop measures right after the change
      // without waiting for a frame.
      Canvas::UpdateAll();
      for (const auto& label : root.GetAllInChildren<Label>()) {
        if (label->IsVisible() && !label->Text().empty()) ExpectReadable(*label);
      }
    }
  }
}

// Measures the controls before the layout, because the layout check goes through the languages and
// leaves the last one behind. The second after the button appears gives its entrance time to end.
void ExpectSoundMenu(Player& player, std::string_view button) {
  player.Do(fmt::format("until button {}", button)).Wait(1);
  ExpectSoundControls();
  ExpectSoundLayout(UIManager::Instance->GetNode());
}

/// Past the manager, so that a waiting popup stays.
void ExpectSoundPopup(Player& player, PopupName name) {
  UIPopup& popup = UIManager::Instance->GetPopup(name);
  // The popup is opened directly, so the background that belongs under it has to be opened and
  // closed here too.
  UIManager::Instance->OpenCanvas(CanvasName::BackgroundUnclosable, MenuName::None);
  // Opening the popup again for each language makes it take its texts afresh. The labels are
  // measured right after that, the controls after half a second, once they have had time to
  // settle.
  ExpectSoundLayout(popup.GetNode(), [&] { popup.Open({}); });
  player.Wait(0.5);
  ExpectSoundControls();
  // Both are closed again because the next popup of the caller's loop would otherwise share the
  // screen with this one.
  popup.Close({});
  UIManager::Instance->CloseCanvas(CanvasName::BackgroundUnclosable);
  player.Wait(0.25);
}

struct Device {
  int width;
  int height;
  const char* platform;
};

// Each TEST_P of this suite runs once per device, which gives the window's size and the platform
// setting.
class Layout : public testing::TestWithParam<Device> {
 protected:
  // The stored number is that of the last level won, so level 4 is reached by storing 3. Size and
  // platform go in before the player is built, because the game reads them as it starts.
  static Player BeforeLevel(int level, std::vector<std::string> settings = {}) {
    Drive::DriveOptions options;
    options.launch.size = Vec2(GetParam().width, GetParam().height);
    settings.push_back(fmt::format("app.platform={}", GetParam().platform));
    Player player(std::move(settings), options);
    player.Do("step 1").Do(fmt::format("put PEXO_RegularLevel {}", level - 1));
    return player;
  }
};

TEST_P(Layout, HoldsOnTheMainMenuAndInEveryPopup) {
  Player player = BeforeLevel(4);
  player.Do("until status MainMenu");
  // With both marked as shown, neither tutorial steps in front of the menu when the side button
  // enters.
  UserData::IsExplorerPlayTutorialShown.Set(true);
  UserData::IsRegularPlayTutorialShown.Set(true);
  // These buttons are brought in by hand, so that the menu is measured with its extra buttons as
  // well as the usual ones.
  for (const ButtonName name : {ButtonName::Owe, ButtonName::NoAds, ButtonName::SideExplorerLevel}) {
    UIManager::Instance->EnterButton(CanvasName::MainMenu, name);
  }
  ExpectSoundMenu(player, "RegularPlay");
  // Going through the manager's own map means that a popup added there is measured without a
  // change here.
  for (const auto& [name, popup] : UIManager::Instance->popups) ExpectSoundPopup(player, name);

  auto& tutorial = UIManager::Instance->GetCanvas<CanvasTutorial>(CanvasName::Tutorial);
  // The tutorial's content is switched on without a tutorial running; the loop below then puts one
  // text after another into its label.
  tutorial.SetContentActive(true);
  for (const char* key :
       {"HintTutorial", "AnswersTutorialNoCount", "OweTutorialInfo", "AllLevelCompletionTutorial",
        "ExplorerStagesTutorial", "ExplorerStagesSavedTutorial", "ExplorerStagesSavedTutorialNewLevels"}) {
    // The text is looked up inside the refresh, since it has to be read again after each change of
    // language.
    ExpectSoundLayout(tutorial.GetNode(),
                      [&] { tutorial.textHolder->GetInChildren<Label>()->SetText(Texts::GetText(key)); });
  }
}

TEST_P(Layout, HoldsAmongTheExplorerStagesBeforeAndAfterARelease) {
  Player player = BeforeLevel(9, {kTwoReleases});
  UserData::IsRegularLevelButtonTutorialShown.Set(true);
  ExpectSoundMenu(player, "SideRegularLevel");
  // The clock moves past the second release, so the same menu is measured again with new levels
  // waiting.
  ExpectSoundMenu(player.Do("clock 200000"), "SideRegularLevel");
}

TEST_P(Layout, HoldsInALevelAndAfterIt) {
  Player player = BeforeLevel(3);
  ExpectSoundMenu(player.Play(), "Hint");
  const Drive::LevelState level = *player.State().level;
  // The driver counts y from the top, so a larger y is lower: the upper picture starts below the
  // settings button, and the lower one ends above the hint button.
  EXPECT_GT(level.upper.y, Drive::FindButton("OpenSettings")->box.Max().y);
  EXPECT_LT(level.lower.Max().y, Drive::FindButton("Hint")->box.y);
  EXPECT_GT(level.upper.x, 0);
  EXPECT_GT(Drive::FindButton("OpenSettings")->box.x, level.upper.Center().x);
  ExpectSoundPopup(player, PopupName::Settings);

  // The level's end and the menu after it are measured in the same run, so their controls are
  // checked in the language and theme that the check before left behind.
  ExpectSoundMenu(player.Win(), "Claim");
  ExpectSoundMenu(player.Press("Claim"), "RegularPlay");
}

TEST_P(Layout, TheIdleSupportButtonKeepsItsGapBesideTheSettingsButton) {
  // Passive times of 1 bring the idle button up soon after the last touch on each of the screens.
  const std::string props = R"(backend.remote_config.PEXO_extra_support_button_props={"activationStatus": true,
      "mainMenuPassiveTime": 1, "gameplayPassiveTime": 1, "levelSuccessPassiveTime": 1})";
  Player player = BeforeLevel(4, {props});
  const auto gapOn = [&player](std::string_view menu) {
    SCOPED_TRACE(menu);
    player.Do(fmt::format("until menu {}", menu)).Do("until button ExtraSupport").Wait(1);
    ExpectSoundControls();
    const Rect settings = Drive::FindButton("OpenSettings").value().box;
    const Rect support = Drive::FindButton("ExtraSupport").value().box;
    EXPECT_NEAR(support.Center().y, settings.Center().y, kPixelTolerance);
    // From the right edge of the support button to the left edge of the settings button. A support
    // button that ends at 980 beside settings that start at 1000 gives 20; a negative gap would
    // mean that they overlap.
    return settings.x - support.Max().x;
  };
  // Where it first shows decides nothing: the settings button rests elsewhere in a level than on the menu.
  const float gap = gapOn("Main");
  // The first gap needs only to be positive; it is then the measure for the level and for the
  // return to the menu.
  EXPECT_GT(gap, 0);
  player.Play();
  EXPECT_NEAR(gapOn("RegularGameplay"), gap, kPixelTolerance);
  player.Press("OpenSettings").Press("Home");
  EXPECT_NEAR(gapOn("Main"), gap, kPixelTolerance);
}

TEST_P(Layout, HoldsInBothUpdatePrompts) {
  Player player = BeforeLevel(4);
  player.Do("until status MainMenu");
  Node& canvas = Vorn::Ostrel::Core::Internal::UIElements::CanvasTransform().GetNode();
  for (const auto& [name, start] : std::vector<std::pair<std::string, Callback>>{
           {"ForceUpdateFlexible", &Vorn::Ostrel::Tools::Updater::StartUpdateFlexible},
           {"ForceUpdateImmediate", &Vorn::Ostrel::Tools::Updater::StartUpdateImmediate}}) {
    SCOPED_TRACE(name);
    // Each language builds the prompt anew, as a prompt reads its texts when it opens.
    ExpectSoundLayout(canvas, [&] {
      // Both names are looked for, so the second round also clears the prompt that the first one
      // left. DestroyNow takes it away before the new prompt is built; otherwise the labels of two
      // prompts would be measured together.
      for (const char* open : {"ForceUpdateFlexible", "ForceUpdateImmediate"}) {
        if (const Ref<Node> prompt = canvas.Find(open)) prompt->DestroyNow();
      }
      start();
    });
    player.Wait(0.5);
    ExpectSoundControls();
  }
}

/// The framework's screens take the device's language, so each language gets a start of its own.
void ExpectSoundFrameworkScreen(Player& player, const Node& root) {
  // The controls are checked once, as the themes change colours and not places.
  player.Wait(0.25);
  ExpectSoundControls();
  for (const bool isDark : {false, true}) {
    UserData::DarkMode.Set(isDark);
    // These screens are passed in as nodes of their own, so their resolvers are run here instead
    // of through the UI manager.
    for (const auto& resolver : root.GetAllInChildren<UIResolver>()) resolver->Resolve();
    Canvas::UpdateAll();
    for (const auto& label : root.GetAllInChildren<Label>()) {
      if (label->IsVisible() && !label->Text().empty()) ExpectReadable(*label);
    }
  }
  // The next screen of the same start begins in the light theme again.
  UserData::DarkMode.Set(false);
}

TEST_P(Layout, HoldsInTheConsentScreensOfTheFramework) {
  namespace Privacy = Vorn::Ostrel::Privacy;
  for (const Language language : Texts::GetAvailableLanguages()) {
    SCOPED_TRACE(EnumName(language));
    // The language is a device setting here and has to be in place before the start; setting it
    // later through the game's texts would not reach these screens.
    Player player = BeforeLevel(4, {fmt::format("device.language={}", EnumName(language))});
    player.Do("until status MainMenu");

    Privacy::GdprManager::OpenPopup();
    player.Do("step 1");
    const Node& panel = *Privacy::GdprManager::PrivacyPanel();
    const auto& pages = panel.Require<Privacy::DefaultGdprPopup>()._pages;
    for (const Ref<Node>& page : pages) {
      // One page is active at a time. With several active, the check of the controls would report
      // buttons of different pages as overlapping.
      for (const Ref<Node>& other : pages) other->SetActive(other == page);
      ExpectSoundFrameworkScreen(player, panel);
    }
    // Each screen is closed before the next opens, since the check of the controls takes in
    // whatever is offered.
    Privacy::GdprManager::Instance().ClosePopup();

    Privacy::PrivacyNoticeManager::OpenPopup();
    ExpectSoundFrameworkScreen(player, *Privacy::PrivacyNoticeManager::InfoPopup());
    Privacy::PrivacyNoticeManager::ClosePopup();

    Node& prompt = Vorn::Ostrel::Core::Templates::Instantiate(
        "Ostrel.PreATTPopup", Vorn::Ostrel::Core::Internal::UIElements::CanvasTransform().GetNode());
    ExpectSoundFrameworkScreen(player, prompt);
    prompt.Destroy();
    player.Wait(0.25);
  }
}

/// What the player sees of a node and all below it, in pixels from the screen's bottom left.
Rect DrawnBounds(const Node& node) {
  // The box grows around each visible image, so a badge that sticks out of its button counts as
  // part of it.
  std::optional<Rect> bounds;
  for (const auto& image : node.GetAllInChildren<Image>()) {
    if (!image->IsVisible()) continue;
    const Rect drawn = image->GetRect().ScreenBounds();
    bounds =
        bounds ? Rect::FromCorners(glm::min(bounds->Min(), drawn.Min()), glm::max(bounds->Max(), drawn.Max())) : drawn;
  }
  // A node with nothing visible throws here, which fails the test instead of passing an empty box
  // on to the gap checks.
  return bounds.value();
}

/// The gameplay screen with the banner's strip, on the shapes of the other screens and the squarer ones between.
class StripLayout : public Layout {};

/// Every screen shape keeps clear space between the bar, the pictures, the hint button with its badge and the strip:
/// the hint below the pictures, or beside the lower one where there is no room below.
TEST_P(StripLayout, KeepsItsGapsAboveTheBannersStrip) {
  namespace Monetization = Vorn::Ostrel::Monetization;
  Drive::DriveOptions options;
  options.launch.size = Vec2(GetParam().width, GetParam().height);
  Player player({fmt::format("app.platform={}", GetParam().platform)}, options);
  player.Do("step 1");
  UserData::RegularLevel.Set(14);
  player.Play().Wait(2);
  // The gaps below are measured from the strip's top edge, so without a strip the test stops here.
  ASSERT_TRUE(Monetization::BottomArea::IsActive());
  ExpectSoundControls();

  const float pixelsPerUnit = CanvasScaler().PixelsPerUnit(Screen::Size());
  // The gap of 16 is in canvas units: at half a pixel per unit it asks for 8 - 0.5 = 7.5 pixels.
  const float leastGap = 16 * pixelsPerUnit - kPixelTolerance;
  // Turns a box of the driver, counted from the top, into one counted from the bottom like
  // DrawnBounds. On a screen 1920 high, a box at y 300 with a height of 500 ends at 800 and
  // becomes y 1120.
  const auto fromBottom = [](Rect box) { return Rect{box.x, Screen::Size().y - box.Max().y, box.width, box.height}; };
  const Drive::LevelState level = *player.State().level;
  const Rect upper = fromBottom(level.upper);
  const Rect lower = fromBottom(level.lower);
  const Rect bar =
      DrawnBounds(UIManager::Instance->GetUIElementGameObjectFromCanvas(CanvasName::TopArea, UIElementName::Answers));
  const Rect hint =
      DrawnBounds(UIManager::Instance->GetUIButtonFromCanvas(CanvasName::BottomArea, ButtonName::Hint).GetNode());
  const float stripTop = Screen::Size().y * Monetization::BottomArea::RelativeSafeHeight();

  EXPECT_GE(bar.y - upper.Max().y, leastGap);
  EXPECT_GE(lower.y - stripTop, leastGap);
  // Towards the strip the hint needs just to stay clear; the full gap is asked for between the
  // strip and the lower picture.
  EXPECT_GT(hint.y - stripTop, kPixelTolerance);
  // A hint that starts right of the lower picture stands beside it, so the gaps that count are
  // those to the picture and to the screen's edge. Otherwise its top has to stay below the
  // picture.
  if (hint.x >= lower.Max().x) {
    EXPECT_GE(hint.x - lower.Max().x, leastGap);
    EXPECT_GE(Screen::Size().x - hint.Max().x, leastGap);
  } else {
    EXPECT_GE(lower.y - hint.Max().y, leastGap);
  }
}

/// How far the arrow's art stands off the edge of `item` that it points at, in canvas units, over a whole swing.
std::pair<float, float> ArrowGap(Player& player, const Node& item, bool isAbove) {
  const auto& tutorial = UIManager::Instance->GetCanvas<CanvasTutorial>(CanvasName::Tutorial);
  const RectTransform& art = tutorial.arrow->Child(0).Require<RectTransform>();
  const Rect target = item.Require<RectTransform>().WorldBounds();
  // How much of the world one canvas unit takes up, from the item's own height in both. An item 2
  // high in the world and 100 in units gives 0.02, so a gap of 0.5 in the world is 25 units.
  const float worldPerUnit = target.height / item.Require<RectTransform>().LocalRect().height;
  float nearest = std::numeric_limits<float>::max();
  // This has to be lowest(), as min() of a float is the smallest positive value and would hide
  // gaps that stay negative.
  float farthest = std::numeric_limits<float>::lowest();
  for (int frame = 0; frame < 120; ++frame) {
    player.Do("step 1");
    const Rect arrow = art.WorldBounds();
    // A negative gap means that the art reaches over the edge it points at.
    const float gap = (isAbove ? arrow.y - target.Max().y : target.y - arrow.Max().y) / worldPerUnit;
    nearest = std::min(nearest, gap);
    farthest = std::max(farthest, gap);
  }
  return {nearest, farthest};
}

TEST_P(Layout, TheTutorialArrowsTouchWhatTheyPointAt) {
  // The level is not set here as in BeforeLevel, because the tutorial belongs to a fresh start.
  Drive::DriveOptions options;
  options.launch.size = Vec2(GetParam().width, GetParam().height);
  Player player({fmt::format("app.platform={}", GetParam().platform)}, options);
  player.Do("until status Gameplay");
  const auto isHighlighting = [] { return TutorialManager::Instance->isTutorialActive; };
  // The taps before the hint, and the zoom stage ended by a find.
  for (int find = 0; find < 4; ++find) {
    player.Wait(2.5);
    // The finds go down the list by index, so each tap lands on a difference that is still open.
    player.Tap(player.State().level->differences[find].upper);
  }
  // The arrow says something about its place only during a highlight, so the test ends here if
  // none comes within 10 seconds.
  ASSERT_TRUE(player.Host().StepUntil(isHighlighting, 10));
  Node& hint = UIManager::Instance->GetUIButtonFromCanvas(CanvasName::BottomArea, ButtonName::Hint).GetNode();
  const auto [hintNear, hintFar] = ArrowGap(player, hint, /*isAbove=*/true);
  // At its nearest the tip may be 8 units off the edge or over it, and at its farthest it stays
  // within 30.
  EXPECT_NEAR(hintNear, 0, 8);
  EXPECT_LT(hintFar, 30);

  // The tap in the corner ends the hint's highlight, and one more find leads on to the one at the
  // bar.
  player.Wait(0.7).Tap({5, 5}).Wait(1).Find();
  ASSERT_TRUE(player.Host().StepUntil(isHighlighting, 10));
  const Node& bar = UIManager::Instance->GetUIElementGameObjectFromCanvas(CanvasName::TopArea, UIElementName::Answers);
  const auto [barNear, barFar] = ArrowGap(player, bar, /*isAbove=*/false);
  EXPECT_NEAR(barNear, 0, 8);
  EXPECT_LT(barFar, 30);
}

/// The system's alerts, as the framework's services show them, in the phone's light and dark theme.
TEST_P(Layout, HoldsInTheSystemsAlerts) {
  if (std::string_view(GetParam().platform) != "Android") GTEST_SKIP() << "Only Android has the system's alerts";
  using Vorn::Ostrel::Tools::NativePopup;
  Player player = BeforeLevel(4);
  player.Do("until status MainMenu");
  // The texts are looked up when an alert is shown, not when the list is built, so each alert
  // comes in the language in force.
  const auto button = [](const char* key) { return Vorn::Ostrel::Tools::NativeButton{Texts::GetText(key), {}}; };
  const auto formButton = [](const char* key) {
    return Vorn::Ostrel::Tools::NativeFormButton{Texts::GetText(key), {}};
  };
  const std::function<void()> alerts[] = {
      [&] {
        NativePopup::Prompt(Texts::GetText("RateUs"), Texts::GetText("RateUsContent"), button("LetsGo"), button("Home"),
                            button("Restart"));
      },
      [&] {
        NativePopup::Prompt(Texts::GetText("NoAds"), Texts::GetText("NoAdsContent"), Texts::GetText("NoAds"),
                            "https://example.org/privacy", button("LetsGo"));
      },
      [&] {
        NativePopup::PromptForm(Texts::GetText("HelpAndSupport"), Texts::GetText("NoInternetContent"), "",
                                formButton("LetsGo"), formButton("Home"));
      },
      // The longest text of the purchases' alerts.
      [&] {
        NativePopup::Prompt(Texts::GetText("PaymentPendingTitle"), Texts::GetText("PaymentPendingMessage"), {"OK", {}});
      },
  };
  for (const Language language : Texts::GetAvailableLanguages()) {
    Texts::SetLanguage(language);
    for (const auto& show : alerts) {
      show();
      player.Wait(0.1);
      // The dialogs hang below the persistent root, so they are looked up there, anew for each
      // alert.
      const Ref<Node> dialogs = SceneTree::Get().PersistentRoot().Find("NativeDialogs");
      ASSERT_TRUE(dialogs);
      for (const bool isDark : {false, true}) {
        // The system's alerts follow the phone's theme, which is a device setting, and not the
        // game's own DarkMode.
        Settings::Set("device.dark_mode", isDark ? "true" : "false");
        player.Wait(0.05);
        Canvas::UpdateAll();
        for (const auto& label : dialogs->GetAllInChildren<Label>()) {
          if (label->IsVisible() && !label->Text().empty()) ExpectReadable(*label);
        }
        ExpectSoundControls();
      }
      // An alert with a single button has no negative one, so the positive one closes it. Each
      // alert has to be gone before the next is shown, or two would be measured at once.
      player.Press(Drive::FindButton("AlertNegative") ? "AlertNegative" : "AlertPositive").Wait(0.1);
      EXPECT_FALSE(Drive::FindButton("AlertPositive"));
    }
  }
  // The setting is static and not part of the player, so it is put back for the tests that run
  // after this one.
  Settings::Set("device.dark_mode", "false");
}

// GoogleTest wants unique names made of letters, digits and underscores, such as 1080x1920. Two
// devices of one size in the same suite would clash, even on different platforms.
std::string ShapeName(const testing::TestParamInfo<Device>& info) {
  return fmt::format("{}x{}", info.param.width, info.param.height);
}

INSTANTIATE_TEST_SUITE_P(Screens, Layout,
                         testing::Values(Device{1080, 1920, "Android"}, Device{1080, 2340, "Android"},
                                         Device{1536, 2048, "IOS"}),
                         ShapeName);
// GoogleTest ties tests to the suite they name, so the squarer shapes run the strip's test and not
// those written for Layout, although the fixture derives from it.
INSTANTIATE_TEST_SUITE_P(Screens, StripLayout,
                         testing::Values(Device{1080, 1920, "Android"}, Device{1080, 2340, "Android"},
                                         Device{1536, 2048, "IOS"}, Device{720, 1080, "Android"},
                                         Device{756, 1080, "Android"}, Device{810, 1080, "Android"}),
                         ShapeName);

}  // namespace
}  // namespace Glimmet::Pexo

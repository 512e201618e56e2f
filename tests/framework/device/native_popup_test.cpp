/*
 * Opens native popups in a test app and presses their buttons as a player would, then checks which
 * actions ran, what was logged and which Java calls were made. A prompt only becomes visible after
 * a few steps, so a test opens it, calls Settle, and then uses Press, which finds a button by its
 * name on the screen, taps its centre and settles again. Taps supplies buttons whose actions note
 * their labels in one list, so the order and number of runs can be compared. The address check and
 * the link markup are plain functions and are tested without an app.
 */
#include "framework/device/views/native_popup.h"

#include <functional>

#include <gmock/gmock.h>

#include "engine/input/input_queue.h"
#include "engine/scene/time.h"
#include "framework/core/log/log.h"
#include "framework/device/android_app.h"
#include "framework/device/views/native_popup_android.h"
#include "support/sdk_log.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

using Internal::NativePopupAndroid;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The taps that the buttons' actions saw, by their labels.
struct Taps {
  // Kept in the order in which the actions ran; the buttons write here through a captured this, so
  // a Taps must not be moved once it has handed out a button.
  std::vector<std::string> seen;
  NativeButton Button(std::string label) {
    return {label, [this, label] { seen.push_back(label); }};
  }
  NativeFormButton FormButton(std::string label) {
    return {label, [this, label](const std::string& text) { seen.push_back(label + ":" + text); }};
  }
};

/// Lets the dialog reach the screen, through the UI thread and back.
void Settle(TestApp& app) {
  app.Step(3);
}

// True means only that the button was on the screen and was tapped, not that its action ran; a
// disabled button gives true as well. False means that no such button is shown.
bool Press(TestApp& app, std::string_view button) {
  const Ref<RectTransform> rect = Shown(button);
  if (!rect) return false;
  TapAt(app, rect->ScreenBounds().Center());
  Settle(app);
  return true;
}

TEST(NativePopup, EachButtonRunsItsOwnActionOnceOnTheMainThread) {
  struct Case {
    int buttons;
    const char* pressed;
    const char* runs;
  };
  // The second button's place depends on the count: with two buttons it is the negative one, with
  // three it becomes the neutral one and the third takes the negative place.
  for (const auto& [buttons, pressed, runs] :
       {Case{1, "AlertPositive", "first"}, Case{2, "AlertPositive", "first"}, Case{2, "AlertNegative", "second"},
        Case{3, "AlertPositive", "first"}, Case{3, "AlertNeutral", "second"}, Case{3, "AlertNegative", "third"}}) {
    TestApp app(AndroidApp());
    Taps taps;
    const std::thread::id mainThread = std::this_thread::get_id();
    bool onMainThread = false;
    // Only the first button notes its thread, so the check below is made just for the rows that
    // press it.
    NativeButton first{"One", [&] {
                         onMainThread = std::this_thread::get_id() == mainThread;
                         taps.seen.emplace_back("first");
                       }};
    if (buttons == 1) NativePopup::Prompt("Title", "Text", first);
    if (buttons == 2) NativePopup::Prompt("Title", "Text", first, taps.Button("second"));
    if (buttons == 3) NativePopup::Prompt("Title", "Text", first, taps.Button("second"), taps.Button("third"));
    Settle(app);
    ASSERT_TRUE(Press(app, pressed)) << buttons << " " << pressed;
    EXPECT_THAT(taps.seen, ElementsAre(runs)) << buttons << " " << pressed;
    if (taps.seen.front() == "first") EXPECT_TRUE(onMainThread);
    EXPECT_FALSE(Shown("AlertPositive"));
    // The dialog is gone after one press, so the same button cannot be found again and its action
    // cannot run twice.
    EXPECT_FALSE(Press(app, pressed));
    EXPECT_EQ(taps.seen.size(), 1);
  }
}

TEST(NativePopup, EveryDialogKeepsItsOwnActions) {
  TestApp app(AndroidApp());
  Taps taps;
  NativePopup::Prompt("First", "Text", taps.Button("first"), taps.Button("first's no"));
  Settle(app);
  NativePopup::Prompt("Second", "Text", taps.Button("second"), taps.Button("second's no"));
  Settle(app);
  // The newer dialog lies on top; the older one answers with its own actions once the newer is gone.
  ASSERT_TRUE(Press(app, "AlertNegative"));
  ASSERT_TRUE(Press(app, "AlertPositive"));
  EXPECT_THAT(taps.seen, ElementsAre("second's no", "first"));
}

TEST(NativePopup, TheBackKeyClosesAnAlertWithoutAnActionAndNeverReachesTheGame) {
  TestApp app(AndroidApp());
  Taps taps;
  NativePopup::Prompt("Title", "Text", taps.Button("ok"));
  Settle(app);
  // With the game's time stopped the dialog must still take the key and close, since a game may
  // well be paused while a popup is open.
  Time::SetScale(0);
  InputQueue::PressKey(Key::Escape);
  app.Step();
  // The open dialog swallows the key in the frame it is pressed; otherwise the game would act on
  // the same press that closes the alert.
  EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
  Settle(app);
  EXPECT_FALSE(Shown("AlertPositive"));
  EXPECT_THAT(taps.seen, IsEmpty());
  EXPECT_THAT(SdkCalls("java", "AlertDialog.close"), ElementsAre(HasSubstr(R"("by":"back")")));

  // Once no dialog is open, the game has its keys again.
  InputQueue::PressKey(Key::Escape);
  app.Step();
  EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
}

TEST(NativePopup, TheFormEnablesOkForAnAddressAndLogsNoneOfIt) {
  // Debug logging is switched on because the last checks need the lines about the text to be
  // written, and must then find no typed text in them.
  TestApp app(AndroidApp(), Core::kDebug);
  Taps taps;
  NativePopup::PromptForm("Mail", "Where to?", "", taps.FormButton("ok"), taps.FormButton("cancel"));
  Settle(app);
  ASSERT_TRUE(Shown("AlertPositive"));
  const auto typeAndPressOk = [&](std::string_view text) {
    InputQueue::Type(text);
    Settle(app);
    EXPECT_TRUE(Press(app, "AlertPositive"));
  };
  // OK does nothing until the text reads as an address.
  typeAndPressOk(" a");
  typeAndPressOk("@b");
  EXPECT_THAT(taps.seen, IsEmpty());
  typeAndPressOk(".cd ");
  // One entry in all: the two earlier presses ran nothing, and the action gets the text without
  // the spaces typed around it.
  EXPECT_THAT(taps.seen, ElementsAre("ok:a@b.cd"));
  EXPECT_TRUE(app.Logged("Text changed: "));
  EXPECT_TRUE(app.Logged("Is valid: True"));
  EXPECT_FALSE(app.Logged("a@b"));

  // A form answers only by its buttons, and Cancel hands over the trimmed text too.
  NativePopup::PromptForm("Mail", "Where to?", "  x@y.z ", taps.FormButton("ok"), taps.FormButton("cancel"));
  Settle(app);
  // An alert would close on this key, but the form stays open, which the press on its Cancel
  // button then proves.
  InputQueue::PressKey(Key::Escape);
  Settle(app);
  ASSERT_TRUE(Press(app, "AlertNegative"));
  EXPECT_THAT(taps.seen, ElementsAre("ok:a@b.cd", "cancel:x@y.z"));
}

TEST(NativePopup, AcceptsAnAddressAsSoonAsALetterAnAtSignALetterAndADotFollowEachOther) {
  const std::pair<const char*, bool> cases[] = {
      {"", false},     {"a", false},    {"a@b", false},          {"a@b.c", true}, {"1@x.", true},
      {"@b.c", false}, {"a@.c", false}, {"my name a@b.c", true}, {"a@1.c", false}};
  for (const auto& [text, valid] : cases) EXPECT_EQ(NativePopupAndroid::IsValidAddress(text), valid) << text;
}

TEST(NativePopup, EscapesTheLinkIntoTheMarkupAndLinksOnlyWebAddresses) {
  struct Case {
    const char* description;
    const char* label;
    const char* url;
    const char* linked;
  };
  // The label is looked for in the raw description and escaped afterwards, so "& <b>" is found and
  // still comes out as text. A quote in the address is escaped too and cannot end the href. A
  // scheme other than http or https, an empty label, or one that does not occur leaves the
  // description without a link.
  for (const auto& [description, label, url, linked] : {
           Case{"Read the policy.", "policy", "https://a.org/p", R"(Read the <a href="https://a.org/p">policy</a>.)"},
           Case{"Read the policy.", "policy", R"(https://a.org/"><script>)",
                R"(Read the <a href="https://a.org/&quot;&gt;&lt;script&gt;">policy</a>.)"},
           Case{"Terms & <b>", "& <b>", "http://a.org", R"(Terms <a href="http://a.org">&amp; &lt;b&gt;</a>)"},
           Case{"Read the policy.", "policy", "javascript:alert(1)", "Read the policy."},
           Case{"Read the policy.", "", "https://a.org", "Read the policy."},
           Case{"Read the policy.", "terms", "https://a.org", "Read the policy."},
           Case{"", "policy", "https://a.org", ""},
       }) {
    EXPECT_EQ(NativePopupAndroid::LinkedDescription(description, label, url), linked) << description << label;
  }
}

TEST(NativePopup, ATapOnTheMessageOpensItsLinkOnTheDevice) {
  TestApp app(AndroidApp());
  Taps taps;
  NativePopup::Prompt("Title", "See the policy here.", "policy", "https://example.org/policy", taps.Button("ok"));
  Settle(app);
  // The tap falls on the middle of the message. It opens the address on the device, runs no
  // button's action and leaves the dialog open.
  ASSERT_TRUE(Press(app, "Message"));
  EXPECT_THAT(SdkCalls("java", "startActivity"), ElementsAre(HasSubstr(R"("data":"https://example.org/policy")")));
  EXPECT_THAT(taps.seen, IsEmpty());
  EXPECT_TRUE(Shown("AlertPositive"));
}

// No popup at all without Android, and none with a picture on Android.
TEST(NativePopup, WhatThePlatformCannotShowShowsNothingRunsNoActionAndLeavesNoFile) {
  // Each row pairs an app with prompts it cannot show and the message expected instead. The debug
  // log is on, so that the refusal can be found there.
  const struct {
    const char* where;
    AppDefinition app;
    std::function<void(Taps&)> prompt;
    std::string_view logged;
  } cases[] = {{"without Android", Core::CoreApp(),
                [](Taps& taps) {
                  NativePopup::Prompt("Title", "Text", taps.Button("ok"));
                  NativePopup::PromptWithImage("Title", "Text", Picture(2, 2), taps.Button("ok"));
                },
                "Native popup is not supported on this platform"},
               {"a picture on Android", AndroidApp(),
                [](Taps& taps) {
                  NativePopup::PromptWithImage("Title", "Text", Picture(2, 2), taps.Button("ok"), taps.Button("no"));
                },
                "ShowWithImage is not implemented in this platform"}};
  for (const auto& [where, definition, prompt, logged] : cases) {
    TestApp app(definition, Core::kDebug);
    Taps taps;
    prompt(taps);
    // Gives a dialog as many steps as Settle would, so its absence is not just a matter of looking
    // too early.
    app.Step(3);
    EXPECT_FALSE(Shown("AlertPositive")) << where;
    EXPECT_THAT(taps.seen, IsEmpty()) << where;
    EXPECT_TRUE(app.Logged(logged)) << where;
    EXPECT_FALSE(Files::Exists(Folders::Persistent() / NativePopup::TEMP_POPUP_IMAGE_NAME)) << where;
  }
}

}  // namespace
}  // namespace Glimmet::Vorn::Ostrel::Tools

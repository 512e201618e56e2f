/*
 * Checks the plain text, the label markup and the links that SpannedText makes from a piece of
 * HTML.
 */
#include "platform/java/android/android_dialogs.h"

#include <gmock/gmock.h>

namespace Glimmet::Platform::Java {
namespace {

TEST(SpannedText, ReadsTheMarkupAsTheSystemDoes) {
  struct Case {
    const char* html;
    const char* plain;
    const char* markup;
  };
  // Runs of spaces and line breaks shrink to one space, and those at the start go. A "<" that came
  // from an entity is followed by U+200B in the markup, so that the label shows "<b>" as text
  // instead of obeying it. A link whose address is empty gets neither colour nor bold.
  for (const auto& [html, plain, markup] : {
           Case{"Read the <a href=\"https://a.org/?x=1&amp;y=2\">policy</a>.", "Read the policy.",
                "Read the <color=#112233><b>policy</b></color>."},
           Case{"  Two\n  spaces &amp; a <i>tag</i> &lt;b&gt;", "Two spaces & a tag <b>",
                "Two spaces & a tag <\u200Bb>"},
           Case{"One<br>two</p><unknown>three", "One\ntwo\nthree", "One\ntwo\nthree"},
           Case{"3 &lt; 4 <a href=\"\">empty</a>", "3 < 4 empty", "3 < 4 empty"},
       }) {
    const SpannedText text(html);
    EXPECT_EQ(text.Plain(), plain) << html;
    EXPECT_EQ(text.LabelMarkup("#112233"), markup) << html;
  }
  // The address is decoded too: "&amp;" in the attribute becomes "&".
  const SpannedText linked(R"(<a href="https://a.org/?x=1&amp;y=2">policy</a>)");
  ASSERT_EQ(linked.Links().size(), 1);
  EXPECT_EQ(linked.Links().front().address, "https://a.org/?x=1&y=2");
}

}  // namespace
}  // namespace Glimmet::Platform::Java

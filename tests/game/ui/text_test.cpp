/*
 * Checks the texts on screen: string tables that match across languages, markers that become line
 * breaks, and Arabic that is wrapped and shaped. Each test starts its own app, and ShapeOfTable
 * leaves the language it was given switched on.
 */
#include <gmock/gmock.h>

#include "engine/base/strings/text_util.h"
#include "engine/scene/scene_tree.h"
#include "engine/text/arabic.h"
#include "engine/ui/ui_builder.h"
#include "framework/core/localization/localization.h"
#include "game/ui/text/arabic_text.h"
#include "game/ui/text/localized_text.h"
#include "support/test_app.h"

namespace Glimmet::Pexo {
namespace {

using Vorn::Ostrel::GameData::Language;
using Vorn::Ostrel::Tools::Localization;
using Vorn::Ostrel::Tools::LocalizedText;
using Vorn::Ostrel::Tools::LocalizedTMP;

Label& NewLabel(float width = 900) {
  return AddLabel(Node::Create("Root"), "Label", Place::Center({width, 600}), "");
}

/// Each key, with the placeholders that its text has.
std::vector<std::string> ShapeOfTable(Language language) {
  Localization::SetLanguage(language);
  std::vector<std::string> shape;
  for (const auto& [key, text] : Localization::Instance()) {
    EXPECT_FALSE(IsBlank(text)) << key;
    // A key whose text has XX is listed with XX behind it, so a translation that loses the
    // placeholder no longer equals the English list.
    shape.push_back(key + (Contains(text, "XX") ? " XX" : "") + (Contains(text, "YY") ? " YY" : ""));
  }
  // The tables are compared as lists, so a difference in order must not count.
  std::ranges::sort(shape);
  return shape;
}

TEST(StringTables, AllTenHaveTheSameKeysAndPlaceholders) {
  TestApp app;
  const std::vector<std::string> english = ShapeOfTable(Language::English);
  ASSERT_EQ(Localization::GetAvailableLanguages().size(), 10u);
  for (const Language language : Localization::GetAvailableLanguages()) {
    EXPECT_THAT(ShapeOfTable(language), testing::ContainerEq(english)) << EnumName(language);
  }
}

TEST(LocalizedLabels, TurnMarkersIntoLineBreaks) {
  TestApp app;
  const std::string marked = "a b\\newlinec/newlinednewline";
  auto& plain = NewLabel().GetNode().Add<LocalizedText>("Play");
  plain.SetText(marked);
  // The bare word newline stays as it is here, while the rich label below breaks there too.
  EXPECT_EQ(plain.GetText(), "a b\nc\ndnewline");

  auto& rich = NewLabel().GetNode().Add<LocalizedTMP>("Play");
  int changes = 0;
  rich.TextChanged = [&] { ++changes; };
  rich.FixedLineCount = true;
  rich.SetText(marked);
  // With a fixed line count the space turns into a no-break space, so the label cannot wrap there.
  EXPECT_EQ(rich.GetText(), "a\u00A0b\nc\nd\n");
  EXPECT_EQ(changes, 1);
}

TEST(ArabicText, WrapsInReadingOrderAndThenRests) {
  TestApp app;
  const auto shaped = [](std::string_view text) { return ShapeArabic(text, false, false); };
  Label& label = NewLabel();
  auto& arabic = label.GetNode().Add<ArabicTextMeshPro>();
  arabic.Text = "اكتشف الفروق\n\nالعب\n";
  app.Step(2);
  // The empty line in the middle stays, and the break at the end goes.
  EXPECT_EQ(label.Text(), shaped("اكتشف الفروق") + "\n\n" + shaped("العب"));

  arabic.Text = "اكتشف الفروق";
  label.GetRect().SetLength(Axis::X, 200);
  app.Step();
  // Lines are shaped one by one, so the word read first stands on top.
  EXPECT_EQ(label.Text(), shaped("اكتشف") + "\n" + shaped("الفروق"));

  const auto revision = SceneTree::Get().Revision();
  app.Step(3);
  // Once the text has settled, later frames must not change the scene.
  EXPECT_EQ(SceneTree::Get().Revision(), revision);

  arabic.Text.clear();
  arabic.StartRoutine(ArabicTextMeshPro::FixAllNextFrame());
  app.Step(3);
  EXPECT_EQ(label.Text(), "");
}

}  // namespace
}  // namespace Glimmet::Pexo

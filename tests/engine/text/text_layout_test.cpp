/*
 * Shapes strings with the fonts in the assets folder, lays them out in an area and checks the
 * lines and glyphs that come back. ShapeText picks a face for each character, and LayOutText
 * breaks and places the result. Wrapping widths are measured from a piece of text, so those
 * expectations name words and not numbers. The last two tests check Arabic shaping and tag parsing
 * without any font.
 */
#include "engine/text/text_layout.h"

#include <fstream>
#include <iterator>

#include <gmock/gmock.h>

#include "engine/assets/folders.h"
#include "engine/base/strings/utf8.h"
#include "engine/text/arabic.h"
#include "support/temp_folder.h"
#include "support/test_app.h"

namespace Glimmet {
namespace {

using testing::ElementsAre;

class TextLayoutTest : public testing::Test {
 protected:
  ShapedText Shape(std::string_view text, const ShapingOptions& options = {}) {
    return ShapeText(text, fonts.Named("display"), fonts, options);
  }
  // Measured in the default format, so a format passed to Wrapped with another font size would no
  // longer match this width.
  float WidthOf(std::string_view text) { return MeasureText(Shape(text), {}).x; }

  /// The source of each line when `text` is wrapped to the width of `widest`.
  std::vector<std::string> Wrapped(std::string_view text, std::string_view widest, const TextFormat& format = {}) {
    const std::vector<TextLine> lines = LayOutText(Shape(text), format, {WidthOf(widest), 1000}).lines;
    std::vector<std::string> pieces;
    for (size_t i = 0; i < lines.size(); ++i) {
      // A line runs up to the start of the next, so its trailing spaces and line break belong to
      // it. Positions count characters: in "größer als  wir" the second line starts at 12, which
      // is byte 14.
      const size_t end = i + 1 < lines.size() ? lines[i + 1].firstCharacter : Utf8::Length(text);
      pieces.push_back(Utf8::Substring(text, lines[i].firstCharacter, end - lines[i].firstCharacter));
    }
    return pieces;
  }

  /// From left to right. A face may hold one shape under several glyph numbers.
  std::vector<std::vector<Contour>> ShapesOf(std::string_view text) {
    std::vector<std::vector<Contour>> shapes;
    for (const PlacedGlyph& glyph : LayOutText(Shape(text), {}, {5000, 100}).glyphs) {
      shapes.push_back(glyph.face->Contours(glyph.id));
    }
    return shapes;
  }

  TestApp app;
  FontLibrary fonts{Folders::Assets() / "fonts"};
};

TEST_F(TextLayoutTest, WrapsWhereAReaderExpects) {
  EXPECT_THAT(Wrapped("größer als  wir", "größer als"), ElementsAre("größer als  ", "wir"));
  EXPECT_THAT(Wrapped("a\n\nb\n", "wide enough"), ElementsAre("a\n", "\n", "b\n", ""));
  EXPECT_THAT(Wrapped("colour-blind", "colour-bl"), ElementsAre("colour-", "blind"));
  // The exclamation mark stays with its word across the space, so both move down although "ah
  // bravo" fits.
  EXPECT_THAT(Wrapped("ah bravo !", "ah bravo"), ElementsAre("ah ", "bravo !"));
  EXPECT_THAT(Wrapped("<i>one</i> two", "one t"), ElementsAre("<i>one</i> ", "two"));
  // A full stop may not start a line, so the え before it moves down too; in the next case an
  // opening bracket may not end one.
  EXPECT_THAT(Wrapped("あいうえ。おか", "あいうえ"), ElementsAre("あいう", "え。おか"));
  EXPECT_THAT(Wrapped("あいう「え」", "あいう「"), ElementsAre("あいう", "「え」"));
  EXPECT_THAT(Wrapped("", "a"), ElementsAre());
}

TEST_F(TextLayoutTest, BalancedLinesLeaveNoWordStranded) {
  const TextFormat balanced{.balanced = true};
  // Filling the first line greedily would leave "ten" alone on the second.
  EXPECT_THAT(Wrapped("one two six ten", "one two six", balanced), ElementsAre("one two ", "six ten"));
  EXPECT_THAT(Wrapped("Einstellungen a", "Einstellungen", balanced), ElementsAre("Einstellungen ", "a"));
  EXPECT_THAT(Wrapped("one two six\nten", "one two six", balanced), ElementsAre("one two six\n", "ten"));
}

TEST_F(TextLayoutTest, ShrinksInsteadOfCuttingAWordAndReportsWhatStillOverflows) {
  const ShapedText word = Shape("Einstellungen");
  const Vec2 area(WidthOf("Einstellungen") * 0.75f, 500);

  const TextLayout shrunk = LayOutText(word, {.size = 48, .minSize = 20}, area);
  // Three quarters of the width at size 48 gives 36, so the minimum of 40 further down still
  // overflows.
  EXPECT_NEAR(shrunk.fontSize, 36, 0.3f);
  EXPECT_EQ(shrunk.lines.size(), 1u);
  EXPECT_FALSE(shrunk.overflows);

  EXPECT_TRUE(LayOutText(word, {.size = 48, .minSize = 40}, area).overflows);
  EXPECT_TRUE(LayOutText(word, {.wrap = false}, area).overflows);
  EXPECT_TRUE(LayOutText(word, {}, {1000, 30}).overflows);
  // With no room at all, each of the 13 letters gets its own line.
  EXPECT_EQ(LayOutText(word, {}, {0, 0}).lines.size(), 13u);
}

TEST_F(TextLayoutTest, AlignsEachLineWithoutItsTrailingSpaces) {
  const TextLayout layout = LayOutText(Shape("wide line\nb  "), {.alignment = Alignment::BottomRight}, {500, 300});
  EXPECT_FLOAT_EQ(layout.bounds.Max().x, 500);
  EXPECT_FLOAT_EQ(layout.bounds.y, 0);
  // The last placed glyph is the b: the two spaces after it do not push it left.
  EXPECT_FLOAT_EQ(layout.glyphs.back().position.x, 500 - WidthOf("b"));
}

TEST_F(TextLayoutTest, FallsBackToOtherFacesAndKnowsWhenNoneHelps) {
  for (const char* text : {"Привет", "設定", "مرحبا", "שלום", "a\a\r\tb"})
    EXPECT_FALSE(Shape(text).lacksGlyphs) << text;
  EXPECT_TRUE(Shape("\U0010FFF0").lacksGlyphs);
  // One aspect defines only sprite 0, so sprite 1 has nothing to draw.
  EXPECT_TRUE(Shape("<sprite=1>", {.spriteAspects = {1}}).lacksGlyphs);
  EXPECT_THROW(fonts.Named("absent"), FatalError);
}

TEST_F(TextLayoutTest, CyrillicLettersComeFromTheCompanionOfEachFace) {
  for (const char* name : {"display", "body"}) {
    SCOPED_TRACE(name);
    const FontFace& face = fonts.Named(name);
    // "Уровень 1, Glimmet" with a stress mark on its "е": the mark stays with its letter.
    const ShapedText text = ShapeText("Урове\u0301нь 1, Glimmet", face, fonts);
    const FontFace* cyrillic = text.cells[0].face;
    EXPECT_NE(cyrillic, &face);
    // Seven letters and the stress mark fill cells 0 to 7; the space, digit and Latin letters
    // after them come from the named face.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(text.cells[i].face, cyrillic) << i;
    for (size_t i = 8; i < text.cells.size(); ++i) EXPECT_EQ(text.cells[i].face, &face) << i;
    EXPECT_FALSE(text.lacksGlyphs);
  }

  // Without a companion, the face draws its Cyrillic letters itself.
  const TempFolder folder;
  std::filesystem::copy_file(Folders::Assets() / "fonts/display.ttf", folder.Path() / "display.ttf");
  FontLibrary alone(folder.Path());
  const FontFace& face = alone.Named("display");
  EXPECT_EQ(ShapeText("Уровень", face, alone).cells[0].face, &face);
}

TEST_F(TextLayoutTest, ACompanionIsOpenedOnlyForTheFirstCyrillicLetter) {
  const TempFolder folder;
  for (const char* file : {"display.ttf", "display_cyrillic.ttf"})
    std::filesystem::copy_file(Folders::Assets() / "fonts" / file, folder.Path() / file);
  const std::string companion = (folder.Path() / "display_cyrillic.ttf").string();
  // Linux lists each mapped file by its path here. The copy in a fresh folder has a path of its
  // own, so the companion in the assets folder cannot be mistaken for it.
  const auto isMapped = [&] {
    std::ifstream maps("/proc/self/maps");
    return std::string(std::istreambuf_iterator<char>(maps), {}).find(companion) != std::string::npos;
  };
  FontLibrary library(folder.Path());
  const FontFace& face = library.Named("display");
  ShapeText("Level 1", face, library);
  EXPECT_FALSE(isMapped());
  EXPECT_NE(ShapeText("Уровень", face, library).cells[0].face, &face);
  EXPECT_TRUE(isMapped());
}

TEST_F(TextLayoutTest, ArabicLooksTheSameWhetherOrNotItComesShaped) {
  for (const char* text : {"مرحبا بك", "المستوى 12 (صعب)!", "العب Glimmet مع صديق"}) {
    // ShapeArabic returns the joined forms already in visual order, and shaping them again must
    // not reverse or change them.
    EXPECT_TRUE(ShapesOf(ShapeArabic(text, true, false)) == ShapesOf(text)) << text;
  }
  EXPECT_TRUE(ShapesOf("باب 7").front() == ShapesOf("7").front());
}

TEST(ShapeArabic, JoinsAndReversesEachParagraph) {
  EXPECT_EQ(ShapeArabic("باب\r\n\nلا", true, false), "\uFE8F\uFE8E\uFE91\r\n\n\uFEFB");
  // The second argument keeps the vowel mark, which stays behind its letter after the reversal;
  // the third turns 12 into Arabic-Indic digits. The digits keep their order either way.
  EXPECT_EQ(ShapeArabic("بَ 12", true, false), "12 \uFE8F\u064E");
  EXPECT_EQ(ShapeArabic("بَ 12", false, true), "\u0661\u0662 \uFE8F");
  EXPECT_EQ(ShapeArabic("Level 7", true, false), "Level 7");
}

TEST(Markup, NestsTagsAndLeavesAnythingElseAsText) {
  // Tag names ignore case, and closing a tag brings back the value around it: b is bold and green
  // at alpha 0x80, c is red again and no longer bold.
  const auto characters = ParseMarkup("<color='red'><B>a<color=#00FF0080>b</color></b>c</color><sprite=2>", true);
  ASSERT_EQ(characters.size(), 4u);
  EXPECT_TRUE(characters[1].style.bold);
  EXPECT_EQ(characters[1].style.color, Color::Hex(0x00FF00, 128 / 255.0f));
  EXPECT_FALSE(characters[2].style.bold);
  EXPECT_EQ(characters[2].style.color, Color::Hex(0xFF0000));
  EXPECT_EQ(characters[3].style.sprite, 2);

  for (const std::string_view text : {"1 < 2 > 0", "<color=nope>", "<sprite=>", "<>", "<b"}) {
    // A malformed tag counts letter by letter; the samples are ASCII, so bytes and characters
    // agree.
    EXPECT_EQ(ParseMarkup(text, true).size(), text.size()) << text;
  }
  EXPECT_EQ(ParseMarkup("<b>", false).size(), 3u);
}

}  // namespace
}  // namespace Glimmet

/*
 * Checks the text helpers on edge cases: number forms and parsing, UTF-8, splitting and case,
 * versions, digests, and URL and HTML escaping. Each test stands alone and needs no app. Parsers
 * are expected to return no value for bad input, while decoders keep going and replace or copy
 * what they cannot read.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "engine/base/strings/digest.h"
#include "engine/base/strings/html.h"
#include "engine/base/strings/number_text.h"
#include "engine/base/strings/text_util.h"
#include "engine/base/strings/url.h"
#include "engine/base/strings/utf8.h"
#include "engine/base/system/version.h"

namespace Glimmet {
namespace {

using testing::ElementsAre;

TEST(NumberText, WritesRealsInTheirStoredForms) {
  // NumberText keeps 7 significant digits of a float and 15 of a double, so 0.1 + 0.2 reads 0.3
  // while ShortestText shows all that is needed to restore the value. Rounding comes before the
  // choice of form: 999999999999999.9 rounds up to 1E+15 and so takes an exponent. FixedText drops
  // the minus when only zeros are left, as for -0.001. Halves go to the even neighbour, 2.5 to 2
  // and 1.75 to 1.8.
  const std::pair<std::string, const char*> cases[] = {
      {NumberText(0.1f), "0.1"},
      {NumberText(9.99f * 100), "999"},
      {NumberText(12345678.0f), "1.234568E+07"},
      {NumberText(0.0001), "0.0001"},
      {NumberText(0.00001), "1E-05"},
      {NumberText(123456789012345.0), "123456789012345"},
      {NumberText(1e15), "1E+15"},
      {NumberText(1e14), "100000000000000"},
      {NumberText(999999999999999.9), "1E+15"},
      {NumberText(0.1 + 0.2), "0.3"},
      {NumberText(2.0 / 3), "0.666666666666667"},
      {NumberText(-0.000123456789012345678), "-0.000123456789012346"},
      // Their shortest digits end in the 5 that lies halfway: the value is below it, and above.
      {NumberText(9478.181669394435), "9478.18166939443"},
      {NumberText(69013.78723404255), "69013.7872340426"},
      {NumberText(-1.5e-300), "-1.5E-300"},
      {NumberText(5e-324), "4.94065645841247E-324"},
      {NumberText(-0.0), "0"},
      {NumberText(-INFINITY), "-Infinity"},
      {ShortestText(16777216.0f), "16777216"},
      {ShortestText(0.1 + 0.2), "0.30000000000000004"},
      {FixedText(-0.4, 2), "-0.40"},
      {FixedText(-0.001, 2), "0.00"},
      {NumberText(RoundHalfEven(2.5)), "2"},
      {NumberText(RoundHalfEven(1.75, 1)), "1.8"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(NumberText, ReadsOnlyWholeTextsWithinRange) {
  EXPECT_EQ(ParseInt(" +42\n"), 42);
  EXPECT_EQ(ParseLong("-9223372036854775808"), INT64_MIN);
  // 2147483648 is one more than an int holds. Thousands separators are refused here but accepted
  // for reals below.
  for (const char* bad : {"", "+-1", "1.0", "1,000", "2147483648", "0x10"}) EXPECT_FALSE(ParseInt(bad)) << bad;

  EXPECT_EQ(ParseDouble(" -1,234.5e1 "), -12345);
  EXPECT_EQ(ParseFloat(".5"), 0.5f);
  // Too small a number becomes 0, whereas one too large, such as 1e39, is refused.
  EXPECT_EQ(ParseFloat("1e-60"), 0);
  EXPECT_EQ(ParseFloat("(\u00A42.5)", NumberStyle::Any), -2.5f);
  EXPECT_EQ(ParseFloat("3-", NumberStyle::Any), -3);
  for (const char* bad : {"", ".", "1e", "1e39", "inf", "(1)", "0x1p2", "1 2"}) EXPECT_FALSE(ParseFloat(bad)) << bad;

  EXPECT_EQ(ParseBool(" TRUE "), true);
  EXPECT_FALSE(ParseBool("1").has_value());
}

TEST(Utf8, ConvertsEveryPlaneAndReplacesWhatIsMalformed) {
  // These characters take one, two, three and four bytes, and the last needs a surrogate pair in
  // UTF-16.
  const std::string text = "aé€😀";
  EXPECT_EQ(Utf8::Decode(text), U"aé€😀");
  EXPECT_EQ(Utf8::ToUtf16(text), u"aé€😀");
  EXPECT_EQ(Utf8::FromUtf16(u"aé€😀"), text);
  // Start and length do not count bytes: é and € together take five.
  EXPECT_EQ(Utf8::Substring(text, 1, 2), "é€");
  EXPECT_EQ(Utf8::FromUtf16(std::u16string(1, 0xD83D)), "\uFFFD");
  for (const std::string_view bad : {"\x80", "\xC0\xAF", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
    // Each bad byte gets its own replacement, so the cut-off "\xE2\x82" gives two.
    EXPECT_EQ(Utf8::Decode(bad), std::u32string(bad.size(), Utf8::kReplacement));
  }
}

TEST(TextUtil, SplitsReplacesAndChangesCaseInAnyScript) {
  // Three separators always make four parts, empty ones included.
  EXPECT_THAT(Split(",a,,", ','), ElementsAre("", "a", "", ""));
  EXPECT_THAT(SplitNonEmpty(",a,,b", ','), ElementsAre("a", "b"));
  // Inserted text is not searched again: the first "aa" becomes "aaaa" and the single "a" left
  // over is kept.
  EXPECT_EQ(Replace("aaa", "aa", "aaaa"), "aaaaa");
  EXPECT_EQ(Trim(" \t\n"), "");
  EXPECT_EQ(ToUpper("días часы"), "DÍAS ЧАСЫ");
}

TEST(Version, OrdersByNumberWithAbsentPartsFirst) {
  EXPECT_LT(Version::Parse("1.9").value(), Version::Parse("1.10").value());
  // An absent part sorts before a zero, so 1.2 and 1.2.0 are different versions.
  EXPECT_LT(Version::Parse("1.2").value(), Version::Parse("1.2.0").value());
  EXPECT_EQ(Version::Parse("1.02.3").value().ToString(), "1.2.3");
  for (const char* bad : {"1", "1.", "1.-2", "1.2.3.4.5", "1.2b"}) EXPECT_FALSE(Version::Parse(bad)) << bad;
}

TEST(Encodings, MatchTheirStandards) {
  EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(ToBase64("fo\xFF!"), "Zm//IQ==");
  EXPECT_EQ(Url::Escape("a b+é/&"), "a+b%2B%C3%A9%2F%26");
  EXPECT_EQ(Url::EscapePath("logs/a b?"), "logs/a%20b%3F");
  // A segment escapes the slash that EscapePath keeps, and a space becomes %20 rather than a plus.
  // Dots are escaped only when they are the whole segment, where they would otherwise mean a step
  // in the path.
  for (const auto& [segment, escaped] : std::vector<std::pair<std::string, std::string>>{
           {"2f9b-1.x", "2f9b-1.x"}, {"a b/c?d#", "a%20b%2Fc%3Fd%23"}, {"..", "%2E%2E"}, {".", "%2E"}, {"", ""}}) {
    EXPECT_EQ(Url::EscapeSegment(segment), escaped) << segment;
  }
}

TEST(Html, EscapesWhatItIsToldAndReadsEachReferenceOnce) {
  EXPECT_EQ(Html::Escape("a<b>&\"c'"), "a&lt;b&gt;&amp;&quot;c&#39;");
  // The second argument names the characters to escape, and the rest pass through.
  EXPECT_EQ(Html::Escape("a<b>&\"c'", "&<"), "a&lt;b>&amp;\"c'");
  // Decoding is a single pass, so "&amp;lt;" ends as "&lt;" and not as "<". Zero, surrogates and
  // numbers beyond Unicode become U+FFFD, while malformed or overlong references stay as written.
  // The expected "A" is a literal of its own because it would otherwise extend the hex escape
  // before it.
  for (const auto& [text, decoded] : std::vector<std::pair<std::string, std::string>>{
           {"&amp;lt;i&amp;gt;", "&lt;i&gt;"},
           {"&lt;&gt;&quot;&apos;&nbsp;&#39;&#x4E2D;&#X41;",
            "<>\"' '\xE4\xB8\xAD"
            "A"},
           {"&#0;&#xD800;&#x110000;", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
           {"& &amp &unknown; &#; &#x; &#12a; &#99999999999;", "& &amp &unknown; &#; &#x; &#12a; &#99999999999;"},
           {"&ampx;&#0000000000065;", "&ampx;&#0000000000065;"}}) {
    EXPECT_EQ(Html::Decode(text), decoded) << text;
  }
  const std::optional<Html::Reference> reference = Html::ReadReference("&#xD800;tail");
  ASSERT_TRUE(reference);
  // ReadReference reports the number as written; replacing a surrogate is left to Decode. The
  // length covers "&#xD800;" with its semicolon.
  EXPECT_EQ(reference->character, 0xD800);
  EXPECT_EQ(reference->length, 8);
}

}  // namespace
}  // namespace Glimmet

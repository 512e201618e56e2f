/*
 * Follows help desk HTML to the text that a label shows. For an article, ZendeskHtmlReader cuts
 * the source into pieces, JoinArticleBlocks joins them into blocks with short keys in place of
 * addresses, and ToLabelMarkup and ParseMarkup turn a block into styled characters. The helpers
 * Blocks and Shown cover the two halves of that road, so a test can check the stored block or what
 * the player reads. Support requests take a road of their own through ParseHtmlRequest and
 * HandleHtmlComponents. The HTML tree, titles, font tags and article addresses are tested by
 * themselves.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/text/markup.h"
#include "framework/support/zendesk/article_markup.h"
#include "framework/support/zendesk/html_document.h"
#include "framework/support/zendesk/zendesk_html_reader.h"
#include "framework/support/zendesk/zendesk_link_handler.h"

namespace Glimmet::Vorn::Ostrel::Tools::Support::Zendesk::Helpers {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// The blocks of an article as the FAQ shows them, with links keyed "00", "01", ... in order.
std::vector<std::string> Blocks(std::string_view html) {
  ZendeskHtmlReader reader;
  // Must be set before parsing, since the reader uses it to decide which links get the mark for
  // leaving the help center.
  reader.isInternalLink = [](const std::string& link) { return link.starts_with("https://help.example/hc/"); };
  int key = 0;
  // The counter is shared by all blocks of one call, so keys go on from block to block; two
  // hexadecimal digits make the first link "00" and the eleventh "0a".
  return JoinArticleBlocks(reader.ParseHtml(html), [&key](const std::string&) { return fmt::format("{:02x}", key++); });
}

/// What a player reads in a block, and which characters are bold.
std::pair<std::string, std::string> Shown(const std::string& block) {
  std::string text;
  std::string bold;
  for (const StyledCharacter& character : ParseMarkup(ToLabelMarkup(block, "#123456").text, true)) {
    // Characters beyond ASCII become '?', so one character of the block stays one character of the
    // result.
    text += static_cast<char>(character.code < 0x80 ? character.code : '?');
    if (character.style.bold) bold += static_cast<char>(character.code);
  }
  return {text, bold};
}

TEST(HtmlDocument, KeepsTheSourceAsWritten) {
  // One attribute for each way of writing a value: double quotes, single quotes, no quotes and no
  // value.
  const HtmlDocument document("<p a=\"1\" B='2' c=3 d>x &amp; y</p>\n  <b>z</b>");
  const auto& top = document.DocumentNode().ChildNodes();
  ASSERT_EQ(top.size(), 3);
  EXPECT_THAT(top[0]->Attributes(), ElementsAre(Pair("a", "1"), Pair("B", "2"), Pair("c", "3"), Pair("d", "")));
  // The tree does not decode entities. Whoever shows the text must do it, and exactly once.
  EXPECT_EQ(top[0]->InnerText(), "x &amp; y");
  EXPECT_EQ(top[1]->Type(), HtmlNodeType::Text);
  EXPECT_EQ(top[1]->InnerText(), "\n  ");
  // Lines count from 1 and positions from 0: the tag stands after two spaces on the second line,
  // so its position is 2.
  EXPECT_EQ(top[2]->Line(), 2);
  EXPECT_EQ(top[2]->LinePosition(), 2);
  // Finds "B" although the name was kept as written: the look-up ignores case, the storage does
  // not.
  EXPECT_EQ(*top[0]->Attribute("b"), "2");
}

TEST(HtmlDocument, ToleratesWhatHelpDesksSend) {
  // </div> also ends the open span, the stray </i> is dropped, a second <li> ends the first, and
  // the lone < stays text. That leaves four nodes at the top: the div, "c", the list and "1 < 2".
  const HtmlDocument document("<div><span>a<br>b</div>c</i><ul><li>one<li>two</ul>1 < 2");
  const auto& top = document.DocumentNode().ChildNodes();
  ASSERT_EQ(top.size(), 4);
  // The inner source is repeated as it was, with no </span> added for the one that was missing.
  EXPECT_EQ(top[0]->InnerHtml(), "<span>a<br>b");
  // "a", the br and "b": a br takes no children, so "b" is its sibling.
  EXPECT_EQ(top[0]->FirstChild()->ChildNodes().size(), 3);
  EXPECT_EQ(top[1]->InnerText(), "c");
  EXPECT_EQ(top[2]->ChildNodes().size(), 2);
  EXPECT_EQ(top[3]->InnerText(), "1 < 2");
}

TEST(ArticleReader, JoinsAParagraphAndKeepsItsEmphasisOnce) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"<p>Tap <strong>either</strong> copy.</p>", "Tap <b>either</b> copy."},
      {"<p>An <em class=\"x\">odd</em> one</p>", "An <i>odd</i> one"},
      {"<p>x <b>y <i>z</i></b> w</p>", "x <b>y <i>z</i></b> w"},
      {"<p><i>a <b>b</b> c</i> d</p>", "<i>a <b>b</b> c</i> d"},
      {"<h2>Lives <b>and</b> hints</h2>", "<b>Lives and hints</b>"}};
  // <strong> and <em> come out as <b> and <i> without their attributes. A header is bold as a
  // whole, so the <b> inside it is dropped instead of being nested.
  for (const auto& [html, block] : cases) EXPECT_THAT(Blocks(html), ElementsAre(block)) << html;
}

TEST(ArticleReader, KeysLinksAndMarksThoseThatLeaveTheHelpCenter) {
  // Only the second address fails the help center's prefix. Its mark goes inside the link, with a
  // space on each side, which is why a space stands before the closing tag.
  EXPECT_THAT(Blocks("<p>See <a href=\"https://help.example/hc/en-us/articles/42-x\">chests</a> or "
                     "<a href=\"https://other.example\">the site</a>.</p>"),
              ElementsAre("See <a href=00>chests</a> or <a href=01>the site (extlink) </a>."));
}

TEST(ArticleReader, LinksAVideoWithTheLabelOfVideos) {
  ZendeskHtmlReader reader;
  reader.videoLabel = "Watch";
  // An address without a scheme gets https, so both sources must give the same link. The mark for
  // leaving is part of the label even though this reader has no isInternalLink.
  for (const std::string source : {"//video.example/embed/1", "https://video.example/embed/1"}) {
    const auto pieces = reader.ParseHtml("<p><iframe src=\"" + source + "\"></iframe></p>");
    ASSERT_EQ(pieces.size(), 2) << source;
    EXPECT_EQ(pieces[0].zendeskHtmlComponentType, ZendeskHtmlComponentType::LINK);
    EXPECT_EQ(pieces[0].text, "Watch (extlink) ");
    EXPECT_EQ(pieces[0].link, "https://video.example/embed/1");
  }
}

TEST(ArticleReader, BreaksListsHeadersAndImagesIntoBlocks) {
  // The line breaks between the items make no blocks of their own.
  EXPECT_THAT(Blocks("<ul>\n<li>One</li>\n<li>Two</li>\n</ul>"), ElementsAre("  - One", "  - Two"));
  const auto nested = Blocks("<ul><li>Outer<ul>\n<li>Inner</li></ul></li></ul>");
  // An inner item starts a new block and is indented by four more spaces, six in all before the
  // dash.
  EXPECT_THAT(nested, ElementsAre("  - Outer", "      - Inner"));
  ASSERT_EQ(nested.size(), 2);
  EXPECT_EQ(Shown(nested[0]).first, "  - Outer");
  EXPECT_EQ(Shown(nested[1]).first, "      - Inner");
  // A leading line break and the spaces after it are dropped, while the indentation of the list
  // items above survives the same conversion.
  EXPECT_EQ(Shown("\n  Text").first, "Text");
  // A header does not end its block, so the paragraph's text joins it. The image does end it, and
  // leaves no text of its own.
  EXPECT_THAT(Blocks("<h2>Hints</h2><p>Text</p><img src=\"a.png\"><p>After</p>"),
              ElementsAre("<b>Hints</b>Text", "After"));
  ZendeskHtmlReader reader;
  const auto pieces = reader.ParseHtml("<h2>Hints</h2>");
  ASSERT_EQ(pieces.size(), 1);
  EXPECT_EQ(pieces[0].zendeskHtmlComponentType, ZendeskHtmlComponentType::HEADER);
  EXPECT_EQ(pieces[0].attributes->at(ZendeskHtmlAttributeType::HEADER), "h2");
}

TEST(ArticleReader, DropsEmojiAndShowsEntitiesLiterally) {
  // Only the emoji goes; the spaces on both sides of it stay, hence two in a row.
  EXPECT_THAT(Blocks("<p>Hi \xF0\x9F\x98\x80 there</p>"), ElementsAre("Hi  there"));
  // Decoded once, for showing: brackets from entities are text, never markup.
  const auto blocks = Blocks("<p>a &lt;name&gt; b &lt;b&gt;not bold&lt;/b&gt; &amp;amp;</p>");
  ASSERT_EQ(blocks.size(), 1);
  // The source's &amp;amp; must be read as &amp; here. Decoding a second time would leave a single
  // &.
  EXPECT_THAT(Shown(blocks[0]), Pair("a <name> b <b>not bold</b> &amp;", ""));
}

TEST(ArticleReader, CleansTitlesReadingEachReferenceOnce) {
  // In the third title &amp;lt; becomes &lt; and stops there; a second pass would make a real
  // bracket of it. In the second, <strong> becomes <b> and the span vanishes around its text.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Tips &amp; tricks", "Tips & tricks"},
      {"&lt;b&gt;x&lt;/b&gt; <strong>y</strong> <span>z</span>", "<b>x</b> <b>y</b> z"},
      {"Not &amp;lt;i&amp;gt;italic&amp;lt;/i&amp;gt;", "Not &lt;i&gt;italic&lt;/i&gt;"},
      {"\xF0\x9F\x98\x80 Hi&nbsp;there", " Hi there"}};
  for (const auto& [title, cleaned] : cases) EXPECT_EQ(ZendeskHtmlReader::ClearHtmlText(title), cleaned) << title;
}

TEST(ArticleReader, ShowsOnlyItsOwnMarkupAndRawTextAsText) {
  struct Case {
    std::string_view source;
    std::string_view shown;
    std::string_view bold;
  };
  // An underline and a link without an address leave just their text. Inside a textarea everything
  // is raw, so tags and the entity appear as typed.
  const Case cases[] = {
      {"<p><b><u>x</u></b> and <a>no address</a></p>", "x and no address", "x"},
      {"<p>a <textarea><b>x</b> <a href=00>y</a> &amp;</textarea></p>", "a <b>x</b> <a href=00>y</a> &amp;", ""},
  };
  for (const Case& c : cases) {
    const auto blocks = Blocks(c.source);
    ASSERT_EQ(blocks.size(), 1) << c.source;
    EXPECT_THAT(Shown(blocks[0]), Pair(c.shown, c.bold)) << c.source;
    // Covers the textarea's <a href=00> too, which looks exactly like the reader's own link markup
    // but must not become a link.
    EXPECT_TRUE(ToLabelMarkup(blocks[0], "#123456").linkKeys.empty()) << c.source;
  }
}

TEST(ArticleReader, EmitsABoldLinkOnce) {
  const auto blocks = Blocks("<p><b><a href=\"https://other.example\">Link</a></b></p>");
  ASSERT_EQ(blocks.size(), 1);
  const ArticleMarkup markup = ToLabelMarkup(blocks[0], "#123456");
  // The link lies inside bold text. If both elements put it out, there would be a second key and
  // the label would read twice.
  EXPECT_THAT(markup.linkKeys, ElementsAre("00"));
  EXPECT_EQ(Shown(blocks[0]).first, "Link (extlink) ");
}

TEST(RequestReader, BoldsHeadersAndStopsAtTheSignature) {
  ZendeskHtmlReader reader;
  reader.isInternalLink = [](const std::string&) { return false; };
  const auto pieces = reader.ParseHtmlRequest(
      "<p>Thanks <b>Ana</b> <strong><i>now</i></strong></p><h5>Order</h5>"
      "<p>See <a href=\"https://o.example\">site</a></p><div class=\"Signature\">The team</div><p>Ignored</p>");
  // The signature's own text still counts among the pieces; parsing ends after it, so "Ignored" is
  // not among them.
  ASSERT_EQ(pieces.size(), 9);
  EXPECT_EQ(pieces[4].zendeskHtmlComponentType, ZendeskHtmlComponentType::HEADER);
  EXPECT_EQ(pieces[4].attributes->at(ZendeskHtmlAttributeType::HEADER), "h5");
  int key = 0;
  // Requests are joined by other rules than articles: the result is one string, the space between
  // the two emphasised words is lost, and <i> is written outside <b> although the source nests
  // them the other way round.
  EXPECT_EQ(ZendeskHtmlReader::HandleHtmlComponents(
                pieces, [&key](const std::string&) { return fmt::format("{:02x}", key++); }),
            "Thanks <b>Ana</b><i><b>now</b></i>\n<b>Order</b>See <a href=00>site (extlink) </a>\nThe team");
}

TEST(RequestReader, TakesTheTextOutOfFontTags) {
  // The result is the text inside the pair, and what surrounds it is dropped: "x<B>bold</b>y"
  // gives "bold". Tags match in either case. With both kinds present the bold text is returned,
  // and an unclosed tag or another element leaves the input as it was.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"x<B>bold</b>y", "bold"}, {"<i>it</I> and <b>b</b>", "b"}, {"<em>e</em>", "<em>e</em>"}, {"<b>open", "<b>open"}};
  for (const auto& [input, text] : cases) EXPECT_EQ(ZendeskHtmlReader::RemoveFontTags(input), text) << input;
  EXPECT_EQ(ZendeskHtmlReader::RemoveLineBreaks("a\nb\n"), "ab");
}

TEST(ArticleReader, ReadsArticleIdsFromAddresses) {
  // The digits right after "articles/" count, up to the first other character, with or without a
  // locale before them. 360011000002 does not fit into 32 bits, hence int64_t. Zero means that the
  // address names no article.
  const std::pair<std::string_view, int64_t> cases[] = {{"https://h.example/hc/en-us/articles/42-Title", 42},
                                                        {"https://h.example/hc/articles/360011000002", 360011000002},
                                                        {"https://h.example/hc/en-us/sections/42-Title", 0},
                                                        {"https://h.example/hc/articles/x42-Title", 0}};
  for (const auto& [address, id] : cases) EXPECT_EQ(ZendeskLinkHandler::GetArticleId(address), id) << address;
}

}  // namespace
}  // namespace Glimmet::Vorn::Ostrel::Tools::Support::Zendesk::Helpers

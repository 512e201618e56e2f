/*
 * Turns an article's HTML into a flat list of pieces and joins such a list into one rich text.
 * Init tidies the markup, parses it and resets the state; then the nodes are visited in document
 * order, parents before children. An element and the texts inside it both come by, so lastText,
 * covered and paragraphStart record what has been shown and how far back a piece may still be
 * changed. The Add methods keep these in step with the list, which makes the order of their calls
 * matter.
 */
#include "framework/support/zendesk/zendesk_html_reader.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/base/strings/html.h"
#include "engine/base/strings/text_util.h"
#include "engine/base/strings/utf8.h"

namespace Glimmet::Vorn::Ostrel::Tools::Support::Zendesk::Helpers {
namespace {

// PreviousTextIsSameLinkText compares this with its spaces, so a link's stored text must not be
// trimmed, or its words would be taken for new ones.
constexpr std::string_view kExternalMark = " (extlink) ";
constexpr std::string_view kBullet = "  - ";
constexpr std::string_view kNestedBullet = "      - ";
constexpr char32_t kLastBasicCharacter = 0xFFFF;
/// How far back a repeat of a text is looked for: the few pieces that the elements around one text have added.
constexpr std::size_t kNearbyPieces = 16;

std::string UpperName(const HtmlNode* node) {
  return node && node->Type() == HtmlNodeType::Element ? ToUpper(node->Name()) : std::string();
}

bool IsNamed(const HtmlNode* node, std::string_view upperName) {
  return UpperName(node) == upperName;
}

// One generation is the parent, two the grandparent; the result is null when the tree ends sooner.
const HtmlNode* Ancestor(const HtmlNode& node, int generations) {
  const HtmlNode* found = &node;
  for (int i = 0; i < generations && found; ++i) found = found->Parent();
  return found;
}

/// Whether the element holds a link with an address, which the walk emits by itself.
bool HoldsLink(const HtmlNode& node) {
  const std::vector<const HtmlNode*> inside = node.Descendants();
  return std::ranges::any_of(inside,
                             [](const HtmlNode* child) { return IsNamed(child, "A") && child->Attribute("href"); });
}

/// The text between the first `open` and the next `close` after it, in any letter case.
std::optional<std::string> Between(std::string_view input, std::string_view open, std::string_view close) {
  // Found in the lowered copy but cut from the input, so ToLower must keep byte positions, and
  // both marks must be given in lower case. For "x<B>Hi</B>" and "<b>", start is 1 and end is 6,
  // which gives the 2 characters from position 4.
  const std::string lowered = ToLower(input);
  const std::size_t start = lowered.find(open);
  if (start == std::string::npos) return std::nullopt;
  const std::size_t end = lowered.find(close, start + open.size());
  if (end == std::string::npos) return std::nullopt;
  return std::string(input.substr(start + open.size(), end - start - open.size()));
}

// Expects an upper-case name. H5 is not among the levels: Visit leaves its words to their text
// nodes, while VisitRequest asks for H5 by itself.
std::optional<std::string_view> HeaderLevel(std::string_view upperName) {
  static constexpr std::array<std::string_view, 4> kHeaders = {"H1", "H2", "H3", "H4"};
  const auto found = std::ranges::find(kHeaders, upperName);
  return found == kHeaders.end() ? std::nullopt : std::optional(*found);
}

/// Replaces each "<name ...>" that closes on its own line, as the pattern "<name .*?>" would.
std::string ReplaceOpenTags(std::string_view text, std::string_view opening, std::string_view replacement) {
  std::string result;
  std::size_t at = 0;
  while (true) {
    const std::size_t found = text.find(opening, at);
    if (found == std::string_view::npos) break;
    // The callers' openings end in a space, so "<p " matches neither "<pre>" nor a bare "<p>".
    const std::size_t close = text.find_first_of(">\n", found + opening.size());
    if (close == std::string_view::npos || text[close] == '\n') {
      // The tag does not close on its line, so its opening is copied unchanged and the search goes
      // on behind it.
      result.append(text.substr(at, found + opening.size() - at));
      at = found + opening.size();
      continue;
    }
    // With "<em " and "<i>", the text "a<em class=x>b" has its tag from 1 to 12; "a" and "<i>" are
    // written, and the copy resumes at 13 with "b".
    result.append(text.substr(at, found - at));
    result.append(replacement);
    at = close + 1;
  }
  result.append(text.substr(at));
  return result;
}

// Matches bare lower-case tags only. Those with attributes must have gone through ReplaceOpenTags
// before; a "<STRONG>" stays and is known by its name in Visit.
std::string Emphasis(std::string text) {
  text = Replace(text, "<strong>", "<b>");
  text = Replace(text, "</strong>", "</b>");
  text = Replace(text, "<em>", "<i>");
  return Replace(text, "</em>", "</i>");
}

std::string WithoutSpans(std::string text) {
  return Replace(Replace(text, "<span>", ""), "</span>", "");
}

}  // namespace

// Drops whole characters that UTF-16 would need a surrogate pair for: U+20AC stays, U+1F600 goes.
std::string ZendeskHtmlReader::RemoveSurrogates(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (std::size_t offset = 0; offset < text.size();) {
    const char32_t character = Utf8::Next(text, offset);
    if (character <= kLastBasicCharacter) Utf8::Append(kept, character);
  }
  return kept;
}

std::string ZendeskHtmlReader::ClearHtmlText(std::string_view text) {
  if (text.empty()) return {};
  // References are read in one pass, so that an escaped reference ("&amp;lt;") stays text.
  return WithoutSpans(Html::Decode(Emphasis(RemoveSurrogates(text))));
}

// Does what ClearHtmlText does except for decoding. Pieces have to keep their entities, because
// HandleHtmlComponents decodes the joined text; a second pass would turn "&amp;lt;" into "<".
std::string ZendeskHtmlReader::ClearFragment(std::string_view text) {
  if (text.empty()) return {};
  return WithoutSpans(Emphasis(RemoveSurrogates(text)));
}

// Reduces paragraphs to their content and a "<br>", so that the walk sees line breaks and no
// nesting. Tags with attributes go first, since the later replacements match bare ones: "<p
// class=x><strong>Hi</strong></p>" becomes "<b>Hi</b><br>".
std::string ZendeskHtmlReader::ParseHtmlInitial(std::string_view html) {
  std::string text = RemoveSurrogates(html);
  text = ReplaceOpenTags(text, "<em ", "<i>");
  text = ReplaceOpenTags(text, "<strong ", "<b>");
  text = ReplaceOpenTags(text, "<span ", "");
  text = ReplaceOpenTags(text, "<p ", "");
  text = Emphasis(std::move(text));
  text = Replace(text, "<p>", "");
  text = Replace(text, "</p>", "<br>");
  return WithoutSpans(std::move(text));
}

std::string ZendeskHtmlReader::GetVideoURL(std::string_view address) {
  while (address.starts_with('/')) address.remove_prefix(1);
  return address.starts_with("http") ? std::string(address) : "https://" + std::string(address);
}

// Tells whether the last piece already shows this text, wrapped in a tag, marked as external or
// behind a bullet: "<b>Hi</b>" matches "Hi". A last piece that is plainly "Hi" does not match, so
// callers test for equality themselves. After a bullet, the beginning of the piece is enough.
bool ZendeskHtmlReader::PreviousTextIsSameLinkText(std::string_view lastText, std::string_view currentText) {
  if (lastText.empty() || currentText.empty()) return false;
  static constexpr std::array<std::string_view, 6> kEndings = {"</a>",     "</b>",     "</i>",
                                                               "</b></i>", "</i></b>", kExternalMark};
  const std::string current(currentText);
  return std::ranges::any_of(
             kEndings, [&](std::string_view ending) { return lastText.ends_with(current + std::string(ending)); }) ||
         lastText.starts_with(std::string(kBullet) + current) ||
         lastText.starts_with(std::string(kNestedBullet) + current);
}

// Looks anywhere in the last piece, not just at its end, for the text right before the closing
// tag; `tag` has to be in lower case, as the pieces write it.
bool ZendeskHtmlReader::PreviousTextContains(std::string_view lastText, std::string_view currentText,
                                             std::string_view tag) {
  if (lastText.empty() || currentText.empty()) return false;
  return lastText.find(std::string(currentText) + "</" + std::string(tag) + ">") != std::string_view::npos;
}

void ZendeskHtmlReader::Init(std::string_view html) {
  components.clear();
  // The set points at nodes of the previous document, so it has to be emptied before that document
  // is replaced.
  covered.clear();
  paragraphStart = 0;
  htmlDoc = std::make_shared<const HtmlDocument>(ParseHtmlInitial(html));
  lastText.clear();
}

std::vector<ZendeskHtmlComponent> ZendeskHtmlReader::ParseHtml(std::string_view html) {
  Init(html);
  for (const HtmlNode* node : htmlDoc->DocumentNode().Descendants()) Visit(*node);
  // The list is moved out, and Init clears the member before the next parse fills it.
  return std::move(components);
}

std::vector<ZendeskHtmlComponent> ZendeskHtmlReader::ParseHtmlRequest(std::string_view html) {
  Init(html);
  for (const HtmlNode* node : htmlDoc->DocumentNode().Descendants()) {
    // A false result means that the signature was reached; nothing behind it is read.
    if (!VisitRequest(*node)) break;
  }
  return std::move(components);
}

std::string ZendeskHtmlReader::HandleHtmlComponents(const std::vector<ZendeskHtmlComponent>& pieces,
                                                    const std::function<std::string(const std::string&)>& addLink) {
  std::string joined;
  std::string last;
  for (const ZendeskHtmlComponent& piece : pieces) {
    switch (piece.zendeskHtmlComponentType) {
      case ZendeskHtmlComponentType::TEXT:
      case ZendeskHtmlComponentType::HEADER:
        // Drops the repeat of a text that the piece before it showed: after the link "Docs
        // (extlink) " the text "Docs" is left out. A dropped piece leaves `last` alone, and so
        // does a line break, so a repeat is noticed across lines.
        if (piece.text == last || PreviousTextIsSameLinkText(last, piece.text)) break;
        joined += piece.text;
        last = piece.text;
        break;
      case ZendeskHtmlComponentType::LINK:
        if (piece.text == last) break;
        // The href is whatever addLink returns for the address, not the address itself.
        joined += fmt::format("<a href={}>{}</a>", addLink(piece.link.value_or("")), piece.text);
        last = piece.text;
        break;
      case ZendeskHtmlComponentType::LINEBREAK:
        joined += "\n";
        break;
      case ZendeskHtmlComponentType::IMAGE:
        break;
    }
  }
  return ClearHtmlText(joined);
}

// Returns only what the first pair encloses and drops the rest, with bold tried first: "a <b>b</b>
// c" gives "b", and "<b><i>x</i></b>" gives "<i>x</i>".
std::string ZendeskHtmlReader::RemoveFontTags(std::string_view input) {
  if (auto bold = Between(input, "<b>", "</b>")) return std::move(*bold);
  if (auto italic = Between(input, "<i>", "</i>")) return std::move(*italic);
  return std::string(input);
}

std::string ZendeskHtmlReader::RemoveLineBreaks(std::string_view text) {
  return Replace(std::string(text), "\n", "");
}

bool ZendeskHtmlReader::VisitRequest(const HtmlNode& node) {
  const std::string name = UpperName(&node);
  if (name == "DIV") {
    const std::string* kind = node.Attribute("class");
    // The class must be exactly "signature", in any letter case. The children of other divs are
    // visited by the walk itself.
    if (!kind || ToUpper(*kind) != "SIGNATURE") return true;
    // The signature becomes one text, and the walk ends before its children could add it again.
    AddText(node.InnerText());
    return false;
  }
  if (name == "H5" || HeaderLevel(name)) {
    VisitRequestHeader(node);
  } else if (name == "B" || name == "STRONG" || name == "I") {
    VisitRequestEmphasis(node, name == "I" ? "i" : "b");
  } else {
    Visit(node);
  }
  return true;
}

void ZendeskHtmlReader::VisitRequestHeader(const HtmlNode& node) {
  const std::string inner = node.InnerText();
  if (ToLower(inner) == "\n") return AddLineBreak();
  const std::string clean = ClearFragment(inner);
  if (inner.empty() || inner == lastText || PreviousTextIsSameLinkText(lastText, clean) ||
      IsNamed(node.Parent(), "LI")) {
    return;
  }
  // The bold tags also mark the header as shown: its text node comes next, finds its words before
  // "</b>" in lastText and is dropped.
  AddHeader("<b>" + clean + "</b>", ToLower(UpperName(&node)));
}

void ZendeskHtmlReader::VisitRequestEmphasis(const HtmlNode& node, std::string_view tag) {
  if (HoldsLink(node)) return;
  const std::string open = "<" + std::string(tag) + ">";
  const std::string close = "</" + std::string(tag) + ">";
  const std::string text = RemoveFontTags(node.InnerHtml());
  if (PreviousTextIsSameLinkText(lastText, text)) return WrapFirstPieceHolding(text, open, close);
  if (!IsNamed(node.Parent(), "LI")) AddText(open + ClearFragment(text) + close);
}

// The later of the paragraph's start and 16 pieces from the end. The inner min keeps the unsigned
// subtraction from wrapping: 5 pieces give 0, 20 give 4. Pieces are erased only from here on, so
// paragraphStart never points past the end.
std::size_t ZendeskHtmlReader::NearbyStart() const {
  return std::max(paragraphStart, components.size() - std::min(components.size(), kNearbyPieces));
}

// Returns the first match, not the latest. The pointer is into the vector, so it holds only until
// a piece is added or erased.
ZendeskHtmlComponent* ZendeskHtmlReader::NearbyPieceHolding(std::string_view text) {
  const auto nearby = components.begin() + static_cast<std::ptrdiff_t>(NearbyStart());
  const auto found = std::find_if(nearby, components.end(), [&](const ZendeskHtmlComponent& piece) {
    return piece.text.find(text) != std::string::npos;
  });
  return found == components.end() ? nullptr : &*found;
}

// Asks only the nodes above; a node is not covered by itself.
bool ZendeskHtmlReader::IsCovered(const HtmlNode& node) const {
  for (const HtmlNode* above = node.Parent(); above; above = above->Parent()) {
    if (covered.contains(above)) return true;
  }
  return false;
}

void ZendeskHtmlReader::Visit(const HtmlNode& node) {
  const std::string name = UpperName(&node);
  const bool isShownWhole = node.Type() == HtmlNodeType::Text || name == "B" || name == "STRONG" || name == "I" ||
                            name == "LI" || HeaderLevel(name);
  // Links, line breaks and images are not in this test, so they are still emitted when they stand
  // inside a covered element.
  if (isShownWhole && IsCovered(node)) return;
  if (node.Type() == HtmlNodeType::Text) return VisitText(node);
  if (node.Type() != HtmlNodeType::Element) return;
  if (name == "A") return VisitLink(node);
  if (name == "B" || name == "STRONG") return VisitEmphasis(node, "b");
  if (name == "I") return VisitEmphasis(node, "i");
  if (HeaderLevel(name)) return VisitHeader(node);
  // The list adds the item's direct children at once. The walk meets them again later, and
  // VisitLink and VisitText then pass over links and words directly under an LI.
  if (name == "LI") return HandleHtmlList(node.ChildNodes());
  if (name == "BR") return AddLineBreak();
  if (name == "IMG") return AddImage(node);
  if (name == "IFRAME") {
    for (const auto& [attribute, value] : node.Attributes()) {
      if (ToUpper(attribute) == "SRC") AddLink(videoLabel + std::string(kExternalMark), GetVideoURL(value));
    }
  }
}

void ZendeskHtmlReader::VisitText(const HtmlNode& node) {
  const std::string inner = node.InnerText();
  if (ToLower(inner) == "\n") return AddLineBreak();
  const std::string clean = ClearFragment(inner);
  const HtmlNode* parent = node.Parent();
  const std::string parentName = ToLower(parent ? parent->Name() : std::string());
  // An internal link leaves "Docs" in lastText, which equals its text node; an external one leaves
  // "Docs (extlink) ", which needs the ending test. Words in or one level below a list item are
  // left to HandleHtmlList.
  if (inner.empty() || inner == lastText || PreviousTextIsSameLinkText(lastText, clean) ||
      PreviousTextContains(lastText, clean, parentName) || IsNamed(parent, "LI") || IsNamed(Ancestor(node, 2), "LI")) {
    return;
  }
  AddText(inner);
}

// Without a link test, each address counts as external and gets the mark.
std::string ZendeskHtmlReader::LinkText(std::string_view cleanText, const std::string& address) const {
  const bool internal = isInternalLink && isInternalLink(address);
  return std::string(cleanText) + (internal ? "" : std::string(kExternalMark));
}

void ZendeskHtmlReader::VisitLink(const HtmlNode& node) {
  const std::string* href = node.Attribute("href");
  // Without an address it is plain text, which its text nodes add.
  if (!href || IsNamed(node.Parent(), "LI")) return;
  const std::string clean = ClearFragment(node.InnerText());
  if (PreviousTextIsSameLinkText(lastText, clean)) {
    const auto nearby = components.begin() + static_cast<std::ptrdiff_t>(NearbyStart());
    // The link takes the place of nearby pieces that are exactly its text; a wrapped one such as
    // "<b>Docs</b>" is not equal and stays.
    components.erase(std::remove_if(nearby, components.end(),
                                    [&](const ZendeskHtmlComponent& piece) { return piece.text == clean; }),
                     components.end());
  }
  AddLink(LinkText(clean, *href), *href);
}

void ZendeskHtmlReader::VisitEmphasis(const HtmlNode& node, std::string_view tag) {
  const std::string open = "<" + std::string(tag) + ">";
  const std::string close = "</" + std::string(tag) + ">";
  const std::string c = ClearFragment(node.InnerHtml());
  if (HoldsLink(node)) {
    // Its link is emitted once, with its key, by the walk; the texts beside it come from their own nodes.
  } else if (PreviousTextContains(lastText, c, tag)) {
    // Already shown inside an earlier piece.
  } else if (PreviousTextIsSameLinkText(lastText, c) && line == node.Line()) {
    // The last piece shows this text and the previous emphasis started on the same line, so the
    // earlier piece is wrapped instead of a second one added. None is found when a line break or
    // image lies between.
    if (ZendeskHtmlComponent* found = NearbyPieceHolding(c)) {
      found->text = open + ClearFragment(found->text) + close;
      lastText = found->text;
      covered.insert(&node);
      if (tag == "i") {
        // Moved out before the erase, which shifts later pieces into the place that `found` points
        // at.
        ZendeskHtmlComponent moved = std::move(*found);
        components.erase(components.begin() + (found - components.data()));
        components.push_back(std::move(moved));
      }
    }
  } else {
    static constexpr std::array<std::string_view, 6> kPlainParents = {"LI", "H1", "H2", "H3", "H4", "H5"};
    // Under these parents nothing is added and the node stays uncovered, so its texts are judged
    // on their own: the words of a bold run in an H5 come out plain.
    if (std::ranges::find(kPlainParents, UpperName(node.Parent())) == kPlainParents.end()) {
      AddText(open + c + close);
      covered.insert(&node);
    }
  }
  // Kept for each emphasis, shown or not, as the next one compares its line with this.
  line = node.Line();
}

void ZendeskHtmlReader::VisitHeader(const HtmlNode& node) {
  const std::string inner = node.InnerText();
  if (ToLower(inner) == "\n") return AddLineBreak();
  const std::string clean = ClearFragment(inner);
  if (!inner.empty() && inner != lastText && !PreviousTextIsSameLinkText(lastText, clean)) {
    AddHeader(inner, ToLower(UpperName(&node)));
    // A header with a link stays uncovered, so the walk still weighs each of its texts against
    // lastText.
    if (!HoldsLink(node)) covered.insert(&node);
  }
}

void ZendeskHtmlReader::AddBullet(const HtmlNode& item) {
  const HtmlNode* parent = item.Parent();
  const bool isFirstChild = parent && parent->FirstChild() == &item;
  // A bullet goes to the item's first child and to a node that starts a source line: in "<li>One
  // <b>two</b></li>" the text gets one and the B does not.
  if (item.LinePosition() != 0 && !isFirstChild) return;
  if (IsNamed(&item, "BR") || IsNamed(&item, "UL")) return;
  // From a node in a nested list the way up is LI, UL, LI, UL, so a UL four levels above means the
  // deeper indent.
  AddText(IsNamed(Ancestor(item, 4), "UL") ? kNestedBullet : kBullet);
}

void ZendeskHtmlReader::HandleHtmlList(const std::vector<std::unique_ptr<HtmlNode>>& children) {
  for (const std::unique_ptr<HtmlNode>& owned : children) {
    const HtmlNode& child = *owned;
    const HtmlNode* grandparent = Ancestor(child, 2);
    // False when the item sits directly in another LI; its texts and headers are then not added
    // here.
    const bool outsideItem = grandparent && !IsNamed(grandparent, "LI");
    if (child.Type() == HtmlNodeType::Text) {
      const std::string inner = child.InnerText();
      if (ToLower(inner) == "\n") {
        AddLineBreak();
        continue;
      }
      // A bullet that is added becomes lastText, so the test below then compares with the bullet
      // and no longer with the words before it.
      AddBullet(child);
      const std::string clean = ClearFragment(inner);
      if (!PreviousTextIsSameLinkText(lastText, clean) && outsideItem) {
        AddText(clean);
        AddLineBreak();
      }
      continue;
    }
    if (child.Type() != HtmlNodeType::Element) continue;
    AddBullet(child);
    const std::string name = UpperName(&child);
    const std::string clean = ClearFragment(child.InnerText());
    if (name == "IMG") {
      AddImage(child);
    } else if (HeaderLevel(name)) {
      if (ToLower(child.InnerText()) == "\n") {
        AddLineBreak();
      } else if (!PreviousTextIsSameLinkText(lastText, clean) && outsideItem) {
        // The bullet inside the header's text lets PreviousTextIsSameLinkText know the header when
        // the walk reaches it, if no other text came in between.
        AddHeader(std::string(kBullet) + clean, name);
        AddLineBreak();
      }
    } else if (name == "A") {
      for (const auto& [attribute, value] : child.Attributes()) {
        if (ToUpper(attribute) != "HREF" || PreviousTextIsSameLinkText(lastText, child.InnerText())) continue;
        AddLink(LinkText(clean, value), value);
        AddLineBreak();
      }
    } else if (name == "B" || name == "I" || name == "EM") {
      const std::string t = child.InnerText();
      const std::string open = name == "B" ? "<b>" : "<i>";
      const std::string close = name == "B" ? "</b>" : "</i>";
      // No line break follows an emphasis, so the text behind it continues on the same line.
      if (PreviousTextIsSameLinkText(lastText, t)) {
        WrapFirstPieceHolding(t, open, close);
      } else {
        AddText(open + clean + close);
      }
    } else if (name == "BR") {
      AddLineBreak();
    }
  }
}

// Wraps the whole piece that holds the text, not just the text, and moves it to the end of the
// list. If there is none nearby, the list and lastText stay as they were.
void ZendeskHtmlReader::WrapFirstPieceHolding(std::string_view text, std::string_view open, std::string_view close) {
  ZendeskHtmlComponent* found = NearbyPieceHolding(text);
  if (!found) return;
  ZendeskHtmlComponent moved = std::move(*found);
  components.erase(components.begin() + (found - components.data()));
  moved.text = std::string(open) + ClearFragment(moved.text) + std::string(close);
  // Taken before the piece is moved into the list below, which leaves its text unspecified.
  lastText = moved.text;
  components.push_back(std::move(moved));
}

void ZendeskHtmlReader::AddText(std::string_view text) {
  // Blank text is dropped and does not touch lastText, so a repeat on its far side is still
  // recognized. Other text keeps its outer spaces.
  if (Trim(text).empty()) return;
  lastText = ClearFragment(text);
  components.push_back({.zendeskHtmlComponentType = ZendeskHtmlComponentType::TEXT, .text = lastText});
}

void ZendeskHtmlReader::AddLink(std::string_view text, std::string_view link) {
  components.push_back({.zendeskHtmlComponentType = ZendeskHtmlComponentType::LINK,
                        .text = std::string(text),
                        .link = std::string(link)});
  // Set to the cleaned text, while the piece keeps the text as given; later texts are compared in
  // their cleaned form.
  lastText = ClearFragment(text);
}

void ZendeskHtmlReader::AddHeader(std::string_view text, std::string_view headerType) {
  lastText = ClearFragment(text);
  components.push_back({.zendeskHtmlComponentType = ZendeskHtmlComponentType::HEADER,
                        .text = lastText,
                        .attributes = std::map<ZendeskHtmlAttributeType, std::string>{
                            {ZendeskHtmlAttributeType::HEADER, std::string(headerType)}}});
}

void ZendeskHtmlReader::AddLineBreak() {
  components.push_back({.zendeskHtmlComponentType = ZendeskHtmlComponentType::LINEBREAK});
  // Closes the paragraph: later wraps and removals cannot reach pieces before this point. lastText
  // is left alone, so a repeat behind the break is still noticed.
  paragraphStart = components.size();
}

void ZendeskHtmlReader::AddImage(const HtmlNode& node) {
  // Of repeated attributes the last one counts, and a missing one gives "", so an image's link is
  // always set. Like a line break, an image closes the paragraph.
  components.push_back({.zendeskHtmlComponentType = ZendeskHtmlComponentType::IMAGE,
                        .text = node.LastAttribute("alt"),
                        .link = node.LastAttribute("src")});
  paragraphStart = components.size();
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support::Zendesk::Helpers

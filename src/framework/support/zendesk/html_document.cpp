/*
 * Parses an article's HTML into a tree of nodes that tolerates broken markup. HtmlDocument owns
 * the source text and the root, and runs HtmlReader over it once. The reader moves the offset `at`
 * forward and keeps a stack of open elements, whose last entry receives each new node; start tags
 * push, end tags pop, and a "<" that opens no complete tag becomes text. Nodes store offsets into
 * the source as well as their text, and the queries on HtmlNode walk the finished tree.
 */
#include "framework/support/zendesk/html_document.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/base/strings/html.h"
#include "engine/base/strings/text_util.h"

namespace Glimmet::Vorn::Ostrel::Tools::Support::Zendesk::Helpers {
namespace {

/// Deeper elements are taken as empty. Whoever reads the tree may look at each element's whole inner text, so the
/// work on a body is this many times its size at most; articles nest a few levels.
constexpr std::size_t kDeepestNesting = 32;

constexpr std::array<std::string_view, 14> kVoidElements = {"area",  "base", "br",   "col",   "embed",  "hr",    "img",
                                                            "input", "link", "meta", "param", "source", "track", "wbr"};
/// Their content is text up to their own end tag.
constexpr std::array<std::string_view, 4> kRawTextElements = {"script", "style", "textarea", "title"};

bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool IsNameCharacter(char c) {
  return IsLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == ':' || c == '_';
}

// The name is lowered but the list is not, so the entries of the list must be in lower case.
bool IsOneOf(std::string_view name, const auto& names) {
  const std::string lowered = ToLower(name);
  return std::ranges::find(names, lowered) != names.end();
}

bool SameName(std::string_view a, std::string_view b) {
  return ToLower(a) == ToLower(b);
}

}  // namespace

/// Builds the tree in one pass over the source.
class HtmlReader {
 public:
  HtmlReader(std::string_view source, HtmlNode& root) : source(source), stack{&root} {
    // Offsets are added in ascending order after the initial 0, which the binary search in Make
    // relies on.
    for (std::size_t i = 0; i < source.size(); ++i) {
      if (source[i] == '\n') lineStarts.push_back(i + 1);
    }
  }

  void Read() {
    while (at < source.size()) {
      if (source[at] != '<' || !ReadMarkup()) ReadText();
    }
    // Elements that were never closed, and the root, which stays at the bottom of the stack, reach
    // to the end of the source.
    for (HtmlNode* open : stack) open->innerEnd = source.size();
  }

  HtmlNode& Make(HtmlNodeType type, std::string name, std::size_t start) {
    auto node = std::make_unique<HtmlNode>();
    node->type = type;
    node->name = std::move(name);
    node->source = source;
    node->parent = stack.back();
    const auto lineStart = std::ranges::upper_bound(lineStarts, start) - 1;
    node->line = static_cast<int>(lineStart - lineStarts.begin()) + 1;
    node->linePosition = static_cast<int>(start - *lineStart);
    HtmlNode& made = *node;
    stack.back()->children.push_back(std::move(node));
    return made;
  }

 private:
  /// False when the "<" is plain text.
  bool ReadMarkup() {
    const std::string_view rest = source.substr(at);
    if (rest.starts_with("<!--")) return ReadComment(4, "-->");
    if (rest.starts_with("<!") || rest.starts_with("<?")) return ReadComment(2, ">");
    if (rest.size() > 2 && rest[1] == '/' && IsLetter(rest[2])) return ReadEndTag();
    if (rest.size() > 1 && IsLetter(rest[1])) return ReadStartTag();
    return false;
  }

  void ReadText() {
    const std::size_t start = at;
    // The search begins one character on, so a "<" that ReadMarkup refused is taken as text and
    // the loop in Read always advances.
    at = source.find('<', at + 1);
    if (at == std::string_view::npos) at = source.size();
    AddText(start, at);
  }

  void AddText(std::size_t start, std::size_t end) {
    if (start == end) return;
    auto& siblings = stack.back()->children;
    // Text that directly continues the previous text node is joined to it. "a < b" is read as "a "
    // and "< b", yet it ends up as one node. Entities are left undecoded.
    if (!siblings.empty() && siblings.back()->type == HtmlNodeType::Text && siblings.back()->innerEnd == start) {
      HtmlNode& previous = *siblings.back();
      previous.innerEnd = end;
      previous.text.append(source.substr(start, end - start));
      return;
    }
    HtmlNode& text = Make(HtmlNodeType::Text, "#text", start);
    text.text = std::string(source.substr(start, end - start));
    text.innerBegin = start;
    text.innerEnd = end;
  }

  bool ReadComment(std::size_t opening, std::string_view closing) {
    const std::size_t start = at;
    std::size_t end = source.find(closing, at + opening);
    // A comment without its closing mark swallows the rest of the source. For comments innerBegin
    // and innerEnd include the marks, while `text` does not.
    const std::size_t contentEnd = end == std::string_view::npos ? source.size() : end;
    at = end == std::string_view::npos ? source.size() : end + closing.size();
    HtmlNode& comment = Make(HtmlNodeType::Comment, "#comment", start);
    comment.text = std::string(source.substr(start + opening, contentEnd - start - opening));
    comment.innerBegin = start;
    comment.innerEnd = at;
    return true;
  }

  std::string ReadName(std::size_t& position) const {
    const std::size_t start = position;
    while (position < source.size() && IsNameCharacter(source[position])) ++position;
    return std::string(source.substr(start, position - start));
  }

  bool ReadEndTag() {
    std::size_t position = at + 2;
    const std::string name = ReadName(position);
    const std::size_t close = source.find('>', position);
    // An end tag without ">" is treated as text and closes nothing. A complete one is consumed
    // even when no open element has its name.
    if (close == std::string_view::npos) return false;
    CloseOpen(name, at);
    at = close + 1;
    return true;
  }

  /// Reads the attributes up to the end of the start tag; none when the tag never ends.
  std::optional<bool> ReadAttributes(std::size_t& position, std::vector<std::pair<std::string, std::string>>& into) {
    while (position < source.size()) {
      const char c = source[position];
      if (c == '>') {
        // False means an ordinary start tag and true one that ends in "/>"; in both cases
        // `position` is just behind the tag.
        ++position;
        return false;
      }
      if (c == '/' && position + 1 < source.size() && source[position + 1] == '>') {
        position += 2;
        return true;
      }
      if (IsSpace(c) || c == '/' || c == '"' || c == '\'' || c == '=') {
        ++position;
        continue;
      }
      // The character here is no delimiter, so the name has at least one character and the loop
      // makes progress.
      const std::size_t nameStart = position;
      while (position < source.size() && !IsSpace(source[position]) &&
             std::string_view("/>=\"'").find(source[position]) == std::string_view::npos) {
        ++position;
      }
      std::string name(source.substr(nameStart, position - nameStart));
      // Spaces around "=" are allowed. `position` moves past them only if a "=" follows; otherwise
      // the attribute keeps an empty value and the next word starts a new one.
      std::size_t look = position;
      while (look < source.size() && IsSpace(source[look])) ++look;
      std::string value;
      if (look < source.size() && source[look] == '=') {
        ++look;
        while (look < source.size() && IsSpace(source[look])) ++look;
        if (look < source.size() && (source[look] == '"' || source[look] == '\'')) {
          // A quoted value runs to the same kind of quote, so a ">" inside it does not end the
          // tag. A missing closing quote makes the whole tag invalid.
          const std::size_t end = source.find(source[look], look + 1);
          if (end == std::string_view::npos) return std::nullopt;
          value = std::string(source.substr(look + 1, end - look - 1));
          look = end + 1;
        } else {
          // An unquoted value ends at a space or ">", not at "/": "<a href=x/>" has the value "x/"
          // and is not self-closing.
          const std::size_t start = look;
          while (look < source.size() && !IsSpace(source[look]) && source[look] != '>') ++look;
          value = std::string(source.substr(start, look - start));
        }
        position = look;
      }
      into.emplace_back(std::move(name), std::move(value));
    }
    return std::nullopt;
  }

  bool ReadStartTag() {
    const std::size_t start = at;
    std::size_t position = at + 1;
    std::string name = ReadName(position);
    std::vector<std::pair<std::string, std::string>> attributes;
    const std::optional<bool> selfClosing = ReadAttributes(position, attributes);
    // Nothing has changed up to here: `at` still points to the "<" and no element was closed, so
    // the caller can read the tag as text.
    if (!selfClosing) return false;

    if (SameName(name, "li")) CloseOpenListItem(start);
    // A link inside a link is none: a new one ends the one that is open, as browsers read it.
    if (SameName(name, "a")) CloseOpen("a", start);
    HtmlNode& element = Make(HtmlNodeType::Element, name, start);
    element.attributes = std::move(attributes);
    // Both ends start out equal, so an element that is never pushed has an empty inner range.
    element.innerBegin = position;
    element.innerEnd = position;
    at = position;
    // The stack includes the root, so at most 31 elements are open at once. An element beyond that
    // still gets its node, but it is not pushed, and what follows becomes its sibling.
    if (*selfClosing || IsOneOf(name, kVoidElements) || stack.size() >= kDeepestNesting) return true;

    if (IsOneOf(name, kRawTextElements)) {
      const std::string lowered = ToLower(source.substr(position));
      const std::size_t end = lowered.find("</" + ToLower(name));
      // `end` counts from `position`. In "<style>x</STYLE>" position is 7 and end is 1, so the
      // text ends at 8. Without an end tag the text runs to the end of the source.
      const std::size_t textEnd = end == std::string::npos ? source.size() : position + end;
      // Pushed only for this call, so that AddText attaches the text to this element; markup
      // inside it is never parsed.
      stack.push_back(&element);
      AddText(position, textEnd);
      stack.pop_back();
      // Raw text holds no markup and no entities; written as entities, it stays text for whoever shows it.
      for (const auto& child : element.children) child->text = Html::Escape(child->text, "&<");
      element.innerEnd = textEnd;
      const std::size_t close = source.find('>', textEnd);
      at = close == std::string_view::npos ? source.size() : close + 1;
      return true;
    }
    stack.push_back(&element);
    return true;
  }

  /// Ends the open element of that name and everything open inside it.
  void CloseOpen(std::string_view name, std::size_t start) {
    // The search runs from the innermost element outwards and leaves out the root, which must stay
    // on the stack because Make uses its last entry as the parent.
    const auto match = std::find_if(stack.rbegin(), stack.rend() - 1,
                                    [&](const HtmlNode* open) { return SameName(open->name, name); });
    if (match == stack.rend() - 1) return;
    // With root, ul, li and b open, closing "li" finds it one step from the top, so keep is 4 - 1
    // - 1 = 2: li and b end at `start`, and root and ul stay open.
    const std::size_t keep = stack.size() - 1 - static_cast<std::size_t>(match - stack.rbegin());
    for (std::size_t i = keep; i < stack.size(); ++i) stack[i]->innerEnd = start;
    stack.resize(keep);
  }

  /// A new item ends the item of the same list that is still open.
  void CloseOpenListItem(std::size_t start) {
    for (std::size_t i = stack.size() - 1; i > 0; --i) {
      // A list between the new item and an open one means that the new item belongs to a nested
      // list, so the outer item must stay open.
      if (SameName(stack[i]->name, "ul") || SameName(stack[i]->name, "ol")) return;
      if (SameName(stack[i]->name, "li")) {
        for (std::size_t j = i; j < stack.size(); ++j) stack[j]->innerEnd = start;
        stack.resize(i);
        return;
      }
    }
  }

  std::string_view source;
  // Non-owning pointers to the open elements, outermost first. They stay valid while children are
  // added, since each node is allocated on its own.
  std::vector<HtmlNode*> stack;
  std::vector<std::size_t> lineStarts{0};
  std::size_t at = 0;
};

// Names are compared without regard to case, and duplicates are kept in source order, so this
// returns the first. Null means that the attribute is absent; one without a value gives an empty
// string.
const std::string* HtmlNode::Attribute(std::string_view attributeName) const {
  const auto found =
      std::ranges::find_if(attributes, [&](const auto& attribute) { return SameName(attribute.first, attributeName); });
  return found == attributes.end() ? nullptr : &found->second;
}

// For duplicates the last one wins. Unlike Attribute, the result does not tell an absent attribute
// from an empty one.
std::string HtmlNode::LastAttribute(std::string_view attributeName) const {
  const auto found = std::ranges::find_if(attributes.rbegin(), attributes.rend(), [&](const auto& attribute) {
    return SameName(attribute.first, attributeName);
  });
  return found == attributes.rend() ? std::string() : found->second;
}

// Joins the text nodes below this one in document order and skips comments. The text of script and
// style elements is included, so a caller that does not want it must leave them out.
std::string HtmlNode::InnerText() const {
  if (type == HtmlNodeType::Text) return text;
  std::string inner;
  for (const HtmlNode* node : Descendants()) {
    if (node->type == HtmlNodeType::Text) inner += node->text;
  }
  return inner;
}

// Lists the nodes in document order without this node itself. An explicit stack replaces
// recursion, and children are pushed in reverse so that the first is popped first: for a with
// child b, followed by c, the result is a, b, c.
std::vector<const HtmlNode*> HtmlNode::Descendants() const {
  std::vector<const HtmlNode*> found;
  std::vector<const HtmlNode*> pending;
  for (auto child = children.rbegin(); child != children.rend(); ++child) pending.push_back(child->get());
  while (!pending.empty()) {
    const HtmlNode* node = pending.back();
    pending.pop_back();
    found.push_back(node);
    for (auto child = node->children.rbegin(); child != node->children.rend(); ++child) pending.push_back(child->get());
  }
  return found;
}

HtmlDocument::HtmlDocument(std::string html) : source(std::move(html)), root(std::make_unique<HtmlNode>()) {
  root->name = "#document";
  root->source = source;
  // The reader gets the member and not the parameter, which has been moved from by now.
  HtmlReader(source, *root).Read();
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support::Zendesk::Helpers

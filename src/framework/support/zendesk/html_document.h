#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Glimmet::Vorn::Ostrel::Tools::Support::Zendesk::Helpers {

enum class HtmlNodeType { Document, Element, Comment, Text };

/// One node of an `HtmlDocument`. Texts and values are those of the source: entities stay as they are written, and
/// whitespace between elements stays as text nodes, because the article renderer tells duplicates apart by them. The
/// text of a raw-text element (script, style, textarea, title) has its "&" and "<" written as entities, since none of
/// it is markup.
class HtmlNode {
 public:
  HtmlNodeType Type() const { return type; }
  /// As written in the source, for elements; "#text", "#comment" and "#document" otherwise.
  const std::string& Name() const { return name; }
  /// In source order, names as written.
  const std::vector<std::pair<std::string, std::string>>& Attributes() const { return attributes; }
  /// The value of the first attribute of that name, in any letter case; null when there is none.
  const std::string* Attribute(std::string_view attributeName) const;
  /// The value of the last attribute of that name, in any letter case, or "".
  std::string LastAttribute(std::string_view attributeName) const;

  HtmlNode* Parent() const { return parent; }
  const std::vector<std::unique_ptr<HtmlNode>>& ChildNodes() const { return children; }
  HtmlNode* FirstChild() const { return children.empty() ? nullptr : children.front().get(); }

  /// The text of the node and of all its descendants, tags left out.
  std::string InnerText() const;
  /// The source between the element's start tag and its end (for a text or a comment: its own source).
  std::string InnerHtml() const { return std::string(source.substr(innerBegin, innerEnd - innerBegin)); }

  /// Where the node starts in the source: its line, from 1, and its position within that line, from 0.
  int Line() const { return line; }
  int LinePosition() const { return linePosition; }

  /// All descendants in document order, each before its children.
  std::vector<const HtmlNode*> Descendants() const;

 private:
  friend class HtmlDocument;
  friend class HtmlReader;

  HtmlNodeType type = HtmlNodeType::Document;
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  /// Of a text or comment node.
  std::string text;
  HtmlNode* parent = nullptr;
  std::vector<std::unique_ptr<HtmlNode>> children;
  std::string_view source;
  std::size_t innerBegin = 0;
  std::size_t innerEnd = 0;
  int line = 1;
  int linePosition = 0;
};

/// A forgiving HTML reader for help-desk article bodies: it never throws, closes what is left open, ignores end tags
/// that match nothing, and keeps the source as it stands so that inner HTML, positions and entities are those written.
class HtmlDocument {
 public:
  explicit HtmlDocument(std::string html);
  HtmlDocument(const HtmlDocument&) = delete;
  HtmlDocument& operator=(const HtmlDocument&) = delete;

  const HtmlNode& DocumentNode() const { return *root; }

 private:
  std::string source;
  std::unique_ptr<HtmlNode> root;
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support::Zendesk::Helpers

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "framework/support/zendesk/html_document.h"
#include "framework/support/zendesk/zendesk_html_component.h"

namespace Glimmet::Vorn::Ostrel::Tools::Support::Zendesk::Helpers {

/// Turns an article's HTML into a flat list of pieces, dropping the repeats that a walk over nested elements meets:
/// the text of a link or of a bold element is met again in its own text node. The rules lean on source lines,
/// positions and "\n" text nodes, so the HTML is not tidied before it is read.
///
/// An emphasis or a heading that is added whole, with its inner markup, covers what is inside it: the walk adds none of
/// that again. A repeat is looked for among the pieces just before, in the same paragraph, so that the work stays in
/// proportion to the article and an earlier paragraph that happens to hold the same words is left alone.
///
/// Entities are left as written (the text block decodes them once, for showing), so a "&lt;b&gt;" in an article can
/// never pass for markup.
class ZendeskHtmlReader {
 public:
  /// Whether an address leads into the same help center; none: never.
  std::function<bool(const std::string&)> isInternalLink;
  /// The label of a video link.
  std::string videoLabel;

  std::vector<ZendeskHtmlComponent> ParseHtml(std::string_view html);
  /// The pieces of a request's comment: headers down to "h5" in bold, emphasis without the font tags inside it, and
  /// nothing after the signature block.
  std::vector<ZendeskHtmlComponent> ParseHtmlRequest(std::string_view html);
  /// The pieces joined into one text, links keyed by `addLink` and line breaks as "\n".
  static std::string HandleHtmlComponents(const std::vector<ZendeskHtmlComponent>& pieces,
                                          const std::function<std::string(const std::string&)>& addLink);
  /// The text inside the first bold element of `input`, else inside its first italic one, else `input`.
  static std::string RemoveFontTags(std::string_view input);
  static std::string RemoveLineBreaks(std::string_view text);

  /// For titles and names that are shown as plain text: emoji removed, the common entities decoded, emphasis as "<b>"
  /// and "<i>", spans removed.
  static std::string ClearHtmlText(std::string_view text);
  /// The same, with entities kept: for the pieces of an article.
  static std::string ClearFragment(std::string_view text);
  static std::string ParseHtmlInitial(std::string_view html);
  static std::string RemoveSurrogates(std::string_view text);
  static std::string GetVideoURL(std::string_view address);
  static bool PreviousTextIsSameLinkText(std::string_view lastText, std::string_view currentText);
  static bool PreviousTextContains(std::string_view lastText, std::string_view currentText, std::string_view tag);

 private:
  void Init(std::string_view html);
  void Visit(const HtmlNode& node);
  void VisitText(const HtmlNode& node);
  void VisitLink(const HtmlNode& node);
  void VisitEmphasis(const HtmlNode& node, std::string_view tag);
  void VisitHeader(const HtmlNode& node);
  /// False once the walk is to end.
  bool VisitRequest(const HtmlNode& node);
  void VisitRequestHeader(const HtmlNode& node);
  void VisitRequestEmphasis(const HtmlNode& node, std::string_view tag);
  void HandleHtmlList(const std::vector<std::unique_ptr<HtmlNode>>& children);
  /// The first of the pieces just before that holds `text`; null when none does.
  ZendeskHtmlComponent* NearbyPieceHolding(std::string_view text);
  /// Where the pieces just before begin.
  std::size_t NearbyStart() const;
  /// Whether an element that was added whole holds the node.
  bool IsCovered(const HtmlNode& node) const;
  /// Moves the first piece that holds `text` to the end, wrapped in `open` and `close`.
  void WrapFirstPieceHolding(std::string_view text, std::string_view open, std::string_view close);
  void AddBullet(const HtmlNode& item);

  void AddText(std::string_view text);
  void AddLink(std::string_view text, std::string_view link);
  void AddHeader(std::string_view text, std::string_view headerType);
  void AddLineBreak();
  void AddImage(const HtmlNode& node);
  std::string LinkText(std::string_view cleanText, const std::string& address) const;

  std::string lastText;
  std::vector<ZendeskHtmlComponent> components;
  std::shared_ptr<const HtmlDocument> htmlDoc;
  /// The source line of the last bold or italic element.
  int line = 0;
  /// The index of the first piece of the paragraph being read.
  std::size_t paragraphStart = 0;
  std::unordered_set<const HtmlNode*> covered;
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support::Zendesk::Helpers

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/support/zendesk/zendesk_html_component.h"

namespace Glimmet::Vorn::Ostrel::Tools::Support::Zendesk::Helpers {

/// Joins an article's pieces into the rich texts of its blocks, one block per paragraph. A link becomes
/// "<a href=KEY>text</a>", with the key that `addLink` gives its address.
std::vector<std::string> JoinArticleBlocks(const std::vector<ZendeskHtmlComponent>& pieces,
                                           const std::function<std::string(const std::string&)>& addLink);

/// True when the texts are equal, or `lastText` ends with `currentText` + "</a>".
bool PreviousTextIsSameLinkText(std::string_view lastText, std::string_view currentText);

/// What a label shows for a block: only the block's own "<b>", "<i>" and links count as markup; any other tag in
/// the article is dropped, and entities are decoded here, once, so that "&lt;b&gt;" shows as written.
struct ArticleMarkup {
  std::string text;
  /// The link keys, by the number of their `<link=N>`.
  std::vector<std::string> linkKeys;
};
ArticleMarkup ToLabelMarkup(std::string_view block, std::string_view linkColor);

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support::Zendesk::Helpers

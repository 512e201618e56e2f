#pragma once

#include <map>
#include <optional>
#include <string>

namespace Glimmet::Vorn::Ostrel::Tools::Support::Zendesk::Helpers {

enum class ZendeskHtmlComponentType { HEADER = 0, TEXT = 1, LINK = 2, IMAGE = 3, LINEBREAK = 4 };
enum class ZendeskHtmlAttributeType { HEADER = 0 };

/// One piece of an article: a text or header (rich text with "<b>" and "<i>"), a link, an image or a line break.
/// Entities stay as the article wrote them until a text block shows the piece.
struct ZendeskHtmlComponent {
  ZendeskHtmlComponentType zendeskHtmlComponentType = ZendeskHtmlComponentType::TEXT;
  std::string text;
  /// The target of a link, the source of an image.
  std::optional<std::string> link;
  /// A header's level, "h1" to "h4".
  std::optional<std::map<ZendeskHtmlAttributeType, std::string>> attributes;
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support::Zendesk::Helpers

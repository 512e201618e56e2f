#include "framework/support/zendesk/zendesk_html_handler.h"

#include "engine/scene/node.h"
#include "framework/support/zendesk/zendesk_link_handler.h"

namespace Glimmet::Vorn::Ostrel::Tools::Support::Zendesk::Helpers {

void ZendeskHtmlHandler::Start() {
  linkHandler = GetNode().Get<ZendeskLinkHandler>();
}

std::vector<ZendeskHtmlComponent> ZendeskHtmlHandler::ParseHtml(std::string_view html, std::string videoLabel) {
  if (!linkHandler) linkHandler = GetNode().Get<ZendeskLinkHandler>();
  reader.videoLabel = std::move(videoLabel);
  reader.isInternalLink = [handler = linkHandler](const std::string& link) {
    return handler && handler->IsInternalLink(link);
  };
  return reader.ParseHtml(html);
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support::Zendesk::Helpers

/*
 * Lends the article reader what only the panel has, its link handler: each parsing or joining call
 * first refreshes the reader's link test and then passes the work on.
 */
#include "framework/support/zendesk/zendesk_html_handler.h"

#include <stdexcept>

#include "engine/scene/node.h"
#include "framework/support/zendesk/zendesk_link_handler.h"

namespace Glimmet::Vorn::Ostrel::Tools::Support::Zendesk::Helpers {

void ZendeskHtmlHandler::Start() {
  linkHandler = GetNode().Get<ZendeskLinkHandler>();
}

// The handler is looked up again while it is missing, since a call may come before Start. Without
// one, links count as external.
void ZendeskHtmlHandler::PrepareReader() {
  if (!linkHandler) linkHandler = GetNode().Get<ZendeskLinkHandler>();
  reader.isInternalLink = linkHandler ? linkHandler->InternalLinkTest() : [](const std::string&) { return false; };
}

ZendeskHtmlReader ZendeskHtmlHandler::Reader(std::string videoLabel) {
  PrepareReader();
  reader.videoLabel = std::move(videoLabel);
  // Returned as a copy, so that its parsing state is not shared with this component's own reader.
  return reader;
}

std::vector<ZendeskHtmlComponent> ZendeskHtmlHandler::ParseHtml(std::string_view html, std::string videoLabel) {
  PrepareReader();
  reader.videoLabel = std::move(videoLabel);
  return reader.ParseHtml(html);
}

std::vector<ZendeskHtmlComponent> ZendeskHtmlHandler::ParseHtmlRequest(std::string_view html) {
  PrepareReader();
  return reader.ParseHtmlRequest(html);
}

std::string ZendeskHtmlHandler::HandleHtmlComponents(const std::vector<ZendeskHtmlComponent>& pieces) {
  PrepareReader();
  return ZendeskHtmlReader::HandleHtmlComponents(pieces, [this](const std::string& href) {
    // Thrown only when a link piece is reached; pieces without links are joined without a table.
    if (!linkHandler) throw std::runtime_error("The FAQ panel has no link table");
    return linkHandler->AddLink(href);
  });
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support::Zendesk::Helpers

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "framework/support/zendesk/zendesk_html_reader.h"

namespace Glimmet::Vorn::Ostrel::Tools::Support::Zendesk::Helpers {

class ZendeskLinkHandler;

/// The FAQ panel's article reader: `ZendeskHtmlReader` with the panel's link handler, which tells the help center's
/// own links, and its video label.
class ZendeskHtmlHandler : public Component {
 public:
  std::vector<ZendeskHtmlComponent> ParseHtml(std::string_view html, std::string videoLabel);
  /// A reader set up as `ParseHtml` would use it, which needs nothing of the panel: for work on another thread.
  ZendeskHtmlReader Reader(std::string videoLabel);
  std::vector<ZendeskHtmlComponent> ParseHtmlRequest(std::string_view html);
  /// The pieces as one text, with their links keyed in the panel's link table.
  std::string HandleHtmlComponents(const std::vector<ZendeskHtmlComponent>& pieces);
  static std::string ClearHtmlText(std::string_view text) { return ZendeskHtmlReader::ClearHtmlText(text); }

 private:
  void Start() override;
  void PrepareReader();

  Ref<ZendeskLinkHandler> linkHandler;
  ZendeskHtmlReader reader;
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support::Zendesk::Helpers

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
  static std::string ClearHtmlText(std::string_view text) { return ZendeskHtmlReader::ClearHtmlText(text); }

 private:
  void Start() override;

  Ref<ZendeskLinkHandler> linkHandler;
  ZendeskHtmlReader reader;
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support::Zendesk::Helpers

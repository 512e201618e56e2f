// Any article body reads, joins into blocks and becomes label markup whose links are all accounted for.

#include <cstdint>
#include <cstdlib>
#include <string>

#include <fmt/format.h>

#include "engine/text/markup.h"
#include "framework/support/zendesk/article_markup.h"
#include "framework/support/zendesk/html_document.h"
#include "framework/support/zendesk/zendesk_html_reader.h"

namespace {

using namespace Glimmet::Vorn::Ostrel::Tools::Support::Zendesk::Helpers;

// The search resumes one character after each hit, so overlapping hits count too: "aa" is found
// twice in "aaa".
std::size_t Count(const std::string& text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

void CheckTree(const std::string& html) {
  const HtmlDocument document(html);
  for (const HtmlNode* node : document.DocumentNode().Descendants()) {
    // Positions follow two conventions here: lines count from 1, while the position within a line
    // counts from 0.
    if (node->Line() < 1 || node->LinePosition() < 0) std::abort();
    // Inner HTML has to be a verbatim slice of the input, so a parser that decoded or tidied it
    // would abort here. An empty node passes, because an empty string is found anywhere.
    if (html.find(node->InnerHtml()) == std::string::npos) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string html(reinterpret_cast<const char*>(data), size);
  CheckTree(html);

  ZendeskHtmlReader reader;
  reader.videoLabel = "Video";
  reader.isInternalLink = [](const std::string& link) { return link.find("/hc/") != std::string::npos; };
  int keys = 0;
  // Keys wrap after 256 calls, "ff" being followed by "00", so a long article also exercises
  // repeated keys.
  const auto blocks = JoinArticleBlocks(reader.ParseHtml(html),
                                        [&keys](const std::string&) { return fmt::format("{:02x}", keys++ % 256); });
  for (const std::string& block : blocks) {
    const ArticleMarkup markup = ToLabelMarkup(block, "#6040d0");
    if (Count(markup.text, "<link=") != markup.linkKeys.size()) std::abort();
    // A link in the parsed style is an index into linkKeys, so with two keys only 0 and 1 may
    // appear.
    for (const Glimmet::StyledCharacter& character : Glimmet::ParseMarkup(markup.text, true)) {
      if (character.style.link && *character.style.link >= static_cast<int>(markup.linkKeys.size())) std::abort();
    }
  }
  return 0;
}

/*
 * Turns an article's body into text blocks under one parent node and opens the links tapped in
 * them. A worker reads the body into texts and one list of addresses; the routine then copies the
 * template for each text, and the block trades its link indexes for keys of the shared link
 * handler. The generation number ties a result to its request, so a result that comes after a
 * newer request is dropped. `Init` has to run before `RenderArticle`, which uses the link handler
 * at once.
 */
#include "framework/support/faq/faq_article_renderer.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/routine/tasks.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"
#include "framework/support/faq/faq_controller.h"
#include "framework/support/faq/faq_help_center.h"
#include "framework/support/faq/faq_ui_controller.h"
#include "framework/support/zendesk/article_markup.h"
#include "framework/support/zendesk/zendesk_html_handler.h"
#include "framework/support/zendesk/zendesk_link_handler.h"

namespace Glimmet::Vorn::Ostrel::Tools::Support {
namespace {

std::string Hex(Color color) {
  // The clamp keeps a channel within two hex digits: 1.2 gives "ff", and 0.5 gives 127.5, which
  // rounds to 128, "80".
  const auto channel = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
  return fmt::format("#{:02x}{:02x}{:02x}", channel(color.r), channel(color.g), channel(color.b));
}

}  // namespace

void FaqHelpCenterArticleText::Init(const std::string& contentText,
                                    const Ref<Zendesk::Helpers::ZendeskLinkHandler>& handler,
                                    const std::vector<std::string>& addresses) {
  linkHandler = handler;
  const std::string color = linkColorSource ? Hex(linkColorSource->GetColor()) : "#4a2fd0";
  Zendesk::Helpers::ArticleMarkup markup = Zendesk::Helpers::ToLabelMarkup(contentText, color);
  linkKeys.clear();
  for (const std::string& index : markup.linkKeys) {
    std::size_t at = 0;
    std::from_chars(index.data(), index.data() + index.size(), at, 16);
    // An index without an address still adds an empty key, because the click handler finds a key
    // by the link's position in the label.
    linkKeys.push_back(at < addresses.size() && linkHandler ? linkHandler->AddLink(addresses[at]) : std::string());
  }
  text->SetText(std::move(markup.text));
  GetNode().SetActive(true);
}

void FaqHelpCenterArticleText::OnPointerClick(const PointerEvent& event) {
  const std::optional<int> link = text->LinkAt(text->GetRect().ScreenToLocal(event.position));
  if (!link || !linkHandler || *link >= static_cast<int>(linkKeys.size())) return;
  linkHandler->HandleLink(linkKeys[static_cast<std::size_t>(*link)]);
}

void FaqHelpCenterArticleRenderer::Init(FaqController* controller) {
  faqController = controller;
  linkHandler = controller->LinkHandler();
  articleComponents.clear();
}

void FaqHelpCenterArticleRenderer::ClearArticleView() {
  for (const Ref<Node>& block : articleComponents) {
    if (!block) continue;
    block->SetActive(false);
    block->Destroy();
  }
  articleComponents.clear();
}

FaqHelpCenterArticleRenderer::Blocks FaqHelpCenterArticleRenderer::ReadBlocks(
    Zendesk::Helpers::ZendeskHtmlReader reader, std::string_view body) {
  Blocks blocks;
  const auto addLink = [&blocks](const std::string& href) {
    blocks.addresses.push_back(href);
    // The number is taken after the push, hence the minus one: the first link is "0" and the 27th
    // is "1a", which `Init` reads back in base 16 as 26.
    return fmt::format("{:x}", blocks.addresses.size() - 1);
  };
  blocks.texts = Zendesk::Helpers::JoinArticleBlocks(reader.ParseHtml(body), addLink);
  return blocks;
}

void FaqHelpCenterArticleRenderer::RenderArticle(const Zendesk::ZendeskArticle& article) {
  ClearArticleView();
  // Keys are only needed for the article on screen, so each article starts a fresh table.
  linkHandler->ClearLinks();
  // Raising the number here makes a routine that still waits for an earlier body give up when it
  // resumes.
  StartRoutine(Render(article.body, ++generation));
}

Routine FaqHelpCenterArticleRenderer::Render(std::string body, int asked) {
  Zendesk::Helpers::ZendeskHtmlReader reader =
      faqController->HtmlHandler().Reader(faqController->UIController().EmbededVideoString());
  // The worker owns its reader and body, and `ReadBlocks` is static, so nothing on the worker
  // touches the component.
  const Task<Blocks> read =
      Tasks::Run([reader = std::move(reader), body = std::move(body)] { return ReadBlocks(reader, body); });
  co_await read;
  // Tested before the result, so that a failed read of an earlier article cannot put the error
  // panel over the newer one.
  if (asked != generation) co_return;
  if (!read.Succeeded()) {
    // The article cannot be shown: the help center's error state takes its place.
    faqController->UIController().HelpCenter().ReportError("The article could not be read");
    co_return;
  }
  const Blocks& blocks = read.Result();
  // Link indexes count through the whole article, so each block needs the full list of addresses.
  for (const std::string& block : blocks.texts) AddTextComponent(block, blocks.addresses);
}

void FaqHelpCenterArticleRenderer::AddTextComponent(const std::string& content,
                                                    const std::vector<std::string>& addresses) {
  if (content.empty()) return;
  Node& block = textBlockTemplate->Copy(articleRenderTargetGO);
  block.Require<FaqHelpCenterArticleText>().Init(content, linkHandler, addresses);
  articleComponents.push_back(&block);
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support

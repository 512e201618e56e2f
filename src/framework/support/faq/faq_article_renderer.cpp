#include "framework/support/faq/faq_article_renderer.h"

#include <fmt/format.h>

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
  const auto channel = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
  return fmt::format("#{:02x}{:02x}{:02x}", channel(color.r), channel(color.g), channel(color.b));
}

}  // namespace

void FaqHelpCenterArticleText::Init(const std::string& contentText,
                                    const Ref<Zendesk::Helpers::ZendeskLinkHandler>& handler) {
  linkHandler = handler;
  const std::string color = linkColorSource ? Hex(linkColorSource->GetColor()) : "#4a2fd0";
  Zendesk::Helpers::ArticleMarkup markup = Zendesk::Helpers::ToLabelMarkup(contentText, color);
  linkKeys = std::move(markup.linkKeys);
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

void FaqHelpCenterArticleRenderer::RenderArticle(const Zendesk::ZendeskArticle& article) {
  ClearArticleView();
  // Keys are only needed for the article on screen, so each article starts a fresh table.
  linkHandler->ClearLinks();
  const std::string videoLabel = faqController->UIController().EmbededVideoString();
  const auto pieces = faqController->HtmlHandler().ParseHtml(article.body, videoLabel);
  const auto addLink = [this](const std::string& href) { return linkHandler->AddLink(href); };
  for (const std::string& block : Zendesk::Helpers::JoinArticleBlocks(pieces, addLink)) AddTextComponent(block);
}

void FaqHelpCenterArticleRenderer::AddTextComponent(const std::string& content) {
  if (content.empty()) return;
  Node& block = textBlockTemplate->Copy(articleRenderTargetGO);
  block.Require<FaqHelpCenterArticleText>().Init(content, linkHandler);
  articleComponents.push_back(&block);
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support

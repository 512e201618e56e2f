#pragma once

#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_handlers.h"
#include "framework/support/zendesk/zendesk_html_reader.h"
#include "framework/support/zendesk/zendesk_models.h"

namespace Glimmet::Vorn::Ostrel::Tools::Support {

class FaqController;

namespace Zendesk::Helpers {
class ZendeskLinkHandler;
}  // namespace Zendesk::Helpers

/// One paragraph of an article: rich text whose links open when tapped.
class FaqHelpCenterArticleText : public Component, public PointerClickHandler {
 public:
  /// `contentText` holds the renderer's "<b>", "<i>" and "<a href=N>" markup, N being the hexadecimal index of the
  /// link's address in `addresses`; each address gets its key in the link handler. Links take the colour of
  /// `linkColorSource`.
  void Init(const std::string& contentText, const Ref<Zendesk::Helpers::ZendeskLinkHandler>& linkHandler,
            const std::vector<std::string>& addresses);
  void OnPointerClick(const PointerEvent& event) override;
  bool AcceptsClick() const override { return !linkKeys.empty(); }

  Ref<Label> text;
  Ref<Graphic> linkColorSource;

 private:
  Ref<Zendesk::Helpers::ZendeskLinkHandler> linkHandler;
  std::vector<std::string> linkKeys;
};

/// Shows an article as a column of text blocks, one for each paragraph. The body is read on a worker, and its blocks
/// come a frame or so after the article opens; an article that is left before then is never shown.
class FaqHelpCenterArticleRenderer : public Component {
 public:
  void Init(FaqController* faqController);
  void RenderArticle(const Zendesk::ZendeskArticle& article);
  void ClearArticleView();

  /// The blocks of a body, their links written "<a href=N>" with N the hexadecimal index in `addresses`.
  struct Blocks {
    std::vector<std::string> texts;
    std::vector<std::string> addresses;
  };
  static Blocks ReadBlocks(Zendesk::Helpers::ZendeskHtmlReader reader, std::string_view body);

  /// Set in the template: the parent of the blocks, and the inactive block that each is copied from.
  Ref<Node> articleRenderTargetGO;
  Ref<Node> textBlockTemplate;

 private:
  Routine Render(std::string body, int generation);
  void AddTextComponent(const std::string& content, const std::vector<std::string>& addresses);

  FaqController* faqController = nullptr;
  Ref<Zendesk::Helpers::ZendeskLinkHandler> linkHandler;
  std::vector<Ref<Node>> articleComponents;
  /// Counts the articles asked for, so that only the last one is shown.
  int generation = 0;
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support

#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_handlers.h"
#include "framework/support/zendesk/zendesk_models.h"

namespace Glimmet::Vorn::Ostrel::Tools::Support {

class FaqController;

namespace Zendesk::Helpers {
class ZendeskLinkHandler;
}  // namespace Zendesk::Helpers

/// One paragraph of an article: rich text whose links open when tapped.
class FaqHelpCenterArticleText : public Component, public PointerClickHandler {
 public:
  /// `contentText` holds the renderer's "<b>", "<i>" and "<a href=KEY>" markup; links take the colour of
  /// `linkColorSource`.
  void Init(const std::string& contentText, const Ref<Zendesk::Helpers::ZendeskLinkHandler>& linkHandler);
  void OnPointerClick(const PointerEvent& event) override;
  bool AcceptsClick() const override { return !linkKeys.empty(); }

  Ref<Label> text;
  Ref<Graphic> linkColorSource;

 private:
  Ref<Zendesk::Helpers::ZendeskLinkHandler> linkHandler;
  std::vector<std::string> linkKeys;
};

/// Shows an article as a column of text blocks, one for each paragraph.
class FaqHelpCenterArticleRenderer : public Component {
 public:
  void Init(FaqController* faqController);
  void RenderArticle(const Zendesk::ZendeskArticle& article);
  void ClearArticleView();

  /// Set in the template: the parent of the blocks, and the inactive block that each is copied from.
  Ref<Node> articleRenderTargetGO;
  Ref<Node> textBlockTemplate;

 private:
  void AddTextComponent(const std::string& content);

  FaqController* faqController = nullptr;
  Ref<Zendesk::Helpers::ZendeskLinkHandler> linkHandler;
  std::vector<Ref<Node>> articleComponents;
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support

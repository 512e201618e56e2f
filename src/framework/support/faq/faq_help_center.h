#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "framework/support/faq/faq_button.h"
#include "framework/support/zendesk/zendesk_models.h"

namespace Glimmet::Vorn::Ostrel::Tools::Support {

namespace Zendesk {
class ZendeskHelpCenterProvider;
}  // namespace Zendesk

class FaqController;
class FaqErrorHandler;
class FaqHelpCenterArticleRenderer;
class FaqUIController;

/// Fills and switches the FAQ's three screens, the help-center home, a section's article list and one article, from
/// the help center's answers; any failure goes to the error handler, which shows the error panel.
class FaqHelpCenter : public Component {
 public:
  void InitWithErrorHandler(FaqController* faqController, FaqUIController* faqUIController,
                            FaqErrorHandler* faqErrorHandler);
  void Init(FaqController* faqController, FaqUIController* faqUIController,
            const Zendesk::ZendeskSettings& zendeskSettings, FaqErrorHandler* faqErrorHandler);
  void SetHelpCenterStrings();
  void OpenHelpCenter(bool onStart);
  void ShowArticlesWindow(bool onStart);
  void LoadArticles(bool onStart);
  void ShowArticlesWindowCached();
  void LoadArticlesFromSection(int64_t sectionId, const std::string& sectionName);
  void LoadIndividualArticle(const Zendesk::ZendeskArticle& article);
  void LoadIndividualArticle(int64_t articleId, const std::string& locale);
  void OpenMainHelpCenter();
  void OpenErrorPanel();
  void OnContactUsButtonClicked();
  /// A title or a name as the FAQ shows it: cleaned, and cut off when it is longer than any that a screen can hold.
  static std::string ClearHtmlText(std::string_view text);
  void OverrideHelpCenterLocale(const std::string& locale);
  /// Logs the failure and hands it to the error handler.
  void ReportError(std::string_view message);
  /// Logs the failure and hands it to the error handler.

  /// Set in the template. The three templates are inactive; each copy is switched on by its `Init`.
  Ref<Node> categoryTitleTemplate;
  Ref<Node> sectionButtonTemplate;
  Ref<Node> articleTemplate;
  Ref<Node> myHelpCenterPanel;
  Ref<Node> articleRenderPanel;
  Ref<Node> helpCenterView;
  Ref<Node> backButtonContainer;
  Ref<Node> helpCenterScrollView;
  Ref<Label> articleTitle;
  Ref<Node> footerPanel;
  Ref<FaqButton> contactUsButton;
  Ref<Label> myHelpCenterFooterContactUsButtonText;
  Ref<Node> articleListPanel;
  Ref<Node> articleListView;
  Ref<Node> headerContainer;
  Ref<Label> headerTitle;
  Ref<Node> headerPanel;
  Ref<Label> sectionTitle;
  Ref<Node> errorPanel;
  Ref<Label> errorText;

 private:
  /// Runs a step of the FAQ; an exception goes to the error handler and the log.
  template <class Step>
  void Guarded(Step&& step);
  void UpdateBackButton();
  void ShowOnly(std::initializer_list<Ref<Node>> shown, std::initializer_list<Ref<Node>> hidden);
  void RenderHelpCenter();
  void ShowArticle(const Zendesk::ZendeskArticle& article);
  void ScrollToTop(const Ref<Node>& scrolled);
  Zendesk::ZendeskHelpCenterProvider& Provider() const;

  FaqErrorHandler* faqErrorHandler = nullptr;
  FaqController* faqController = nullptr;
  FaqUIController* faqUIController = nullptr;
  Ref<FaqHelpCenterArticleRenderer> faqHelpCenterArticleRenderer;
  std::optional<Zendesk::ZendeskSettings> zendeskSettings;
  std::vector<Zendesk::ZendeskCategory> categoriesResponse;
  std::vector<Zendesk::ZendeskSection> sectionsResponse;
  std::string contactUsTopic;
};

/// Destroys the children at the end of the frame and hides them now, so a list can be filled again in the same frame.
void ClearChildren(Node& parent);
/// Whether the node has a child that is not on its way out.
bool HasShownChildren(const Node& parent);

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support

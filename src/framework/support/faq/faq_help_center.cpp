/*
 * Moves the player between the list of sections, the articles of one section, a single article and
 * the error panel. Opening a screen records a state for the back button, and lists are filled by
 * copying templates once the provider answers. The section buttons stay in place after the first
 * load, so the home screen can return without a request. `contactUsTopic` follows the navigation
 * and is what the contact button passes on. Steps run inside `Guarded`, which turns an exception
 * into the error panel; `Init` must have supplied the settings before the help center can load.
 */
#include "framework/support/faq/faq_help_center.h"

#include "engine/base/strings/utf8.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/log/log.h"
#include "framework/data/analytics/analytics.h"
#include "framework/support/faq/faq_article_renderer.h"
#include "framework/support/faq/faq_controller.h"
#include "framework/support/faq/faq_error_handler.h"
#include "framework/support/faq/faq_localization_handler.h"
#include "framework/support/faq/faq_ui_controller.h"
#include "framework/support/faq/faq_views.h"
#include "framework/support/zendesk/zendesk_help_center_provider.h"
#include "framework/support/zendesk/zendesk_html_handler.h"

namespace Glimmet::Vorn::Ostrel::Tools::Support {
namespace {

using Core::Internal::Tag::FAQ;
using Zendesk::ZendeskArticle;
using Zendesk::ZendeskArticles;
using Zendesk::ZendeskCategory;
using Zendesk::ZendeskResponse;
using Zendesk::ZendeskSection;

constexpr std::string_view kHomeTopic = "Help Center";
constexpr std::string_view kErrorTopic = "No connection";
constexpr std::size_t kLongestName = 160;
/// Room for the markup and entities of the longest name.
constexpr std::size_t kLongestNameSource = kLongestName * 16;

void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace

// Children are switched off before they are destroyed, so `HasShownChildren` does not count one
// that is still listed.
void ClearChildren(Node& parent) {
  for (const Ref<Node>& child : parent.Children()) {
    child->SetActive(false);
    child->Destroy();
  }
}

bool HasShownChildren(const Node& parent) {
  const std::vector<Ref<Node>> children = parent.Children();
  return std::ranges::any_of(children, [](const Ref<Node>& child) { return child->IsActiveSelf(); });
}

// Guards only what runs during the call. A provider's callback may run after the outer guard has
// returned, so each callback opens its own. A `return` inside the step leaves the step, not the
// method around it.
template <class Step>
void FaqHelpCenter::Guarded(Step&& step) {
  try {
    step();
  } catch (const std::exception& error) {
    ReportError(error.what());
  }
}

void FaqHelpCenter::ReportError(std::string_view message) {
  Core::Log::Error(FAQ, message);
  // Before a handler is set, the error is only logged.
  if (faqErrorHandler) faqErrorHandler->HandleError(false);
}

// The provider exists only after a start with the help center enabled. Throwing spares the callers
// a check, as their guard shows the error panel.
Zendesk::ZendeskHelpCenterProvider& FaqHelpCenter::Provider() const {
  const Ref<Zendesk::ZendeskHelpCenterProvider> provider = faqController->HelpCenterProvider();
  if (!provider) throw std::runtime_error("The help center is not available");
  return *provider;
}

// Sets just the links that error reports and the contact button need, so a failure can be shown
// before any settings have arrived.
void FaqHelpCenter::InitWithErrorHandler(FaqController* controller, FaqUIController* uiController,
                                         FaqErrorHandler* errorHandler) {
  faqController = controller;
  faqUIController = uiController;
  faqErrorHandler = errorHandler;
}

void FaqHelpCenter::Init(FaqController* controller, FaqUIController* uiController,
                         const Zendesk::ZendeskSettings& settings, FaqErrorHandler* errorHandler) {
  InitWithErrorHandler(controller, uiController, errorHandler);
  zendeskSettings = settings;
  faqHelpCenterArticleRenderer = articleRenderPanel->Get<FaqHelpCenterArticleRenderer>();
  faqHelpCenterArticleRenderer->Init(controller);
  SetHelpCenterStrings();
}

void FaqHelpCenter::SetHelpCenterStrings() {
  const FaqLocalizationHandler& texts = faqController->Localization();
  headerTitle->SetText(texts.Text("usdk_help_center_label"));
  errorText->SetText(texts.Text("usdk_generic_error_message_body_content"));
  myHelpCenterFooterContactUsButtonText->SetText(texts.Text("usdk_get_in_touch_label_saddle_bar"));
}

void FaqHelpCenter::UpdateBackButton() {
  faqUIController->ShowBackButton(*backButtonContainer);
}

// Nodes in neither list keep their state. Showing comes last, so a node named in both lists would
// end up shown.
void FaqHelpCenter::ShowOnly(std::initializer_list<Ref<Node>> shown, std::initializer_list<Ref<Node>> hidden) {
  // A screen that loads replaces the error state.
  Show(errorPanel, false);
  for (const Ref<Node>& node : hidden) Show(node, false);
  for (const Ref<Node>& node : shown) Show(node, true);
}

void FaqHelpCenter::ScrollToTop(const Ref<Node>& scrolled) {
  // Inactive nodes are searched too, so a view inside a hidden panel is found.
  if (const Ref<ScrollView> view = scrolled ? scrolled->GetInChildren<ScrollView>(Inactive::Include) : nullptr) {
    view->ScrollTo(0);
  }
}

void FaqHelpCenter::OpenHelpCenter(bool onStart) {
  Guarded([&] {
    if (faqController && zendeskSettings && zendeskSettings->helpCenterEnabled) {
      contactUsButton->onClick = [this] { OnContactUsButtonClicked(); };
      UpdateBackButton();
      // Everything is hidden while the lists load; `LoadArticles` shows the scroll view once both
      // answers are in.
      ShowOnly({}, {articleRenderPanel, articleListPanel, helpCenterScrollView});
      ShowArticlesWindow(onStart);
    } else {
      // The back state is recorded even when the help center is off, so the error panel is opened
      // from a known screen.
      faqUIController->AddScreenBackState(myHelpCenterPanel, FaqScreen::MyHelpCenter());
      faqErrorHandler->HandleError(onStart);
    }
  });
}

void FaqHelpCenter::ShowArticlesWindow(bool onStart) {
  faqUIController->AddScreenBackState(myHelpCenterPanel, FaqScreen::MyHelpCenter());
  LoadArticles(onStart);
}

// Asks for the sections only after the categories have arrived, and draws only when both succeed,
// since a button needs a section matched to its category.
void FaqHelpCenter::LoadArticles(bool /*onStart*/) {
  Provider().GetCategories([this](const ZendeskResponse<std::vector<ZendeskCategory>>& categories) {
    Guarded([&] {
      if (categories.isError) return ReportError("GetCategoriesCallback error. " + categories.error.reason);
      categoriesResponse = categories.result;
      Provider().GetSections([this](const ZendeskResponse<std::vector<ZendeskSection>>& sections) {
        Guarded([&] {
          if (sections.isError) return ReportError("GetSectionsCallback error. " + sections.error.reason);
          OpenMainHelpCenter();
          UpdateBackButton();
          ShowOnly({helpCenterScrollView}, {articleRenderPanel, articleListPanel, footerPanel});
          contactUsTopic = kHomeTopic;
          sectionsResponse = sections.result;
          RenderHelpCenter();
        });
      });
    });
  });
}

void FaqHelpCenter::RenderHelpCenter() {
  ClearChildren(*helpCenterView);
  // Categories give the outer order and sections the inner one: categories 7 and 3 with sections A
  // (3), B (7) and C (3) give the buttons B, A, C. A section whose category is not in the list
  // gets no button.
  for (const ZendeskCategory& category : categoriesResponse) {
    for (const ZendeskSection& section : sectionsResponse) {
      if (section.category_id != category.id) continue;
      Node& button = sectionButtonTemplate->Copy(helpCenterView);
      button.Require<FaqHelpCenterSectionButton>().Init(ClearHtmlText(section.name), section.id, this, faqErrorHandler);
    }
  }
  ScrollToTop(myHelpCenterPanel);
  // The controller starts the panel at alpha 0; this is where a successful first load makes it
  // visible.
  if (faqController->canvasGroup) faqController->canvasGroup->SetAlpha(1);
}

void FaqHelpCenter::ShowArticlesWindowCached() {
  Guarded([&] {
    // Without a drawn button there is nothing to return to, as after a failed first load, so the
    // full load runs instead.
    if (!HasShownChildren(*helpCenterView)) return OpenHelpCenter(false);
    faqUIController->AddScreenBackState(myHelpCenterPanel, FaqScreen::MyHelpCenter());
    UpdateBackButton();
    ShowOnly({helpCenterScrollView}, {articleRenderPanel, articleListPanel, footerPanel});
    contactUsTopic = kHomeTopic;
  });
}

void FaqHelpCenter::LoadArticlesFromSection(int64_t sectionId, const std::string& sectionName) {
  Guarded([&] {
    sectionTitle->SetText(sectionName);
    contactUsTopic = sectionName;
    // The state carries the section's id and name, the two values this method needs to open the
    // same list again.
    faqUIController->AddScreenBackState(articleListPanel, FaqScreen::ArticleListScreen(), sectionId, sectionName);
    Provider().GetArticlesBySectionId(
        [this](const ZendeskResponse<ZendeskArticles>& answer) {
          Guarded([&] {
            // The old entries stay until the answer comes, and go even when it is an error.
            ClearChildren(*articleListView);
            ShowOnly({articleListPanel, footerPanel}, {articleRenderPanel, helpCenterScrollView});
            // Has to follow `ShowOnly`, which hides the error panel that this report opens.
            if (answer.isError) return ReportError("GetArticlesFromSectionCallback error. " + answer.error.reason);
            for (ZendeskArticle article : answer.result.articles) {
              // Authors come as a separate list of users, matched by id. The loop works on a copy
              // of the article so that the author can be filled in; without a match it stays as it
              // was received.
              const auto author = std::ranges::find(answer.result.users, article.author_id, &Zendesk::ZendeskUser::id);
              if (author != answer.result.users.end()) article.author = *author;
              Node& entry = articleTemplate->Copy(articleListView);
              entry.Require<FaqHelpCenterArticle>().Init(article, faqErrorHandler, this);
            }
            ScrollToTop(articleListPanel);
          });
        },
        sectionId);
    UpdateBackButton();
    GameData::Analytics::LogEvent("faq_action", {{"topic", sectionName}});
  });
}

// The shared end of both ways to open an article, called after `ShowOnly` has switched the article
// panel on. The text blocks follow later, when the renderer's worker is done.
void FaqHelpCenter::ShowArticle(const ZendeskArticle& article) {
  faqUIController->AddScreenBackState(articleRenderPanel, FaqScreen::ArticleScreen(), article);
  articleTitle->SetText(ClearHtmlText(article.title));
  faqHelpCenterArticleRenderer->RenderArticle(article);
  ScrollToTop(articleRenderPanel);
  UpdateBackButton();
}

void FaqHelpCenter::LoadIndividualArticle(const ZendeskArticle& article) {
  Guarded([&] {
    // The footer is in neither list, so it stays as the previous screen left it.
    ShowOnly({articleRenderPanel}, {helpCenterScrollView, articleListPanel});
    const std::string title = ClearHtmlText(article.title);
    contactUsTopic = title;
    ShowArticle(article);
    GameData::Analytics::LogEvent("faq_action", {{"article", title}});
  });
}

void FaqHelpCenter::LoadIndividualArticle(int64_t articleId, const std::string& /*locale*/) {
  Guarded([&] {
    // An id of 0 means no particular article and opens the home screen.
    if (articleId == 0) {
      OpenMainHelpCenter();
      OpenHelpCenter(false);
      return UpdateBackButton();
    }
    Provider().GetArticle(
        [this](const ZendeskResponse<ZendeskArticle>& answer) {
          Guarded([&] {
            if (answer.isError) return ReportError("GetArticleCallback error. " + answer.error.reason);
            OpenMainHelpCenter();
            ShowOnly({articleRenderPanel}, {helpCenterScrollView, footerPanel, articleListPanel});
            ShowArticle(answer.result);
          });
        },
        articleId);
  });
}

void FaqHelpCenter::OpenMainHelpCenter() {
  GetNode().SetActive(true);
}

void FaqHelpCenter::OpenErrorPanel() {
  Show(errorPanel, true);
  Show(footerPanel, true);
  // Content and the back button go, which leaves the footer's contact button as the way on.
  for (const Ref<Node>& node : {backButtonContainer, articleRenderPanel, articleListPanel, helpCenterScrollView}) {
    Show(node, false);
  }
  contactUsTopic = kErrorTopic;
  // Set here as well, because an error can come before `OpenHelpCenter` has given the button its
  // action.
  contactUsButton->onClick = [this] { OnContactUsButtonClicked(); };
  // The error may come before the first page; the player must see it, and the way out that it offers.
  if (faqController && faqController->canvasGroup) faqController->canvasGroup->SetAlpha(1);
}

void FaqHelpCenter::OnContactUsButtonClicked() {
  faqController->ContactUsAction(contactUsTopic);
}

std::string FaqHelpCenter::ClearHtmlText(std::string_view text) {
  // A name is shown on a few lines, and carried into events and mail; the rest of a longer one is cut off, before
  // cleaning too, at the start of a character.
  if (text.size() > kLongestNameSource) {
    // The limit is 160 * 16 = 2560 bytes. UTF-8 continuation bytes have the form 10xxxxxx, so if
    // byte 2560 is the second byte of a character, the cut moves back to 2559 and drops that
    // character whole.
    std::size_t end = kLongestNameSource;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text = text.substr(0, end);
  }
  std::string cleared = Zendesk::Helpers::ZendeskHtmlHandler::ClearHtmlText(text);
  if (Utf8::Length(cleared) <= kLongestName) return cleared;
  // The ellipsis takes one place: a name of 200 characters becomes 159 plus the ellipsis, 160 in
  // all, while one of exactly 160 is returned whole.
  return Utf8::Substring(cleared, 0, kLongestName - 1) + "\u2026";
}

void FaqHelpCenter::OverrideHelpCenterLocale(const std::string& locale) {
  // Has no effect before `Init` has stored the settings.
  if (zendeskSettings) zendeskSettings->helpCenterLocale = locale;
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support

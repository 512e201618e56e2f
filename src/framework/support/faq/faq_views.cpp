/*
 * Fills the FAQ's list entries and sends their clicks to `FaqHelpCenter`. Each `Init` sets up its
 * data and text first and switches the node on last, so an entry is not shown half filled. Clicks
 * run through one wrapper that logs exceptions and reports them.
 */
#include "framework/support/faq/faq_views.h"

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "framework/core/log/log.h"
#include "framework/support/faq/faq_button.h"
#include "framework/support/faq/faq_error_handler.h"
#include "framework/support/faq/faq_help_center.h"

namespace Glimmet::Vorn::Ostrel::Tools::Support {
namespace {

// Keeps a `std::exception` from escaping into the button's click call. Without an error handler it
// is only logged.
template <class Action>
void ReportingErrors(FaqErrorHandler* errorHandler, Action&& action) {
  try {
    action();
  } catch (const std::exception& error) {
    Core::Log::Error(Core::Internal::Tag::FAQ, error.what());
    if (errorHandler) errorHandler->HandleError(false);
  }
}

}  // namespace

void FaqHelpCenterSectionButton::Init(const std::string& sectionName, int64_t id, FaqHelpCenter* helpCenter,
                                      FaqErrorHandler* errorHandler) {
  sectionText->SetText(sectionName);
  sectionId = id;
  faqHelpCenter = helpCenter;
  faqErrorHandler = errorHandler;
  GetNode().Require<FaqButton>().onClick = [this] { OpenSection(); };
  GetNode().SetActive(true);
}

void FaqHelpCenterSectionButton::OpenSection() {
  // The name is not stored separately; the label's text is passed on as the section's name.
  ReportingErrors(faqErrorHandler, [&] { faqHelpCenter->LoadArticlesFromSection(sectionId, sectionText->Text()); });
}

void FaqHelpCenterArticle::Init(const Zendesk::ZendeskArticle& shown, FaqErrorHandler* errorHandler,
                                FaqHelpCenter* helpCenter) {
  article = shown;
  faqErrorHandler = errorHandler;
  faqHelpCenter = helpCenter;
  GetNode().SetName(fmt::format("Article_{}", article.id));
  // Only the label gets the cleaned title; the stored article keeps the original one for
  // `OpenArticle`.
  articleTitleText->SetText(FaqHelpCenter::ClearHtmlText(article.title));
  GetNode().Require<FaqButton>().onClick = [this] { OpenArticle(); };
  GetNode().SetActive(true);
}

void FaqHelpCenterArticle::OpenArticle() {
  ReportingErrors(faqErrorHandler, [&] { faqHelpCenter->LoadIndividualArticle(article); });
}

void FaqHelpCenterCategoryTitle::Init(const std::string& categoryName) {
  categoryText->SetText(categoryName);
  GetNode().SetActive(true);
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support

/*
 * Declares components that are filled through `Init` and, for sections and articles, call back
 * into the given `FaqHelpCenter` when clicked.
 */
#pragma once

/// The small views of the FAQ panel: a section button, an article entry, a category title and the error panel.

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "framework/support/zendesk/zendesk_models.h"

namespace Glimmet::Vorn::Ostrel::Tools::Support {

class FaqErrorHandler;
class FaqHelpCenter;

// Expects a `FaqButton` on its own node, whose click action `Init` replaces.
class FaqHelpCenterSectionButton : public Component {
 public:
  void Init(const std::string& sectionName, int64_t sectionId, FaqHelpCenter* faqHelpCenter,
            FaqErrorHandler* faqErrorHandler);
  void OpenSection();

  Ref<Label> sectionText;

 private:
  int64_t sectionId = 0;
  // Used at click time, long after `Init`, so the help center must outlive the button.
  FaqHelpCenter* faqHelpCenter = nullptr;
  FaqErrorHandler* faqErrorHandler = nullptr;
};

class FaqHelpCenterArticle : public Component {
 public:
  void Init(const Zendesk::ZendeskArticle& article, FaqErrorHandler* faqErrorHandler, FaqHelpCenter* faqHelpCenter);
  void OpenArticle();

  Ref<Label> articleTitleText;

 private:
  FaqErrorHandler* faqErrorHandler = nullptr;
  // An own copy, so a click does not depend on the caller's list still existing.
  Zendesk::ZendeskArticle article;
  FaqHelpCenter* faqHelpCenter = nullptr;
};

class FaqHelpCenterCategoryTitle : public Component {
 public:
  void Init(const std::string& categoryName);

  Ref<Label> categoryText;
};

// Has no `Init`; the label is public so that other code can set it.
class FaqHelpCenterErrorPanel : public Component {
 public:
  Ref<Label> errorText;
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support

/*
 * Declares the component that remembers visited screens, newest last, and has `FaqHelpCenter` show
 * an earlier one again. `InitWithErrorHandler` comes before `Init`, which relies on the controller
 * stored there.
 */
#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/support/faq/faq_button.h"
#include "framework/support/faq/faq_screen.h"
#include "framework/support/zendesk/zendesk_models.h"

namespace Glimmet::Vorn::Ostrel::Tools::Support {

class FaqController;
class FaqErrorHandler;
class FaqHelpCenter;

/// The FAQ's navigation: the back stack of visited screens, and the back, refresh and close actions that the panel's
/// buttons and the back key run.
class FaqUIController : public Component {
 public:
  void InitWithErrorHandler(FaqController* faqController, FaqErrorHandler* faqErrorHandler);
  void Init(FaqController* faqController, const Zendesk::ZendeskSettings& zendeskSettings,
            FaqErrorHandler* faqErrorHandler);
  void SetCommonStrings();
  // `parameter` must hold what `BackButton` casts it to: an `int64_t` for an article list, a
  // `ZendeskArticle` for an article. The other screens need none.
  void AddScreenBackState(const Ref<Node>& goScreen, FaqScreen screenEnum, std::any parameter = {},
                          std::optional<std::string> sectionName = {});
  void ShowBackButton(Node& backButtonContainer) const;
  void BackButton();
  void RefreshPage();
  void CloseButton();
  // True when the help desk is initialised; otherwise starts that and returns false.
  bool ZendeskInitCheck();
  void OpenHelpCenter(bool onStart);

  FaqHelpCenter& HelpCenter() const;
  const std::string& EmbededVideoString() const { return embededVideoString; }

  /// Set in the template.
  Ref<Node> faqHelpCenterGO;
  // The three buttons may be left unset; their actions are then not wired.
  Ref<FaqButton> backButton;
  Ref<FaqButton> refreshButton;
  Ref<FaqButton> closeButton;
  bool useAndroidBackButton = true;

 private:
  void Update() override;

  Ref<FaqHelpCenter> faqHelpCenter;
  std::string embededVideoString;
  // Null until `InitWithErrorHandler`; `Update` ignores the back key while it is.
  FaqController* faqController = nullptr;
  FaqErrorHandler* faqErrorHandler = nullptr;
  std::vector<FaqScreenRecord> backStateGO;
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support

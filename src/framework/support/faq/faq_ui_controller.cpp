/*
 * Runs the FAQ's back stack, in which the last record is the current screen. Going back removes
 * the current record and the one before it, then has `FaqHelpCenter` show that earlier screen from
 * the data in its record. Refreshing reuses this path by pushing an empty record first. Going back
 * and closing catch exceptions, log them and pass them to the error handler.
 */
#include "framework/support/faq/faq_ui_controller.h"

#include "engine/base/system/system_info.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "framework/core/log/log.h"
#include "framework/core/tracking/connection_listener.h"
#include "framework/support/faq/faq_controller.h"
#include "framework/support/faq/faq_error_handler.h"
#include "framework/support/faq/faq_help_center.h"
#include "framework/support/faq/faq_localization_handler.h"

namespace Glimmet::Vorn::Ostrel::Tools::Support {

void FaqUIController::InitWithErrorHandler(FaqController* controller, FaqErrorHandler* errorHandler) {
  faqController = controller;
  faqErrorHandler = errorHandler;
  faqHelpCenter = faqHelpCenterGO->Get<FaqHelpCenter>();
  faqHelpCenter->InitWithErrorHandler(controller, this, errorHandler);
  if (backButton) backButton->onClick = [this] { BackButton(); };
  if (refreshButton) refreshButton->onClick = [this] { RefreshPage(); };
  if (closeButton) closeButton->onClick = [this] { CloseButton(); };
  SetCommonStrings();
}

// Needs an earlier `InitWithErrorHandler`: `SetCommonStrings` reads `faqController`, which is
// stored only there, as are the buttons' actions.
void FaqUIController::Init(FaqController* controller, const Zendesk::ZendeskSettings& zendeskSettings,
                           FaqErrorHandler* errorHandler) {
  faqErrorHandler = errorHandler;
  faqHelpCenter = faqHelpCenterGO->Get<FaqHelpCenter>();
  faqHelpCenter->Init(controller, this, zendeskSettings, errorHandler);
  SetCommonStrings();
}

void FaqUIController::SetCommonStrings() {
  embededVideoString = faqController->Localization().Text("usdk_help_center_article_view_media");
}

FaqHelpCenter& FaqUIController::HelpCenter() const {
  return *faqHelpCenter;
}

void FaqUIController::AddScreenBackState(const Ref<Node>& goScreen, FaqScreen screenEnum, std::any parameter,
                                         std::optional<std::string> sectionName) {
  backStateGO.push_back({goScreen, screenEnum, std::move(parameter), std::move(sectionName)});
}

// One record is the current screen alone; there is something to go back to from two on.
void FaqUIController::ShowBackButton(Node& backButtonContainer) const {
  backButtonContainer.SetActive(backStateGO.size() > 1);
}

// False means that initialisation was only just requested, so the caller has to drop its current
// action.
bool FaqUIController::ZendeskInitCheck() {
  if (faqController->Status() == InitialisationStatus::Initialised) return true;
  faqController->InitImmediate();
  return false;
}

void FaqUIController::BackButton() {
  try {
    if (backStateGO.size() < 2) {
      ZendeskInitCheck();
      backStateGO.clear();
      return;
    }
    const FaqScreenRecord last = backStateGO.back();
    if (!ZendeskInitCheck()) {
      // Without an initialised help desk no screen is loaded; only the top record goes.
      backStateGO.pop_back();
      return;
    }
    // A copy, since the resize destroys the record. With home, list and article on the stack, this
    // is the list, and only home remains before the list is loaded again.
    const FaqScreenRecord earlier = backStateGO[backStateGO.size() - 2];
    backStateGO.resize(backStateGO.size() - 2);
    // Hides the help center only when the step leaves it for another screen type. After a refresh
    // the last record has type `None`, so the panel stays.
    if (earlier.faqScreen.screenType != last.faqScreen.screenType &&
        last.faqScreen.screenType == ScreenType::HelpCenter) {
      faqHelpCenterGO->SetActive(false);
    }
    switch (earlier.faqScreen.screen) {
      case Screen::HelpCenter:
        faqHelpCenterGO->SetActive(true);
        faqHelpCenter->ShowArticlesWindowCached();
        break;
      case Screen::ArticleList:
        faqHelpCenterGO->SetActive(true);
        // `std::any_cast` needs the exact type: a record holding a plain `int` would throw and end
        // in the error handler below.
        faqHelpCenter->LoadArticlesFromSection(std::any_cast<int64_t>(earlier.parameter),
                                               earlier.sectionName.value_or(""));
        break;
      case Screen::Article:
        faqHelpCenterGO->SetActive(true);
        faqHelpCenter->LoadIndividualArticle(std::any_cast<Zendesk::ZendeskArticle>(earlier.parameter));
        break;
      case Screen::Empty:
        break;
    }
  } catch (const std::exception& error) {
    Core::Log::Error(Core::Internal::Tag::FAQ, error.what());
    faqErrorHandler->HandleError(false);
  }
}

void FaqUIController::RefreshPage() {
  if (!Core::ConnectionListener::Reachable()) return faqErrorHandler->HandleError(false);
  // The empty record makes the current screen the earlier one for `BackButton`, which reloads it:
  // home and list become home, list and empty, and the list is shown again. If the help desk is
  // not initialised, only the empty record is popped and the stack is as before.
  AddScreenBackState(nullptr, FaqScreen::Empty());
  BackButton();
}

void FaqUIController::CloseButton() {
  try {
    backStateGO.clear();
    faqHelpCenterGO->SetActive(false);
    faqController->ShutDown();
  } catch (const std::exception& error) {
    Core::Log::Error(Core::Internal::Tag::FAQ, error.what());
    faqErrorHandler->HandleError(false);
  }
}

void FaqUIController::OpenHelpCenter(bool onStart) {
  faqHelpCenter->OpenHelpCenter(onStart);
}

// Android delivers its back key as Escape. On the first screen it closes the FAQ; with an empty
// stack it does nothing.
void FaqUIController::Update() {
  if (!useAndroidBackButton || SystemInfo::CurrentPlatform() != RuntimePlatform::Android ||
      !Input::GetKeyDown(Key::Escape) || !faqController) {
    return;
  }
  if (backStateGO.size() > 1) {
    BackButton();
  } else if (backStateGO.size() == 1) {
    CloseButton();
  }
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support

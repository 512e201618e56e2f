/*
 * Starts the help-desk client and connects the components that sit on the panel's node. `Init`
 * stores the configuration, wires the components and starts the client; the answer goes through
 * `CoreInitCallback`, which builds the authentication and help center parts, sets the final status
 * and only then lets the caller know. `InitImmediate` repeats the start with the stored
 * configuration and the same components, without telling the caller. The identity methods depend
 * on the authentication handler, which exists only after a successful answer.
 */
#include "framework/support/faq/faq_controller.h"

#include <stdexcept>

#include "engine/scene/node.h"
#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/log/log.h"
#include "framework/support/faq/faq_localization_handler.h"
#include "framework/support/faq/faq_ui_controller.h"
#include "framework/support/zendesk/zendesk_auth_handler.h"
#include "framework/support/zendesk/zendesk_core.h"
#include "framework/support/zendesk/zendesk_help_center_provider.h"
#include "framework/support/zendesk/zendesk_html_handler.h"
#include "framework/support/zendesk/zendesk_link_handler.h"

namespace Glimmet::Vorn::Ostrel::Tools::Support {
namespace {

using Core::Internal::Tag::FAQ;

}  // namespace

void FaqController::Init(std::string url, std::string app, std::string client,
                         std::function<void()> initRequestCompleted, std::function<void()> close,
                         std::function<void(const std::string&)> contactUs) {
  canvasGroup = GetNode().Get<CanvasGroup>();
  // The help center sets the alpha back to 1 when it draws its sections or opens the error panel.
  if (canvasGroup) canvasGroup->SetAlpha(0);
  zendeskUrl = std::move(url);
  appId = std::move(app);
  clientId = std::move(client);
  onInitRequestCompleted = std::move(initRequestCompleted);
  closeFaqAction = std::move(close);
  contactUsAction = std::move(contactUs);
  try {
    InitialiseComponents();
  } catch (const std::exception& error) {
    // A broken table of texts ends the attempt like a failed start, so the player still gets the mail.
    Core::Log::Info(FAQ, error.what());
    initialisationStatus = InitialisationStatus::Failed;
    // `StartCore` is not reached on this path, so the caller is told here; otherwise it would wait
    // for an answer that never comes.
    SafeInvoke(onInitRequestCompleted);
    return;
  }
  // Set before the start, so that the answer's final status is not overwritten and `InitImmediate`
  // does nothing meanwhile.
  initialisationStatus = InitialisationStatus::InProgress;
  StartCore(false);
}

// Needs an earlier `Init` that got through `InitialiseComponents`, since `StartCore` uses the
// client and the texts without a check.
void FaqController::InitImmediate() {
  if (initialisationStatus == InitialisationStatus::InProgress) return;
  initialisationStatus = InitialisationStatus::InProgress;
  StartCore(true);
}

void FaqController::StartCore(bool immediate) {
  auto answer = [this, immediate](const Zendesk::ZendeskResponse<Zendesk::ZendeskSettings>& response) {
    CoreInitCallback(response, immediate);
    // Runs after the callback, on failure as well as success, so the caller can read the final
    // status from `Status()`.
    if (!immediate) SafeInvoke(onInitRequestCompleted);
  };
  StartRoutine(zendeskCore->InitializeCore(zendeskUrl, appId, clientId, faqLocalizationHandler->Locale(), answer));
}

// The order matters: `SetLocaleISO` fetches the localisation that `ReadData` is called on, and the
// error handler gets its controller before its address is handed to the views and the link
// handler. A missing component or text table throws, which `Init` catches.
void FaqController::InitialiseComponents() {
  initialisationStatus = InitialisationStatus::NotInitialised;
  zendeskHtmlHandler = GetNode().Require<Zendesk::Helpers::ZendeskHtmlHandler>();
  SetLocaleISO();
  faqLocalizationHandler->ReadData("", true);
  faqErrorHandler.Init(this);
  faqUIController = GetNode().Require<FaqUIController>();
  faqUIController->InitWithErrorHandler(this, &faqErrorHandler);
  zendeskLinkHandler = GetNode().Require<Zendesk::Helpers::ZendeskLinkHandler>();
  zendeskLinkHandler->Init(&faqErrorHandler);
  zendeskCore = GetNode().Require<Zendesk::ZendeskCore>();
}

void FaqController::SetLocaleISO() {
  faqLocalizationHandler = GetNode().Require<FaqLocalizationHandler>();
  // With the default fields the device's language is used and `locale` is ignored; `locale` counts
  // only when `setLocaleFromSettings` is false.
  faqLocalizationHandler->SetLocaleISO(setLocaleFromSettings ? FaqLocalizationHandler::kDeviceLanguage : locale);
}

void FaqController::CoreInitCallback(const Zendesk::ZendeskResponse<Zendesk::ZendeskSettings>& response,
                                     bool immediate) {
  if (response.isError) {
    // The entry composes the support mail once the attempt has ended; a second one here would send the player two.
    initialisationStatus = InitialisationStatus::Failed;
    Core::Log::Info(FAQ, response.error.reason);
    return;
  }
  try {
    const Zendesk::ZendeskSettings& settings = response.result;
    // A restart comes through here again, so the handler already on the node is reused and not
    // added twice.
    zendeskAuthHandler = GetNode().GetOrAdd<Zendesk::ZendeskAuthHandler>();
    zendeskAuthHandler->Init(zendeskCore, faqLocalizationHandler->SetLocaleISOForUserAuth());
    if (settings.helpCenterEnabled) {
      // The texts are read once more, now in the language that the help center reports.
      faqLocalizationHandler->ReadData(settings.helpCenterLocale, true);
      // A restart keeps the provider it has, with the settings it was first given. It builds one
      // only when no earlier start got this far, as after a first attempt that failed.
      if (!immediate || !helpCenterProvider) {
        helpCenterProvider = GetNode().GetOrAdd<Zendesk::ZendeskHelpCenterProvider>();
        helpCenterProvider->Init(zendeskAuthHandler, zendeskCore, settings);
      }
      zendeskLinkHandler->baseUrl = zendeskCore->BaseUrl();
    } else {
      faqLocalizationHandler->ReadData("", true);
    }
    // The views get their settings before the status turns to `Initialised` and before a page is
    // refreshed from them.
    if (faqUIController) faqUIController->Init(this, settings, &faqErrorHandler);
    initialisationStatus = InitialisationStatus::Initialised;
    // A restart is asked for from inside the FAQ, so the page on screen is redrawn; after a first
    // start the caller decides what opens.
    if (immediate && faqUIController) faqUIController->RefreshPage();
  } catch (const std::exception& error) {
    Core::Log::Info(FAQ, error.what());
    initialisationStatus = InitialisationStatus::Failed;
  }
}

void FaqController::ContactUsAction(const std::string& topic) {
  SafeInvoke(contactUsAction, topic);
}

// Only runs the action given to `Init`; the controller destroys nothing itself.
void FaqController::ShutDown() {
  SafeInvoke(closeFaqAction);
}

// Leaves the initialisation status alone. The checks stop at the first blank field, so with both
// the application id and the URL missing only the id is logged.
void FaqController::TestConfiguration() {
  zendeskCore = GetNode().Require<Zendesk::ZendeskCore>();
  SetLocaleISO();
  faqLocalizationHandler->ReadData("", true);
  const FaqLocalizationHandler& texts = *faqLocalizationHandler;
  if (appId.empty()) return Core::Log::Info(FAQ, texts.Text("usdk_fill_application_id"));
  if (clientId.empty()) return Core::Log::Info(FAQ, texts.Text("usdk_fill_client_id"));
  if (zendeskUrl.empty()) return Core::Log::Info(FAQ, texts.Text("usdk_fill_url"));
  auto answer = [this](const Zendesk::ZendeskResponse<Zendesk::ZendeskSettings>& response) {
    const FaqLocalizationHandler& localization = *faqLocalizationHandler;
    if (response.isError) return Core::Log::Info(FAQ, localization.Text("usdk_fail_connection_information"));
    Core::Log::Info(FAQ, localization.Text("usdk_success_connection_information"));
    if (!response.result.helpCenterEnabled) return;
    // The pattern comes from the text table at run time, so its placeholders cannot be checked at
    // compile time; a malformed one throws here.
    Core::Log::Info(FAQ, fmt::format(fmt::runtime(localization.Text("usdk_help_center_locale_success")),
                                     response.result.helpCenterLocale));
    faqLocalizationHandler->ReadData(response.result.helpCenterLocale, true);
  };
  StartRoutine(zendeskCore->InitializeCore(zendeskUrl, appId, clientId, faqLocalizationHandler->Locale(), answer));
}

// False until a successful start has created the handler; the name and the mail are empty until
// then.
bool FaqController::IsUserAuthenticatedBefore() const {
  return zendeskAuthHandler && zendeskAuthHandler->IsUserAuthenticatedBefore();
}

std::string FaqController::GetUserName() const {
  return zendeskAuthHandler ? zendeskAuthHandler->GetUserName() : std::string();
}

std::string FaqController::GetUserEmail() const {
  return zendeskAuthHandler ? zendeskAuthHandler->GetUserEmail() : std::string();
}

// Does nothing before the client exists or when the help desk uses anonymous authentication.
// Otherwise an empty id throws, so callers must have one ready or catch the error.
void FaqController::SetJwtUniqueIdentifierToken(const std::string& jwtUniqueUserId) {
  if (!zendeskCore || zendeskCore->Settings().authentication == "anonymous") return;
  if (jwtUniqueUserId.empty())
    throw std::runtime_error(faqLocalizationHandler->Text("usdk_jwt_token_integrator_error"));
  if (zendeskAuthHandler) zendeskAuthHandler->SetToken(jwtUniqueUserId);
}

void FaqController::SetAnonymousIdentity(const std::string& email, const std::string& username) {
  if (!zendeskCore || !zendeskAuthHandler) return;
  const Zendesk::ZendeskSettings& settings = zendeskCore->Settings();
  // An identity is stored only for anonymous authentication with conversations enabled, and only
  // when both parts are given.
  if (settings.authentication != "anonymous" || !settings.conversationsEnabled || email.empty() || username.empty()) {
    return;
  }
  // The same pair leaves the stored user untouched. If just one part differs, the whole record is
  // deleted and written again, deletion first so that it cannot remove the new entry.
  if (email == zendeskAuthHandler->GetUserEmail() && username == zendeskAuthHandler->GetUserName()) return;
  zendeskAuthHandler->DeleteUserInfo();
  zendeskAuthHandler->StoreUserInfo(email, username);
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support

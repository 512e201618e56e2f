#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"
#include "framework/support/faq/faq_error_handler.h"
#include "framework/support/faq/faq_localization_handler.h"
#include "framework/support/faq/faq_ui_controller.h"
#include "framework/support/zendesk/zendesk_html_handler.h"
#include "framework/support/zendesk/zendesk_link_handler.h"
#include "framework/support/zendesk/zendesk_models.h"

namespace Glimmet::Vorn::Ostrel::Tools::Support {

namespace Zendesk {
class ZendeskAuthHandler;
class ZendeskCore;
class ZendeskHelpCenterProvider;
}  // namespace Zendesk

/// The help desk's initialisation status.
enum class InitialisationStatus { NotInitialised = 0, InProgress = 1, Initialised = 2, Failed = 3 };

/// The FAQ panel's conductor: it wires the panel's companions together, starts the help-desk client, keeps the
/// initialisation status, and relays the two ways out of the FAQ, contact us and close.
class FaqController : public Component {
 public:
  /// The help desk's locale list has no number for the device; `kDeviceLanguage` of the localisation stands for it.
  static constexpr int kUnknownLocale = 42;

  void Init(std::string zendeskUrl, std::string appId, std::string clientId,
            std::function<void()> onInitRequestCompleted, std::function<void()> closeFaqAction,
            std::function<void(const std::string&)> contactUsAction);
  /// Starts the help desk again from inside the FAQ, unless a start is under way.
  void InitImmediate();
  void InitialiseComponents();
  void SetLocaleISO();
  void ContactUsAction(const std::string& topic);
  void ShutDown();
  /// Checks the configuration and the connection, and only logs what it finds.
  void TestConfiguration();

  bool IsUserAuthenticatedBefore() const;
  std::string GetUserName() const;
  std::string GetUserEmail() const;
  void SetJwtUniqueIdentifierToken(const std::string& jwtUniqueUserId);
  void SetAnonymousIdentity(const std::string& email, const std::string& username);

  InitialisationStatus Status() const { return initialisationStatus; }
  FaqUIController& UIController() const { return *faqUIController; }
  FaqLocalizationHandler& Localization() const { return *faqLocalizationHandler; }
  Zendesk::Helpers::ZendeskHtmlHandler& HtmlHandler() const { return *zendeskHtmlHandler; }
  Zendesk::Helpers::ZendeskLinkHandler& LinkHandler() const { return *zendeskLinkHandler; }
  /// None until the help desk has answered with its help center enabled.
  Ref<Zendesk::ZendeskHelpCenterProvider> HelpCenterProvider() const { return helpCenterProvider; }

  bool setLocaleFromSettings = true;
  int locale = kUnknownLocale;
  /// Hides the panel until its first page is drawn.
  Ref<CanvasGroup> canvasGroup;

 private:
  void StartCore(bool immediate);
  void CoreInitCallback(const Zendesk::ZendeskResponse<Zendesk::ZendeskSettings>& response, bool immediate);

  std::string zendeskUrl;
  std::string appId;
  std::string clientId;
  std::function<void()> onInitRequestCompleted;
  std::function<void()> closeFaqAction;
  std::function<void(const std::string&)> contactUsAction;
  InitialisationStatus initialisationStatus = InitialisationStatus::NotInitialised;

  Ref<Zendesk::ZendeskHelpCenterProvider> helpCenterProvider;
  Ref<FaqLocalizationHandler> faqLocalizationHandler;
  Ref<FaqUIController> faqUIController;
  Ref<Zendesk::Helpers::ZendeskLinkHandler> zendeskLinkHandler;
  Ref<Zendesk::Helpers::ZendeskHtmlHandler> zendeskHtmlHandler;
  Ref<Zendesk::ZendeskAuthHandler> zendeskAuthHandler;
  Ref<Zendesk::ZendeskCore> zendeskCore;
  FaqErrorHandler faqErrorHandler;
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support

/*
 * Routes a request for support either to the in-app FAQ panel or to a support mail, and keeps the
 * state that both ways share. Init loads the remote config and reloads it after each successful
 * fetch; the result decides which way GetSupport takes. The FAQ way creates the panel, starts its
 * controller and waits for OnFaqInitRequestCompleted, which opens the help center or falls back to
 * mail. CloseFAQPopup ends that cycle and clears the panel state, so that a later request can
 * start a new one.
 */
#include "framework/support/help_center.h"

#include "engine/base/statics.h"
#include "engine/base/system/settings.h"
#include "engine/scene/node.h"
#include "framework/core/config/resource_data.h"
#include "framework/core/config/templates.h"
#include "framework/core/config/ui_elements.h"
#include "framework/core/log/log.h"
#include "framework/core/tracking/connection_listener.h"
#include "framework/data/analytics/analytics.h"
#include "framework/data/remote_config/rc.h"
#include "framework/data/remote_config/remote_config_manager.h"
#include "framework/support/faq/faq_ui_controller.h"
#include "framework/support/mail_sender.h"

namespace Glimmet::Vorn::Ostrel::Tools::Support {
namespace {

struct HelpCenterState {
  HelpCenterConfig config;
  bool isFAQActive = false;
  bool isFAQInitializing = false;
  Ref<Node> faqPanel;
  Ref<FaqController> faqController;
  // Kept from GetSupport until the panel closes, because a mail may be written later, when the FAQ
  // fails to start or its controller passes a topic on.
  HelpCenter::ExtraInfo extraContactUsInfo;
};

Slot<HelpCenterState> state;

}  // namespace

void HelpCenter::Init() {
  SetConfig();
  GameData::RemoteConfigManager::AddFetchListener(Listener<bool>([](bool succeeded) {
    // After a failed fetch the config that was loaded before stays in force.
    if (succeeded) SetConfig();
  }));
}

void HelpCenter::SetConfig() {
  state->config = GameData::RemoteConfigManager::GetJsonClass<HelpCenterConfig>(GameData::RC::OSK_help_center_config,
                                                                                HelpCenterConfig());
  // Worked out at each config load, so a changed help desk setting counts after the next
  // SetConfig. The flag starts as false, so a request before Init goes by mail.
  state->isFAQActive =
      state->config.faqEnabled && !ZendeskURL().empty() && !ZendeskAppID().empty() && !ZendeskClientID().empty();
}

const HelpCenterConfig& HelpCenter::Config() {
  return state->config;
}

bool HelpCenter::IsFAQActive() {
  return state->isFAQActive;
}

InitialisationStatus HelpCenter::FAQStatus() {
  // Without a controller the status is NotInitialised, so a completion that arrives after the
  // panel was closed matches neither branch of OnFaqInitRequestCompleted.
  return state->faqController ? state->faqController->Status() : InitialisationStatus::NotInitialised;
}

std::string HelpCenter::ZendeskURL() {
  return Settings::Text("help.url");
}

std::string HelpCenter::ZendeskAppID() {
  return Settings::Text("help.app_id");
}

std::string HelpCenter::ZendeskClientID() {
  return Settings::Text("help.client_id");
}

void HelpCenter::GetSupport(ExtraInfo extraInfo) {
  GetSupport("", std::move(extraInfo));
}

void HelpCenter::GetSupport(const std::string& additionalBody, ExtraInfo extraInfo) {
  state->extraContactUsInfo = std::move(extraInfo);
  if (IsFAQActive() && Core::ConnectionListener::Reachable()) {
    OpenFAQPopup();
  } else {
    ContactUs("", additionalBody);
  }
}

void HelpCenter::ContactUs(const std::string& topic, const std::string& additionalBody) {
  MailSender::ContactUs(topic, additionalBody, state->extraContactUsInfo);
}

void HelpCenter::OpenFAQPopup() {
  if (state->faqPanel || state->isFAQInitializing) return;
  state->isFAQInitializing = true;
  Node* made = nullptr;
  try {
    made = &Core::Templates::Instantiate(Core::ResourceData::Instance().FaqPanel,
                                         &Core::Internal::UIElements::CanvasTransform().GetNode());
  } catch (const std::exception& error) {
    // Without a panel the player still gets the mail, and the next request may try again.
    Core::Log::Error(Core::Internal::Tag::FAQ, error.what());
    state->isFAQInitializing = false;
    return ContactUs("", "");
  }
  Node& panel = *made;
  state->faqPanel = &panel;
  // Both references are stored before Init runs: its callbacks reach the panel and the controller
  // through the shared state, even if one is called at once.
  state->faqController = panel.Get<FaqController>();
  state->faqController->Init(ZendeskURL(), ZendeskAppID(), ZendeskClientID(), OnFaqInitRequestCompleted, CloseFAQPopup,
                             [](const std::string& topic) { ContactUs(topic, ""); });
}

void HelpCenter::OnFaqInitRequestCompleted() {
  state->isFAQInitializing = false;
  const InitialisationStatus status = FAQStatus();
  if (status == InitialisationStatus::Initialised) {
    GameData::Analytics::LogEvent("help_center_attempt", {{"type", "faq"}});
    state->faqController->UIController().OpenHelpCenter(true);
  } else if (status == InitialisationStatus::Failed) {
    GameData::Analytics::LogEvent("help_center_attempt", {{"type", "email"}});
    // The mail comes before the close, because CloseFAQPopup resets the extra info that ContactUs
    // puts into it.
    ContactUs("", "");
    CloseFAQPopup();
  }
}

void HelpCenter::CloseFAQPopup() {
  state->isFAQInitializing = false;
  if (!state->faqPanel) return;
  // The local reference keeps hold of the panel while the state is cleared. With the state cleared
  // first, a second close during the shutdown returns at the check above.
  const Ref<Node> panel = state->faqPanel;
  state->faqPanel = nullptr;
  state->faqController = nullptr;
  state->extraContactUsInfo.reset();
  // The panel may be closing from inside one of its own callbacks; it goes at the end of the frame.
  panel->SetActive(false);
  panel->Destroy();
}

Ref<Node> HelpCenter::FAQPanel() {
  return state->faqPanel;
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support

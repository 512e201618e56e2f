/*
 * Decides by country and region whether the own popup applies, and creates and destroys the popup
 * node. Both popup methods work on the reference that GdprManager holds, and whether it is empty
 * tells them if a popup is open.
 */
#include "framework/privacy/base_gdpr_manager.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "framework/core/config/developer_data.h"
#include "framework/core/config/resource_data.h"
#include "framework/core/config/templates.h"
#include "framework/core/config/ui_elements.h"
#include "framework/core/scheduling/coroutine_manager.h"
#include "framework/privacy/gdpr_manager.h"

namespace Glimmet::Vorn::Ostrel::Privacy::Internal {

const std::set<std::string, std::less<>>& BaseGdprManager::GDPRCountries() {
  static const std::set<std::string, std::less<>> countries{
      "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV", "LT",
      "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB", "IS", "NO", "LI", "UK", "BR"};
  return countries;
}

bool BaseGdprManager::IsGDPRApplicable(const Tools::LocationData& location) const {
  // "US" with "CA" passes, "US" with another region does not, and an empty country code matches
  // nothing.
  return GDPRCountries().contains(location.CountryCode) || (location.CountryCode == "US" && location.Region == "CA");
}

void BaseGdprManager::OpenPopup() {
  Ref<Node>& panel = GdprManager::PrivacyPanel();
  if (panel) return;
  const std::string& custom = Core::DeveloperData::Instance().CustomPrivacyPanel;
  Node& created = Core::Templates::Instantiate(custom.empty() ? Core::ResourceData::Instance().PrivacyPanel : custom);
  // A custom panel with a canvas of its own stays where it was created; any other panel goes under
  // the shared canvas.
  if (custom.empty() || !created.Get<Canvas>()) {
    created.SetParent(Core::Internal::UIElements::CanvasTransform().GetNode(), Keep::Local);
  }
  panel = created;
}

void BaseGdprManager::ClosePopup() {
  Ref<Node>& panel = GdprManager::PrivacyPanel();
  if (!panel) return;
  // The exchange empties the shared reference now, so a new popup can open before the old node is
  // destroyed.
  Core::Internal::CoroutineManager::InvokeAfterSecondsRealtime(
      [closed = std::exchange(panel, nullptr)] {
        // The node may have gone by other means in between.
        if (closed) closed->Destroy();
      },
      0);
}

}  // namespace Glimmet::Vorn::Ostrel::Privacy::Internal

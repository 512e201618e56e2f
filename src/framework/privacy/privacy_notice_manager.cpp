#include "framework/privacy/privacy_notice_manager.h"

#include "engine/store/store.h"
#include "engine/ui/canvas.h"
#include "framework/core/config/developer_data.h"
#include "framework/core/config/resource_data.h"
#include "framework/core/config/templates.h"
#include "framework/core/config/ui_elements.h"
#include "framework/core/scheduling/coroutine_manager.h"

namespace Glimmet::Vorn::Ostrel::Privacy {
namespace {

Slot<Ref<Node>> infoPopup;

Routine RunRequest(bool forced) {
  if (PrivacyNoticeManager::InfoPopupSeen() && !forced) co_return;
  PrivacyNoticeManager::OpenPopup();
  co_await WaitUntil([] { return !*infoPopup; });
}

}  // namespace

RoutineHandle PrivacyNoticeManager::AskConsentAsync(bool forced) {
  return Core::Internal::CoroutineManager::Invoke(RunRequest(forced));
}

void PrivacyNoticeManager::OpenPopup() {
  if (*infoPopup) return;
  const std::string& custom = Core::DeveloperData::Instance().CustomPrivacyPopup;
  Node& created = Core::Templates::Instantiate(custom.empty() ? Core::ResourceData::Instance().PrivacyPopup : custom);
  if (custom.empty() || !created.Get<Canvas>()) {
    created.SetParent(Core::Internal::UIElements::CanvasTransform().GetNode(), Keep::Local);
  }
  *infoPopup = created;
}

void PrivacyNoticeManager::ClosePopup() {
  const Ref<Node> closed = std::exchange(*infoPopup, nullptr);
  if (closed) SetInfoPopupSeen(true);
  Core::Internal::CoroutineManager::InvokeAfterSecondsRealtime(
      [closed] {
        if (closed) closed->Destroy();
      },
      0);
}

bool PrivacyNoticeManager::InfoPopupSeen() {
  return Store::GetInt(INFO_POPUP_SEEN_KEY) == 1;
}

void PrivacyNoticeManager::SetInfoPopupSeen(bool seen) {
  Store::SetInt(INFO_POPUP_SEEN_KEY, seen ? 1 : 0);
}

const Ref<Node>& PrivacyNoticeManager::InfoPopup() {
  return *infoPopup;
}

}  // namespace Glimmet::Vorn::Ostrel::Privacy

/*
 * Turns the id of a tapped dialog button into one of three stored actions and runs it, at most
 * once a pack.
 */
#include "framework/device/views/base_native_popup.h"

#include <utility>

#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/log/log.h"

namespace Glimmet::Vorn::Ostrel::Tools::Internal {
namespace {

// The complement maps -1 to 0, -2 to 1 and -3 to 2, so the enum must keep the order Accepted,
// Declined, Remind.
MessageState StateOf(int buttonId) {
  return static_cast<MessageState>(~buttonId);
}

}  // namespace

template <class... Args>
void BaseNativePopup::ActionPack<Args...>::Invoke(MessageState state, const Args&... values) const {
  // A state outside the three runs nothing: id -4, for instance, becomes 3 and matches no case.
  switch (state) {
    case MessageState::Accepted:
      return SafeInvoke(firstAction, values...);
    case MessageState::Remind:
      return SafeInvoke(secondAction, values...);
    case MessageState::Declined:
      return SafeInvoke(thirdAction, values...);
  }
}

// Invoke is defined in this source file, so a new kind of pack needs its own instantiation here to
// link elsewhere.
template struct BaseNativePopup::ActionPack<>;
template struct BaseNativePopup::ActionPack<const std::string&>;

std::shared_ptr<BaseNativePopup::AlertPack> BaseNativePopup::SetActionPack(Callback first, Callback second,
                                                                           Callback third) {
  return std::make_shared<AlertPack>(AlertPack{std::move(first), std::move(second), std::move(third)});
}

std::shared_ptr<BaseNativePopup::FormPack> BaseNativePopup::SetActionPack(
    std::function<void(const std::string&)> first, std::function<void(const std::string&)> second,
    std::function<void(const std::string&)> third) {
  return std::make_shared<FormPack>(FormPack{std::move(first), std::move(second), std::move(third)});
}

void BaseNativePopup::OnPopupClosed(AlertPack& pack, int buttonId) {
  // The actions move into a temporary that lives until Invoke returns; a second tap finds the pack
  // empty.
  std::exchange(pack, {}).Invoke(StateOf(buttonId));
}

void BaseNativePopup::OnPopupClosed(FormPack& pack, int buttonId, const std::string& text) {
  std::exchange(pack, {}).Invoke(StateOf(buttonId), text);
}

void NativePopupPlaceholder::LogUnsupported() {
  Core::Log::Info(Core::Internal::Tag::NATIVE, "Native popup is not supported on this platform");
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal

#include "framework/privacy/pre_att_empty_popup.h"

#include "framework/core/events/listener_control_extensions.h"

namespace Glimmet::Vorn::Ostrel::Privacy {

void PreATTEmptyPopup::SetPopupCallback(Callback action) {
  Remove();
  Tools::Internal::ListenerControlExtensions::SafeInvoke(action);
}

}  // namespace Glimmet::Vorn::Ostrel::Privacy

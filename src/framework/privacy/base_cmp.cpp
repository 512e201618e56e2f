/*
 * Turns platform events into listener calls and log lines for real adapters, and answers at once
 * in the placeholder, whose Load reports NotNeeded and whose two show methods report a close
 * without opening anything.
 */
#include "framework/privacy/base_cmp.h"

#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/log/log.h"

namespace Glimmet::Vorn::Ostrel::Privacy {

using Tools::Internal::ListenerControlExtensions::SafeInvoke;

void BaseCMP::OnClosed() {
  SafeInvoke(onClosed);
  Core::Log::Info(Tag::PRIVACY, "TCF closed");
}

void BaseCMP::OnShown() {
  Core::Log::Info(Tag::PRIVACY, "TCF shown");
}

void BaseCMP::OnLoadFailed(const std::string& message) {
  // Listeners get only the status; the message goes to the log.
  SafeInvoke(onLoadCompleted, TCFStatus::FailedToLoad);
  Core::Log::Warning(Tag::PRIVACY, "TCF error on load: " + message);
}

void CMPPlaceholder::Load() {
  SafeInvoke(onLoadCompleted, TCFStatus::NotNeeded);
}

void CMPPlaceholder::Show() {
  SafeInvoke(onClosed);
}

void CMPPlaceholder::ForceShow() {
  SafeInvoke(onClosed);
}

}  // namespace Glimmet::Vorn::Ostrel::Privacy

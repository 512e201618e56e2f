/*
 * Decides whether a listener's failure is thrown on or dropped, from an override with the build's
 * setting behind it.
 */
#include "brask/tools/safe_listener_extensions.h"

#include <optional>

#include "engine/base/statics.h"
#include "engine/base/system/system_info.h"

namespace Glimmet::Vorn::Brask::Tools {
namespace {

struct GuardState {
  // Empty until SetRethrowsFailures is called; meanwhile the build's setting decides.
  std::optional<bool> rethrows;
};

GuardState& State() {
  return Static<GuardState>();
}

}  // namespace

bool SafeListenerExtensions::RethrowsFailures() {
  return State().rethrows.value_or(SystemInfo::IsDebugBuild());
}

void SafeListenerExtensions::SetRethrowsFailures(bool rethrows) {
  State().rethrows = rethrows;
}

void SafeListenerExtensions::OnCatch(std::exception_ptr failure) {
  if (RethrowsFailures()) std::rethrow_exception(failure);
}

}  // namespace Glimmet::Vorn::Brask::Tools

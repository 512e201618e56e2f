/*
 * Passes the mode query and the listener calls on to the first framework. No listener list is kept
 * here, so adding and removing act on the target's own.
 */
#include "brask/ostrel/super_user_wrapper.h"

#include "framework/core/startup/super_user.h"

namespace Glimmet::Vorn::Brask::Ostrel {

using Target = Vorn::Ostrel::Admin::SuperUser;

bool SuperUserWrapper::IsActive() {
  return Target::IsActive();
}
void SuperUserWrapper::AddAdminActivatedListener(Listener<> listener) {
  Target::AddAdminActivatedListener(std::move(listener));
}
void SuperUserWrapper::RemoveAdminActivatedListener(const Listener<>& listener) {
  Target::RemoveAdminActivatedListener(listener);
}

}  // namespace Glimmet::Vorn::Brask::Ostrel

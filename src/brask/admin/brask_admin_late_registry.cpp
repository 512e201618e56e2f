/*
 * Hooks a single listener to the activation of the super-user mode, which then has the contexts
 * register what they hold.
 */
#include "brask/admin/brask_admin_late_registry.h"

#include "brask/context/context.h"
#include "brask/ostrel/super_user.h"
#include "engine/base/statics.h"

namespace Glimmet::Vorn::Brask::Admin {
namespace {

Slot<bool> isAdminListenerAdded;

}  // namespace

void BraskAdminLateRegistry::AddAdminListener() {
  // Registrations made while the mode is off come here, so repeats must add nothing.
  if (*isAdminListenerAdded) return;
  *isAdminListenerAdded = true;
  Ostrel::SuperUser::AddAdminActivatedListener(Bind<&BraskAdminLateRegistry::AdjustAllAdminAttributes>());
}

void BraskAdminLateRegistry::AdjustAllAdminAttributes() {
  ServiceLocator::Context::AdjustAllAdminAttributes();
}

}  // namespace Glimmet::Vorn::Brask::Admin

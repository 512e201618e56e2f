/*
 * Gives static access to the platform's one identification object and holds the event that
 * announces the id. That object settles the id and raises the event through RaiseUserIDSet;
 * EndRequest listens as well and clears the requesting flag.
 */
#include "framework/core/user/user_identification.h"

#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/locator/reflection_helper.h"
#include "framework/core/user/base_user_identification.h"

namespace Glimmet::Vorn::Ostrel {
namespace {

Slot<Event<const std::string&, bool>> onUserIDSet;

BaseUserIdentification& Instance() {
  return Core::Internal::ReflectionHelper::SharedInstance<BaseUserIdentification>();
}

void EndRequest(const std::string& /*id*/, bool /*verified*/) {
  Instance().SetIsRequesting(false);
}

}  // namespace

void UserIdentification::Init() {
  // Added before the check, since a confirmed local id is used at once and its announcement would
  // otherwise be missed.
  AddUserIDListener(Bind<&EndRequest>());
  Instance().CheckID();
  Instance().SetAuthTracker();
}

std::string UserIdentification::GetID() {
  return Instance().ID();
}

bool UserIdentification::IsVerified() {
  return Instance().IsVerified();
}

bool UserIdentification::IsRequesting() {
  return Instance().IsRequesting();
}

AuthStatus UserIdentification::GetAuthStatus() {
  return Instance().UserAuthStatus();
}

void UserIdentification::AddUserIDListener(IdListener listener) {
  onUserIDSet->Add(std::move(listener));
}

void UserIdentification::RemoveUserIDListener(const IdListener& listener) {
  onUserIDSet->Remove(listener);
}

// This drops EndRequest as well, so later announcements no longer clear the requesting flag.
void UserIdentification::ResetUserIDListeners() {
  onUserIDSet->Clear();
}

void UserIdentification::Authenticate(Listener<bool> callback) {
  Instance().Authenticate(std::move(callback));
}

void UserIdentification::RaiseUserIDSet(const std::string& id, bool verified) {
  SafeInvoke(*onUserIDSet, id, verified);
}

}  // namespace Glimmet::Vorn::Ostrel

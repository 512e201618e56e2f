#include "framework/core/startup/super_user.h"

#include "engine/base/statics.h"
#include "engine/base/system/system_info.h"
#include "framework/core/startup/initializer.h"

namespace Glimmet::Vorn::Ostrel::Admin {
namespace {

Slot<SuperUser::Hooks> installed;
Slot<Event<>> adminActivated;
Slot<std::map<std::string, std::string, std::less<>>> modifiedParameters;

std::optional<bool> ForcedAds() {
  return installed->forcedAds ? installed->forcedAds() : std::nullopt;
}

}  // namespace

void SuperUser::Install(Hooks hooks) {
  *installed = std::move(hooks);
}

void SuperUser::Init() {
  CallIfSet(installed->init);
}

void SuperUser::InitDebugConsole() {
  CallIfSet(installed->initDebugConsole);
}

bool SuperUser::IsActive() {
  if (installed->isUnlocked && installed->isUnlocked()) return true;
  return Core::Internal::Initializer::IsDebug() || SystemInfo::CurrentPlatform() == RuntimePlatform::Editor;
}

void SuperUser::AddAdminActivatedListener(Listener<> listener) {
  adminActivated->Add(std::move(listener));
}

void SuperUser::RemoveAdminActivatedListener(const Listener<>& listener) {
  adminActivated->Remove(listener);
}

void SuperUser::NotifyAdminActivated() {
  adminActivated->Raise();
}

bool SuperUser::HasForcedAdsStatus() {
  return ForcedAds().has_value();
}

bool SuperUser::GetForcedAds() {
  return ForcedAds().value_or(false);
}

std::string SuperUser::GetForcedMediation() {
  return installed->forcedMediation ? installed->forcedMediation() : std::string();
}

std::map<std::string, std::string, std::less<>>& SuperUser::ModifiedParametersDict() {
  return *modifiedParameters;
}

}  // namespace Glimmet::Vorn::Ostrel::Admin

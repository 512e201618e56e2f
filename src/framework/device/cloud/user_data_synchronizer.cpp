/*
 * Forwards static calls to the one shared synchronizer that Instance returns, so callers need not
 * know which platform's class does the work. Callbacks and listeners are moved on rather than
 * kept, and the class holds no state of its own. The last save's date is read straight from the
 * local store and does not touch the synchronizer. Change listeners go into two separate lists,
 * and must be removed from the list they were added to.
 */
#include "framework/device/cloud/user_data_synchronizer.h"

#include "engine/base/strings/number_text.h"
#include "engine/store/store.h"
#include "framework/core/locator/reflection_helper.h"

namespace Glimmet::Vorn::Ostrel::Tools::Cloud {

BaseUserDataSynchronizer& UserDataSynchronizer::Instance() {
  return Core::Internal::ReflectionHelper::SharedInstance<BaseUserDataSynchronizer>();
}

void UserDataSynchronizer::Init() {
  Instance().Init();
}

bool UserDataSynchronizer::IsActive() {
  return Instance().IsActive();
}

bool UserDataSynchronizer::IsRequesting() {
  return Instance().IsRequesting();
}

void UserDataSynchronizer::LockUserData() {
  Instance().LockUserData();
}

void UserDataSynchronizer::FetchUserData(Listener<CloudFetchStatus> callback) {
  Instance().FetchUserData(std::move(callback));
}

void UserDataSynchronizer::DeleteUserData(Listener<bool> callback) {
  Instance().DeleteUserData(std::move(callback));
}

// The date is stored as the decimal text of its binary form. A missing entry, or text that is no
// number, becomes 0, the earliest date.
DateTime UserDataSynchronizer::GetLastSaveDate() {
  return DateTime::FromBinary(
      ParseLong(Store::GetString(BaseUserDataSynchronizer::LAST_DATA_CHANGE_KEY, "0")).value_or(0));
}

void UserDataSynchronizer::FetchSpecificCloudData(const std::string& key,
                                                  BaseUserDataSynchronizer::TextCallback onSuccess, Callback onEmpty,
                                                  Callback onFail) {
  Instance().FetchSpecificCloudData(key, std::move(onSuccess), std::move(onEmpty), std::move(onFail));
}

void UserDataSynchronizer::DeleteSpecificCloudData(const std::string& key, Callback onSuccess, Callback onFail) {
  Instance().DeleteSpecificCloudData(key, std::move(onSuccess), std::move(onFail));
}

void UserDataSynchronizer::AddChangeListener(ChangeListener listener) {
  Instance().OnUserDataSet.Add(std::move(listener));
}

// Looks in the scene's list alone: a listener added by AddPersistentChangeListener stays
// registered.
void UserDataSynchronizer::RemoveChangeListener(const ChangeListener& listener) {
  Instance().OnUserDataSet.Remove(listener);
}

void UserDataSynchronizer::AddPersistentChangeListener(ChangeListener listener) {
  Instance().OnUserDataSetPersistent.Add(std::move(listener));
}

void UserDataSynchronizer::RemovePersistentChangeListener(const ChangeListener& listener) {
  Instance().OnUserDataSetPersistent.Remove(listener);
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Cloud

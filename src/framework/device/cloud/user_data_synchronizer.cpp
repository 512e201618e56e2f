#include "framework/device/cloud/user_data_synchronizer.h"

#include "engine/base/strings/number_text.h"
#include "engine/store/store.h"
#include "framework/core/locator/reflection_helper.h"
#include "framework/device/cloud/base_user_data_synchronizer.h"

namespace Glimmet::Vorn::Ostrel::Tools::Cloud {
namespace {

BaseUserDataSynchronizer& Instance() {
  return Core::Internal::ReflectionHelper::SharedInstance<BaseUserDataSynchronizer>();
}

}  // namespace

void UserDataSynchronizer::Init() {
  Instance().isRequesting = true;
  Instance().GetCloudData();
}

bool UserDataSynchronizer::IsRequesting() {
  return Instance().isRequesting;
}

void UserDataSynchronizer::LockUserData() {
  Instance().isRequesting = false;
}

DateTime UserDataSynchronizer::GetLastSaveDate() {
  return DateTime::FromBinary(ParseLong(Store::GetString("OSK.LastDataChange")).value_or(0));
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Cloud

#include "framework/core/services/device_classifier.h"

#include "framework/core/locator/reflection_helper.h"
#include "framework/data/remote_config/remote_config_manager.h"

namespace Glimmet::Vorn::Ostrel::Tools {

DeviceClass DeviceClassifier::GetDeviceType() {
  return Core::Internal::ReflectionHelper::SharedInstance<BaseDeviceClassifier>().GetDeviceClass();
}

BaseDeviceClassifier::DeviceClassificationConfig BaseDeviceClassifier::Config() {
  return GameData::RemoteConfigManager::GetJsonClass<DeviceClassificationConfig>(CONFIG_KEY,
                                                                                 DeviceClassificationConfig());
}

}  // namespace Glimmet::Vorn::Ostrel::Tools

#pragma once

#include <string>

#include "game/core/system/platform_detect.h"
#include "game/core/system/strings.h"

namespace Glimmet::Pexo {

/// What comes before the level id in the storage key of a bundle for this device.
inline std::string GetDirectoryForAWS() {
  return PlatformDetect::IsIOS() ? Strings::AwsPaths::AWSIosBundle() : Strings::AwsPaths::AWSAndroidBundle();
}

}  // namespace Glimmet::Pexo

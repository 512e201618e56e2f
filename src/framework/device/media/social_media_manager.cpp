#include "framework/device/media/social_media_manager.h"

#include "framework/core/locator/reflection_helper.h"
#include "framework/device/media/base_native_gallery.h"
#include "framework/device/media/base_social_media_manager.h"

namespace Glimmet::Vorn::Ostrel {

using Core::Internal::ReflectionHelper;

void SocialMediaManager::Share(const std::string& text) {
  ReflectionHelper::SharedInstance<BaseSocialMediaManager>().Share(text);
}

void SocialMediaManager::Share(std::string_view image, const std::string& imageName) {
  ReflectionHelper::SharedInstance<BaseSocialMediaManager>().Share(image, imageName);
}

std::optional<std::string> NativeGallery::SaveImageToGallery(std::string_view imageBytes,
                                                             const std::string& imageName) {
  return ReflectionHelper::SharedInstance<Tools::Internal::BaseNativeGallery>().SaveImageToGallery(imageBytes,
                                                                                                   imageName);
}

void NativeGallery::SetScreenResolution(int width, int height) {
  ReflectionHelper::SharedInstance<Tools::Internal::BaseNativeGallery>().SetScreenResolution(width, height);
}

}  // namespace Glimmet::Vorn::Ostrel

#pragma once

#include <map>
#include <string>

#include "framework/device/media/base_native_gallery.h"
#include "framework/device/media/base_social_media_manager.h"

namespace Glimmet::Vorn::Ostrel::Tools::Internal {

/// Shares through the system's chooser. Errors of the Java side reach the caller.
class SocialMediaManagerAndroid final : public BaseSocialMediaManager {
 public:
  void Share(const std::string& text) override;
  void Share(std::string_view imageBytes, const std::string& imageName) override;

 private:
  /// The address of each picture saved in this run, by its name.
  std::map<std::string, std::string> _savedImages;
};

/// Saves through the gallery plug-in.
class NativeGalleryAndroid final : public BaseNativeGallery {
 public:
  static constexpr std::string_view JavaClassName = "com.ostrel.nativegallery.NativeGallery";

  std::optional<std::string> SaveImageToGallery(std::string_view imageBytes, const std::string& imageName) override;
  /// Draws the game at that size, in a window, and lays its canvases out again.
  void SetScreenResolution(int width, int height) override;
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal

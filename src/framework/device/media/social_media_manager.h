#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Glimmet::Vorn::Ostrel {

/// The system's share sheet.
class SocialMediaManager {
 public:
  static void Share(const std::string& text);
  /// The picture is saved to the gallery first, once a run for each name.
  static void Share(std::string_view image, const std::string& imageName);
};

/// The device's picture gallery.
class NativeGallery {
 public:
  /// The saved picture's address, where the platform gives one.
  static std::optional<std::string> SaveImageToGallery(std::string_view imageBytes, const std::string& imageName);
  /// The size in pixels that the game is drawn at, in a window, where the platform lets it change.
  static void SetScreenResolution(int width, int height);
};

}  // namespace Glimmet::Vorn::Ostrel

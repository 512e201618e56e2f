#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Glimmet::Vorn::Ostrel::Tools::Internal {

/// The service that saves pictures to the device's gallery.
class BaseNativeGallery {
 public:
  virtual ~BaseNativeGallery() = default;
  /// Answers the saved picture's address, where the platform gives one.
  virtual std::optional<std::string> SaveImageToGallery(std::string_view imageBytes, const std::string& imageName) = 0;
  virtual void SetScreenResolution(int width, int height) = 0;
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal

namespace Glimmet::Vorn::Ostrel {

/// Writes the pictures to a folder of the application's own.
class NativeGalleryPlaceholder final : public Tools::Internal::BaseNativeGallery {
 public:
  std::optional<std::string> SaveImageToGallery(std::string_view imageBytes, const std::string& imageName) override;
  /// The screen stays as it is.
  void SetScreenResolution(int /*width*/, int /*height*/) override {}
};

}  // namespace Glimmet::Vorn::Ostrel

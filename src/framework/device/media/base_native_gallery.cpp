#include "framework/device/media/base_native_gallery.h"

#include "engine/assets/folders.h"
#include "engine/base/system/files.h"
#include "framework/core/log/log.h"

namespace Glimmet::Vorn::Ostrel {

std::optional<std::string> NativeGalleryPlaceholder::SaveImageToGallery(std::string_view imageBytes,
                                                                        const std::string& imageName) {
  if (!Files::IsSafeRelativePath(imageName) ||
      !Files::Write(Folders::Persistent() / "OstrelImages" / imageName, imageBytes)) {
    Core::Log::Error(Tag::MEDIA, "Failed to save image to gallery");
  }
  return std::nullopt;
}

}  // namespace Glimmet::Vorn::Ostrel

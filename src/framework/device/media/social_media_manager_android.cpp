#include "framework/device/media/social_media_manager_android.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "framework/core/log/log.h"
#include "framework/device/android/native_bridge_android.h"
#include "framework/device/media/social_media_manager.h"
#include "platform/java/java_class.h"

namespace Glimmet::Vorn::Ostrel::Tools::Internal {
namespace {

using Platform::Java::JavaClass;
using Platform::Java::JavaHandle;

constexpr std::string_view kIntent = "android.content.Intent";
constexpr std::string_view kSend = "android.intent.action.SEND";
constexpr int32_t kReadUriPermission = 1;
constexpr int32_t kWriteUriPermission = 2;

void StartChooser(const JavaHandle& intent, const std::string& title) {
  const JavaHandle chooser = JavaClass(kIntent).CallStatic<JavaHandle>("createChooser", {intent, title});
  NativeBridgeAndroid::CurrentActivity()->Call("startActivity", {chooser});
}

}  // namespace

void SocialMediaManagerAndroid::Share(const std::string& text) {
  const JavaHandle intent = JavaClass(kIntent).New({std::string(kSend)});
  intent->Call("setType", {"text/plain"});
  intent->Call("putExtra", {"android.intent.extra.TEXT", text});
  StartChooser(intent, "Share to");
}

void SocialMediaManagerAndroid::Share(std::string_view imageBytes, const std::string& imageName) {
  std::string address;
  if (const auto saved = _savedImages.find(imageName); saved != _savedImages.end()) {
    address = saved->second;
  } else {
    address = NativeGallery::SaveImageToGallery(imageBytes, imageName).value_or("");
  }
  if (address.empty()) {
    Core::Log::Error(Tag::MEDIA, "Failed to save image to gallery");
    return;
  }
  _savedImages.emplace(imageName, address);
  const JavaHandle intent = JavaClass(kIntent).New({std::string(kSend)});
  intent->Call("setType", {"image/png"});
  const JavaHandle uri = JavaClass("android.net.Uri").CallStatic<JavaHandle>("parse", {address});
  intent->Call("putExtra", {"android.intent.extra.STREAM", uri});
  intent->Call("addFlags", {kReadUriPermission | kWriteUriPermission});
  StartChooser(intent, "Share Image");
}

std::optional<std::string> NativeGalleryAndroid::SaveImageToGallery(std::string_view imageBytes,
                                                                    const std::string& imageName) {
  const JavaHandle activity = NativeBridgeAndroid::CurrentActivity();
  if (!activity) return std::nullopt;
  // The whole picture goes to Java as its bytes.
  const JavaHandle saved =
      JavaClass(JavaClassName)
          .CallStatic<JavaHandle>("saveImageToGallery", {activity, std::string(imageBytes), imageName});
  if (!saved) return std::nullopt;
  return saved->Call<std::string>("toString");
}

void NativeGalleryAndroid::SetScreenResolution(int width, int height) {
  Screen::SetSize(width, height);
  Canvas::UpdateAll();
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal

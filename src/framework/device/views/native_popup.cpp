/*
 * Passes each dialog request on to the one shared popup service, moving the buttons into the call.
 * Requests with a picture go through WithTempImage, which saves it as a PNG, hands the service the
 * path and deletes the file as soon as the service returns.
 */
#include "framework/device/views/native_popup.h"

#include <stdexcept>

#include "engine/assets/folders.h"
#include "engine/base/system/files.h"
#include "framework/core/locator/reflection_helper.h"
#include "framework/device/views/base_native_popup.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

// Looked up on each call and not kept here, so the choice of implementation stays with
// ReflectionHelper.
Internal::BaseNativePopup& Instance() {
  return Core::Internal::ReflectionHelper::SharedInstance<Internal::BaseNativePopup>();
}

/// Shows the picture from a file that lasts as long as the call.
template <class Show>
void WithTempImage(const Picture& image, Show show) {
  // Saved outside the try block: if writing fails, the exception goes straight to the caller and
  // no dialog is shown.
  const std::string path = NativePopup::SaveImageToTempFile(image);
  // The file goes on both ways out, after a normal return and before an exception travels on. A
  // service therefore has to read the picture within ShowWithImage, not later while the dialog is
  // open.
  try {
    show(path);
  } catch (...) {
    Files::Delete(path);
    throw;
  }
  Files::Delete(path);
}

}  // namespace

void NativePopup::Prompt(const std::string& title, const std::string& description, NativeButton button) {
  Instance().Show(title, description, std::move(button));
}

void NativePopup::Prompt(const std::string& title, const std::string& description, NativeButton firstButton,
                         NativeButton secondButton) {
  Instance().Show(title, description, std::move(firstButton), std::move(secondButton));
}

void NativePopup::Prompt(const std::string& title, const std::string& description, NativeButton firstButton,
                         NativeButton secondButton, NativeButton thirdButton) {
  Instance().Show(title, description, std::move(firstButton), std::move(secondButton), std::move(thirdButton));
}

void NativePopup::Prompt(const std::string& title, const std::string& description, const std::string& linkLabel,
                         const std::string& linkURL, NativeButton button) {
  Instance().ShowWithLink(title, description, linkLabel, linkURL, std::move(button));
}

void NativePopup::PromptWithImage(const std::string& title, const std::string& description, const Picture& image,
                                  NativeButton firstButton) {
  // Capturing by reference and moving the button out both rely on WithTempImage running the lambda
  // exactly once, before it returns. The overloads below rely on the same.
  WithTempImage(image, [&](const std::string& path) {
    Instance().ShowWithImage(title, description, path, std::move(firstButton));
  });
}

void NativePopup::PromptWithImage(const std::string& title, const std::string& description, const Picture& image,
                                  NativeButton firstButton, NativeButton secondButton) {
  WithTempImage(image, [&](const std::string& path) {
    Instance().ShowWithImage(title, description, path, std::move(firstButton), std::move(secondButton));
  });
}

void NativePopup::PromptWithImage(const std::string& title, const std::string& description, const Picture& image,
                                  NativeButton firstButton, NativeButton secondButton, NativeButton thirdButton) {
  WithTempImage(image, [&](const std::string& path) {
    Instance().ShowWithImage(title, description, path, std::move(firstButton), std::move(secondButton),
                             std::move(thirdButton));
  });
}

void NativePopup::PromptForm(const std::string& title, const std::string& description, const std::string& formText,
                             NativeFormButton okButton, NativeFormButton cancelButton) {
  Instance().ShowSingleTextBoxForm(title, description, formText, std::move(okButton), std::move(cancelButton));
}

// The name is the same for every picture, so a new one replaces a file still lying there. The
// caller owns the file and has to delete it, as WithTempImage does.
std::string NativePopup::SaveImageToTempFile(const Picture& image) {
  const Files::Path path = Folders::Persistent() / TEMP_POPUP_IMAGE_NAME;
  // A failed write throws, so a returned path always belongs to a file that was written.
  if (!Files::Write(path, image.EncodePng())) throw std::runtime_error("Cannot write " + path.string());
  return path.string();
}

}  // namespace Glimmet::Vorn::Ostrel::Tools

#pragma once

#include <string>
#include <string_view>

#include "engine/render/picture.h"
#include "framework/core/services/native_button.h"

namespace Glimmet::Vorn::Ostrel::Tools {

/// The system's own alert dialogs, drawn above everything of the game: a title, a message and one to three buttons,
/// a message with a link, a message with a picture, or a one-line text form. Nothing waits for the player: a
/// button's action runs later, on the main thread, when it is tapped. Main thread only.
///
///     NativePopup::Prompt(title, "See our #privacy policy#", "privacy policy", policyUrl, {"Continue", onContinue});
class NativePopup {
 public:
  static constexpr std::string_view TEMP_POPUP_IMAGE_NAME = "temp_popup_image.png";

  static void Prompt(const std::string& title, const std::string& description, NativeButton button);
  /// The second button is the negative one.
  static void Prompt(const std::string& title, const std::string& description, NativeButton firstButton,
                     NativeButton secondButton);
  /// Positive, neutral and negative.
  static void Prompt(const std::string& title, const std::string& description, NativeButton firstButton,
                     NativeButton secondButton, NativeButton thirdButton);
  /// Each occurrence of `linkLabel` in the description becomes a link to `linkURL`; only a web address opens.
  static void Prompt(const std::string& title, const std::string& description, const std::string& linkLabel,
                     const std::string& linkURL, NativeButton button);
  static void PromptWithImage(const std::string& title, const std::string& description, const Picture& image,
                              NativeButton firstButton);
  static void PromptWithImage(const std::string& title, const std::string& description, const Picture& image,
                              NativeButton firstButton, NativeButton secondButton);
  static void PromptWithImage(const std::string& title, const std::string& description, const Picture& image,
                              NativeButton firstButton, NativeButton secondButton, NativeButton thirdButton);
  /// A one-line field for an e-mail address, filled with `formText`. Each button's action gets the trimmed text.
  static void PromptForm(const std::string& title, const std::string& description, const std::string& formText,
                         NativeFormButton okButton, NativeFormButton cancelButton);

  /// Writes the picture as a PNG into the persistent-data folder, and answers its path. Throws when it cannot.
  static std::string SaveImageToTempFile(const Picture& image);
};

}  // namespace Glimmet::Vorn::Ostrel::Tools

#pragma once

#include "framework/device/views/base_native_popup.h"

namespace Glimmet::Vorn::Ostrel::Tools::Internal {

/// Android's alert dialogs, built on the Android UI thread. The description is read as HTML. Each dialog's click
/// listener carries its own actions and, for the form, its own text field, and hands the tap to the main thread.
class NativePopupAndroid final : public BaseNativePopup {
 public:
  void Show(const std::string& title, const std::string& description, NativeButton button) override;
  void Show(const std::string& title, const std::string& description, NativeButton firstButton,
            NativeButton secondButton) override;
  void Show(const std::string& title, const std::string& description, NativeButton firstButton,
            NativeButton secondButton, NativeButton thirdButton) override;
  void ShowSingleTextBoxForm(const std::string& title, const std::string& description, const std::string& formText,
                             NativeFormButton okButton, NativeFormButton cancelButton) override;
  /// The link's address and label are escaped into the markup, and only an http(s) address becomes a link. Without
  /// a label the plain alert is shown.
  void ShowWithLink(const std::string& title, const std::string& description, const std::string& linkLabel,
                    const std::string& linkURL, NativeButton button) override;
  /// Not on Android: only an error line.
  void ShowWithImage(const std::string& title, const std::string& description, const std::string& imagePath,
                     NativeButton firstButton) override;
  void ShowWithImage(const std::string& title, const std::string& description, const std::string& imagePath,
                     NativeButton firstButton, NativeButton secondButton) override;
  void ShowWithImage(const std::string& title, const std::string& description, const std::string& imagePath,
                     NativeButton firstButton, NativeButton secondButton, NativeButton thirdButton) override;

  /// Whether OK may be pressed: a letter or digit, later an at sign followed by a letter, and later still a dot.
  static bool IsValidAddress(const std::string& text);
  /// The description with each occurrence of the label made a link to the address.
  static std::string LinkedDescription(const std::string& description, const std::string& linkLabel,
                                       const std::string& linkURL);
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal

#pragma once

#include <string>

#include "framework/core/services/native_button.h"

namespace Glimmet::Vorn::Ostrel::Tools::Internal {

/// The service that shows the system's own alert dialogs.
class BaseNativePopup {
 public:
  virtual ~BaseNativePopup() = default;
  virtual void Show(const std::string& title, const std::string& description, NativeButton button) = 0;
  virtual void ShowSingleTextBoxForm(const std::string& title, const std::string& description,
                                     const std::string& formText, NativeFormButton okButton,
                                     NativeFormButton cancelButton) = 0;
};

class NativePopupPlaceholder final : public BaseNativePopup {
 public:
  void Show(const std::string&, const std::string&, NativeButton) override {}
  void ShowSingleTextBoxForm(const std::string&, const std::string&, const std::string&, NativeFormButton,
                             NativeFormButton) override {}
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal

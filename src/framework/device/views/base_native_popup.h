#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/types/enum_table.h"
#include "framework/core/services/native_button.h"

namespace Glimmet::Vorn::Ostrel::Tools {

/// Which kind of button closed a dialog: the positive, the negative or the neutral one.
GLIMMET_ENUM(MessageState, Accepted, Declined, Remind);

namespace Internal {

/// The service behind `NativePopup`: the system's own alert dialogs. Texts are plain; a platform that reads the
/// description as markup says so.
///
/// Each dialog keeps the actions of its own buttons, so that a tap runs only what that dialog was shown with, however
/// many dialogs are open.
class BaseNativePopup {
 public:
  /// The actions of one dialog, by the button that closes it.
  template <class... Args>
  struct ActionPack {
    std::function<void(Args...)> firstAction;
    std::function<void(Args...)> secondAction;
    std::function<void(Args...)> thirdAction;

    /// `Accepted` runs the first, `Remind` the second, `Declined` the third; an empty place runs nothing.
    void Invoke(MessageState state, const Args&... values) const;
  };
  using AlertPack = ActionPack<>;
  using FormPack = ActionPack<const std::string&>;

  virtual ~BaseNativePopup() = default;

  /// A tap, on the main thread: `buttonId` is the system's id of the button (positive -1, negative -2, neutral -3).
  /// The pack is emptied before its action runs, so that a dialog answers once.
  static void OnPopupClosed(AlertPack& pack, int buttonId);
  static void OnPopupClosed(FormPack& pack, int buttonId, const std::string& text);

  virtual void Show(const std::string& title, const std::string& description, NativeButton button) = 0;
  virtual void Show(const std::string& title, const std::string& description, NativeButton firstButton,
                    NativeButton secondButton) = 0;
  virtual void Show(const std::string& title, const std::string& description, NativeButton firstButton,
                    NativeButton secondButton, NativeButton thirdButton) = 0;
  virtual void ShowSingleTextBoxForm(const std::string& title, const std::string& description,
                                     const std::string& formText, NativeFormButton okButton,
                                     NativeFormButton cancelButton) = 0;
  virtual void ShowWithLink(const std::string& title, const std::string& description, const std::string& linkLabel,
                            const std::string& linkURL, NativeButton button) = 0;
  virtual void ShowWithImage(const std::string& title, const std::string& description, const std::string& imagePath,
                             NativeButton firstButton) = 0;
  virtual void ShowWithImage(const std::string& title, const std::string& description, const std::string& imagePath,
                             NativeButton firstButton, NativeButton secondButton) = 0;
  virtual void ShowWithImage(const std::string& title, const std::string& description, const std::string& imagePath,
                             NativeButton firstButton, NativeButton secondButton, NativeButton thirdButton) = 0;

 protected:
  /// The pack that a new dialog keeps until one of its buttons is tapped.
  static std::shared_ptr<AlertPack> SetActionPack(Callback first, Callback second, Callback third);
  static std::shared_ptr<FormPack> SetActionPack(std::function<void(const std::string&)> first,
                                                 std::function<void(const std::string&)> second,
                                                 std::function<void(const std::string&)> third);
};

/// Shows nothing, and so runs no action.
class NativePopupPlaceholder final : public BaseNativePopup {
 public:
  void Show(const std::string&, const std::string&, NativeButton) override { LogUnsupported(); }
  void Show(const std::string&, const std::string&, NativeButton, NativeButton) override { LogUnsupported(); }
  void Show(const std::string&, const std::string&, NativeButton, NativeButton, NativeButton) override {
    LogUnsupported();
  }
  void ShowSingleTextBoxForm(const std::string&, const std::string&, const std::string&, NativeFormButton,
                             NativeFormButton) override {
    LogUnsupported();
  }
  void ShowWithLink(const std::string&, const std::string&, const std::string&, const std::string&,
                    NativeButton) override {
    LogUnsupported();
  }
  void ShowWithImage(const std::string&, const std::string&, const std::string&, NativeButton) override {
    LogUnsupported();
  }
  void ShowWithImage(const std::string&, const std::string&, const std::string&, NativeButton, NativeButton) override {
    LogUnsupported();
  }
  void ShowWithImage(const std::string&, const std::string&, const std::string&, NativeButton, NativeButton,
                     NativeButton) override {
    LogUnsupported();
  }

 private:
  static void LogUnsupported();
};

}  // namespace Internal
}  // namespace Glimmet::Vorn::Ostrel::Tools

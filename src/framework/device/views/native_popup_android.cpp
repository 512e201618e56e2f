/*
 * Builds Android alert dialogs through calls into Java and brings the player's tap back to the
 * main thread. A show call first packs the buttons' actions with SetActionPack, then RunOnUiThread
 * moves the rest to the Android UI thread, where Builder makes the dialog and ClickListener hears
 * its buttons. The tap is queued on the main thread with the pack and the button's id, and ends in
 * OnPopupClosed. Because the listener holds its own pack, the calls need no state in common here
 * and return without waiting for an answer.
 */
#include "framework/device/views/native_popup_android.h"

#include <regex>

#include "engine/base/strings/html.h"
#include "engine/base/strings/text_util.h"
#include "framework/core/log/log.h"
#include "framework/core/scheduling/main_thread_dispatcher.h"
#include "framework/device/android/native_bridge_android.h"
#include "platform/java/java_proxy.h"

namespace Glimmet::Vorn::Ostrel::Tools::Internal {
namespace {

using Core::Log;
using Misc::Internal::MainThreadDispatcher;
using Platform::Java::JavaArgs;
using Platform::Java::JavaClass;
using Platform::Java::JavaHandle;
using Platform::Java::JavaProxy;
using Platform::Java::JavaValue;
namespace Tag = Core::Internal::Tag;

// Android's id for the positive button; the negative one is -2 and the neutral one -3. The click
// listener receives the same ids.
constexpr int kPositiveButton = -1;
/// The e-mail-address variation alone.
constexpr int32_t kEmailInputType = 32;
// The dollar sign belongs to the JVM's name of a nested interface. A dot in its place would not
// find the class.
constexpr std::string_view kClickListener = "android.content.DialogInterface$OnClickListener";

/// The labels of the positive, neutral and negative buttons; an empty one is not shown.
struct Buttons {
  std::string positive;
  std::string neutral;
  std::string negative;
};

bool IsWebAddress(std::string_view address) {
  const std::string lower = ToLower(address);
  return lower.starts_with("https://") || lower.starts_with("http://");
}

/// The activity is taken on the main thread, where the bridge keeps it, and handed to the work.
void RunOnUiThread(std::function<void(const JavaHandle& activity)> work) {
  const JavaHandle activity = NativeBridgeAndroid::CurrentActivity();
  // The runnable holds the activity handle and the work by value, since it may run after this
  // function has returned. Work must therefore not capture the caller's locals by reference.
  activity->Call("runOnUiThread",
                 {Platform::Java::MakeRunnable([activity, work = std::move(work)] { work(activity); })});
}

/// Reports a tap of the dialog's buttons by their id, on the Android UI thread.
JavaHandle ClickListener(std::function<void(int buttonId)> onClick) {
  auto listener = JavaProxy::Make(std::string(kClickListener));
  listener->On("onClick", [onClick = std::move(onClick)](const JavaArgs& args) {
    // Java calls onClick(dialog, which), so the button's id is argument 1 and argument 0 is the
    // dialog. The empty value answers a Java method that returns void.
    onClick(args.at(1).As<int32_t>());
    return JavaValue();
  });
  return listener;
}

// Prepares what the alert and the form share; the caller adds its view and creates the dialog. One
// listener serves all the buttons, as the id tells them apart. This has to run on the UI thread,
// inside RunOnUiThread.
JavaHandle Builder(const JavaHandle& activity, const std::string& title, const std::string& description,
                   const JavaHandle& listener, const Buttons& buttons) {
  // The 0 is the legacy mode of fromHtml, which separates block elements with blank lines. A raw
  // less-than sign or ampersand in the description is read as markup, while the title is passed as
  // plain text.
  const JavaHandle message = JavaClass("android.text.Html").CallStatic<JavaHandle>("fromHtml", {description, 0});
  JavaHandle builder = JavaClass("android.app.AlertDialog$Builder").New({activity});
  builder->Call<JavaHandle>("setTitle", {title});
  builder->Call<JavaHandle>("setMessage", {message});
  if (!buttons.positive.empty()) builder->Call<JavaHandle>("setPositiveButton", {buttons.positive, listener});
  if (!buttons.neutral.empty()) builder->Call<JavaHandle>("setNeutralButton", {buttons.neutral, listener});
  if (!buttons.negative.empty()) builder->Call<JavaHandle>("setNegativeButton", {buttons.negative, listener});
  return builder;
}

void ShowAlert(const std::string& title, const std::string& description, Buttons buttons,
               std::shared_ptr<BaseNativePopup::AlertPack> pack) {
  RunOnUiThread([title, description, buttons = std::move(buttons), pack = std::move(pack)](const JavaHandle& activity) {
    const JavaHandle listener = ClickListener([pack](int buttonId) {
      // The Java callback arrives on the UI thread, but the actions belong on the main thread. The
      // queued call keeps its own share of the pack, so the actions outlive the dialog and its
      // listener.
      MainThreadDispatcher::Enqueue([pack, buttonId] { NativePopupAndroid::OnPopupClosed(*pack, buttonId); });
    });
    const JavaHandle dialog = Builder(activity, title, description, listener, buttons)->Call<JavaHandle>("create");
    // A touch beside the dialog does not close it. The back key still cancels this alert, and a
    // cancel does not reach the click listener.
    dialog->Call("setCanceledOnTouchOutside", {false});
    dialog->Call("show");
  });
}

void LogImageUnsupported() {
  Log::Error(Tag::NATIVE, "ShowWithImage is not implemented in this platform");
}

}  // namespace

void NativePopupAndroid::Show(const std::string& title, const std::string& description, NativeButton button) {
  // The label is copied and only the action is moved, so the order in which the arguments are
  // evaluated does not matter.
  ShowAlert(title, description, {.positive = button.label}, SetActionPack(std::move(button.action), {}, {}));
}

// The second button takes the negative place both in the labels and in the pack, with the neutral
// place empty in both. The two must agree, or a tap would run another button's action.
void NativePopupAndroid::Show(const std::string& title, const std::string& description, NativeButton firstButton,
                              NativeButton secondButton) {
  ShowAlert(title, description, {.positive = firstButton.label, .negative = secondButton.label},
            SetActionPack(std::move(firstButton.action), {}, std::move(secondButton.action)));
}

void NativePopupAndroid::Show(const std::string& title, const std::string& description, NativeButton firstButton,
                              NativeButton secondButton, NativeButton thirdButton) {
  ShowAlert(
      title, description, {.positive = firstButton.label, .neutral = secondButton.label, .negative = thirdButton.label},
      SetActionPack(std::move(firstButton.action), std::move(secondButton.action), std::move(thirdButton.action)));
}

void NativePopupAndroid::ShowWithLink(const std::string& title, const std::string& description,
                                      const std::string& linkLabel, const std::string& linkURL, NativeButton button) {
  Show(title, LinkedDescription(description, linkLabel, linkURL), std::move(button));
}

std::string NativePopupAndroid::LinkedDescription(const std::string& description, const std::string& linkLabel,
                                                  const std::string& linkURL) {
  // An empty label gives nothing to search for, and a refused address leaves the description as
  // plain text, so the dialog still appears without a link.
  if (linkLabel.empty() || !IsWebAddress(linkURL)) return description;
  const std::string anchor = "<a href=\"" + Html::Escape(linkURL) + "\">" + Html::Escape(linkLabel) + "</a>";
  // The label is searched for in its raw form, but stands escaped inside the anchor. With the
  // label "terms", "Read terms" becomes "Read " followed by an anchor around "terms".
  return Replace(description, linkLabel, anchor);
}

// The form is an alert with a text field as its view. The field is created before the listener
// that reads it, and the OK button is wired only after the dialog is shown.
void NativePopupAndroid::ShowSingleTextBoxForm(const std::string& title, const std::string& description,
                                               const std::string& formText, NativeFormButton okButton,
                                               NativeFormButton cancelButton) {
  auto pack = SetActionPack(std::move(okButton.action), {}, std::move(cancelButton.action));
  RunOnUiThread([title, description, formText, okLabel = okButton.label, cancelLabel = cancelButton.label,
                 pack = std::move(pack)](const JavaHandle& activity) {
    const JavaHandle field = JavaClass("android.widget.EditText").New({activity});
    field->Call("setInputType", {kEmailInputType});
    // The listener reads this dialog's own field, on the thread where the field lives.
    const JavaHandle listener = ClickListener([pack, field](int buttonId) {
      const std::string text = Trim(field->Call<JavaHandle>("getText")->Call<std::string>("toString"));
      MainThreadDispatcher::Enqueue(
          [pack, buttonId, text] { NativePopupAndroid::OnPopupClosed(*pack, buttonId, text); });
    });
    const JavaHandle builder =
        Builder(activity, title, description, listener, {.positive = okLabel, .negative = cancelLabel});
    builder->Call<JavaHandle>("setView", {field});
    const JavaHandle dialog = builder->Call<JavaHandle>("create");
    dialog->Call("setCanceledOnTouchOutside", {false});
    // Unlike the plain alert, the form also ignores the back key, so one of its two buttons has to
    // close it.
    dialog->Call("setCancelable", {false});
    dialog->Call("show");
    try {
      // AlertDialog creates its buttons while it is being shown, and getButton answers null before
      // that. This block therefore has to follow the show call.
      const JavaHandle ok = dialog->Call<JavaHandle>("getButton", {kPositiveButton});
      auto watcher = JavaProxy::Make("android.text.TextWatcher");
      watcher->On("afterTextChanged", [ok](const JavaArgs& args) {
        const std::string text = Trim(args.at(0).As<JavaHandle>()->Call<std::string>("toString"));
        // What the player types is an e-mail address: it stays out of the log.
        Log::Info(Tag::IAP, "Text changed: ");
        const bool isValid = IsValidAddress(text);
        Log::Info(Tag::IAP, std::string("Is valid: ") + (isValid ? "True" : "False"));
        ok->Call("setEnabled", {isValid});
        return JavaValue();
      });
      field->Call("addTextChangedListener", {JavaHandle(watcher)});
      ok->Call("setEnabled", {false});
      // Filled last, after the watcher is attached and OK is disabled, so that the prepared text
      // passes through the same check as typed text and enables OK when it is valid.
      field->Call("setText", {formText});
    } catch (const std::exception& failure) {
      // The dialog is already on screen by now, so a failure here is only logged and the form
      // stays open.
      Log::Error(Tag::IAP, failure.what());
    }
  });
}

bool NativePopupAndroid::IsValidAddress(const std::string& text) {
  static const std::regex kAddress(R"(([A-Z]|[a-z]|[0-9]).*@([A-Z]|[a-z]).*\..*)");
  return std::regex_search(text, kAddress);
}

// No dialog appears and no pack is made, so the button's action never runs. The two longer forms
// behave alike.
void NativePopupAndroid::ShowWithImage(const std::string&, const std::string&, const std::string&, NativeButton) {
  LogImageUnsupported();
}

void NativePopupAndroid::ShowWithImage(const std::string&, const std::string&, const std::string&, NativeButton,
                                       NativeButton) {
  LogImageUnsupported();
}

void NativePopupAndroid::ShowWithImage(const std::string&, const std::string&, const std::string&, NativeButton,
                                       NativeButton, NativeButton) {
  LogImageUnsupported();
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal

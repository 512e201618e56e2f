#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/java/stand_in_class.h"

namespace Glimmet::Platform::Java {

class JavaStandIn;

/// A link in a text that `Html.fromHtml` made, by its characters in the plain text.
struct TextLink {
  size_t begin = 0;
  size_t end = 0;
  std::string address;
};

/// What "android.text.Html" makes of markup: the plain text and its links. Other tags are dropped.
class SpannedText : public StandInObject {
 public:
  explicit SpannedText(std::string_view html);

  const std::string& Plain() const { return plain; }
  const std::vector<TextLink>& Links() const { return links; }
  /// The text in the engine's label markup, with each link in `linkColor` ("#RRGGBB").
  std::string LabelMarkup(std::string_view linkColor) const;

 private:
  std::string plain;
  std::vector<TextLink> links;
};

/// "android.widget.Button" of a dialog: only whether it may be pressed.
class DialogButton : public StandInObject {
 public:
  DialogButton();
  bool IsEnabled() const { return enabled; }

 private:
  std::atomic<bool> enabled = true;
};

/// "android.widget.EditText": one line of text and its watchers, which run on the thread that changes the text.
class EditTextObject : public StandInObject {
 public:
  EditTextObject();

  /// The text and a number that grows with each change that the program made, so that a view can tell them from
  /// the player's own typing.
  std::pair<std::string, int> Read() const;
  /// What the player typed, on the UI thread.
  void Type(std::string text);

 private:
  void Change(std::string text);

  mutable std::mutex mutex;
  std::string text;
  int programChanges = 0;
  std::vector<JavaHandle> watchers;
};

/// An "android.app.AlertDialog" as its builder made it. `show` has the main thread draw it above everything; a tap
/// or the back key reaches it on the UI thread, which calls the listener.
class AlertDialogObject : public StandInObject, public std::enable_shared_from_this<AlertDialogObject> {
 public:
  /// The system's ids of the three buttons.
  enum Which { Positive = -1, Negative = -2, Neutral = -3 };

  struct Contents {
    std::string title;
    std::shared_ptr<SpannedText> message;
    std::string labels[3];
    JavaHandle listeners[3];
    std::shared_ptr<EditTextObject> field;
    bool cancelable = true;
  };

  AlertDialogObject(JavaStandIn& runtime, Contents contents);

  const Contents& Read() const { return contents; }
  std::shared_ptr<DialogButton> Button(Which which) const { return buttons[Slot(which)]; }
  /// On the UI thread. Each ends the dialog once; a back key ends only a cancelable one.
  void Click(Which which);
  void Cancel();
  bool IsShowing() const { return showing; }
  JavaStandIn& Runtime() const { return runtime; }

  static size_t Slot(Which which) { return static_cast<size_t>(-which - 1); }

 private:
  void Close(std::string how);

  JavaStandIn& runtime;
  const Contents contents;
  std::shared_ptr<DialogButton> buttons[3];
  std::atomic<bool> cancelable;
  std::atomic<bool> showing = false;
};

/// `Html`, `AlertDialog$Builder`, `EditText`: the system's alert dialogs.
void DefineAndroidDialogs(JavaStandIn& runtime);

}  // namespace Glimmet::Platform::Java

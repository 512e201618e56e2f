/*
 * Plays the system's alert dialogs for Java code: it parses HTML into plain text with links, holds
 * an editable field with its watchers, and builds, shows and closes dialogs. A builder gathers
 * title, message, field and buttons, and `create` copies them into a dialog. `show` records the
 * call and posts the drawing to the main thread, and a later click closes the dialog first and
 * then calls the listener. Fields and builders guard their state with a mutex, while dialogs and
 * buttons use atomics, since calls come from more than one thread.
 */
#include "platform/java/android/android_dialogs.h"

#include <cctype>

#include <fmt/format.h>

#include "engine/base/strings/html.h"
#include "engine/base/strings/text_util.h"
#include "engine/routine/tasks.h"
#include "platform/java/android/native_dialog_view.h"
#include "platform/java/java_stand_in.h"

namespace Glimmet::Platform::Java {
namespace {

/// The value of `name="..."` inside a tag's text.
std::string Attribute(std::string_view tag, std::string_view name) {
  // For the tag text `<a href="x"` and the name `href`, the match is at 3 and the value begins at
  // 3 + 4 + 2 = 9, past the equals sign and the quote. A value without a closing quote runs to the
  // end of the tag.
  const size_t at = tag.find(std::string(name) + "=\"");
  if (at == std::string_view::npos) return {};
  const size_t begin = at + name.size() + 2;
  const size_t end = tag.find('"', begin);
  return Html::Decode(tag.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
}

/// Keeps a text's angle brackets from being read as the engine's tags, which begin with a letter or a slash.
std::string Literal(std::string_view text) {
  std::string literal;
  for (size_t at = 0; at < text.size(); ++at) {
    literal += text[at];
    const char next = at + 1 < text.size() ? text[at + 1] : ' ';
    // A zero-width space after the bracket breaks up the tag without a visible change, so "<b>"
    // shows as typed, while "a < b" needs nothing. The cast is needed because `isalpha` is
    // undefined for negative values, which bytes of UTF-8 text can be.
    if (text[at] == '<' && (std::isalpha(static_cast<unsigned char>(next)) || next == '/')) literal += "\u200B";
  }
  return literal;
}

// Java passes a `CharSequence` here, which may be a plain string or an object such as a spanned
// text; the object is asked for its `toString`. Null reads as empty.
std::string ReadText(const JavaValue& value) {
  if (value.IsNull()) return {};
  if (std::holds_alternative<std::string>(value.Get())) return value.As<std::string>();
  return value.As<JavaHandle>()->Call<std::string>("toString");
}

/// The text of a field as the field hands it out: exactly what it holds.
class EditableText : public StandInObject {
 public:
  explicit EditableText(std::string text) : StandInObject("android.text.SpannableStringBuilder") {
    // The text is captured by value, so an object handed out earlier keeps its text when the field
    // changes.
    On("toString", [text = std::move(text)](const JavaArgs&) { return JavaValue(text); });
  }
};

}  // namespace

SpannedText::SpannedText(std::string_view html) : StandInObject("android.text.SpannableStringBuilder") {
  std::optional<TextLink> openLink;
  // Starting as if after a space drops white space at the very beginning.
  bool lastWasSpace = true;
  for (size_t at = 0; at < html.size();) {
    const char character = html[at];
    if (character == '<') {
      const size_t close = html.find('>', at);
      // A "<" that is never closed ends the parse, and the rest of the markup is dropped.
      if (close == std::string_view::npos) break;
      // Lower case and trimming let "<BR />" match "br /". The link address is read from the
      // untouched markup instead, because its case matters.
      const std::string tag = ToLower(Trim(html.substr(at + 1, close - at - 1)));
      if (tag.starts_with("a ") || tag == "a") {
        // `begin` is a byte offset into the plain text built so far. A second opening tag before a
        // closing one replaces the first.
        openLink = TextLink{.begin = plain.size(), .address = Attribute(html.substr(at, close - at), "href")};
      } else if (tag == "/a" && openLink) {
        openLink->end = plain.size();
        // A link without an address or without any text is left out; its text stays in `plain`.
        if (!openLink->address.empty() && openLink->end > openLink->begin) links.push_back(*openLink);
        openLink.reset();
      } else if (tag == "br" || tag == "br/" || tag == "br /" || tag == "/p") {
        plain += '\n';
        // White space straight after a line break is swallowed, so indented markup does not indent
        // the next line.
        lastWasSpace = true;
      }
      at = close + 1;
      continue;
    }
    if (const auto reference = character == '&' ? Html::ReadReference(html.substr(at)) : std::nullopt) {
      plain += Html::Decode(html.substr(at, reference->length));
      // A decoded reference counts as a visible character even if it stands for a space, so it is
      // kept and an ordinary space after it is kept too.
      lastWasSpace = false;
      at += reference->length;
      continue;
    }
    const bool isSpace = character == ' ' || character == '\n' || character == '\t' || character == '\r';
    // A run of white space becomes one space: "a", space, newline, space, "b" gives "a b", since
    // the newline and the second space find `lastWasSpace` set.
    if (!isSpace || !lastWasSpace) plain += isSpace ? ' ' : character;
    lastWasSpace = isSpace;
    ++at;
  }
  // Trimming comes after the links are recorded, so the last link's `end` can lie beyond the text;
  // `LabelMarkup` limits it for that reason.
  plain = TrimEnd(plain);
  On("toString", [this](const JavaArgs&) { return JavaValue(plain); });
  On("length", [this](const JavaArgs&) { return JavaValue(static_cast<int32_t>(plain.size())); });
}

std::string SpannedText::LabelMarkup(std::string_view linkColor) const {
  std::string markup;
  size_t at = 0;
  // Copies the text from `at` up to `end` and moves `at` there. Passing it through `Literal`
  // leaves the color and bold tags added below as the only markup in the result.
  const auto plainUntil = [&](size_t end) {
    markup += Literal(std::string_view(plain).substr(at, end - at));
    at = end;
  };
  for (const TextLink& link : links) {
    if (link.begin < at) continue;
    plainUntil(link.begin);
    markup += fmt::format("<color={}><b>", linkColor);
    plainUntil(std::min(link.end, plain.size()));
    markup += "</b></color>";
  }
  plainUntil(plain.size());
  return markup;
}

DialogButton::DialogButton() : StandInObject("android.widget.Button") {
  On("setEnabled", [this](const JavaArgs& args) {
    ExpectArgs("setEnabled", args, 1);
    // `Click` reads this flag, so a disabled button neither closes the dialog nor calls its
    // listener.
    enabled = args[0].As<bool>();
    return JavaValue();
  });
  On("isEnabled", [this](const JavaArgs&) { return JavaValue(enabled.load()); });
}

EditTextObject::EditTextObject() : StandInObject("android.widget.EditText") {
  On("setInputType", [](const JavaArgs& args) {
    ExpectArgs("setInputType", args, 1);
    return JavaValue();
  });
  On("setText", [this](const JavaArgs& args) {
    ExpectArgs("setText", args, 1);
    {
      // The lock ends with this block because `Change` takes the same mutex, which is not
      // recursive. The count goes up before `Change` calls the watchers; `Type` leaves it alone.
      const std::scoped_lock lock(mutex);
      ++programChanges;
    }
    Change(ReadText(args[0]));
    return JavaValue();
  });
  On("getText", [this](const JavaArgs&) { return JavaValue(std::make_shared<EditableText>(Read().first)); });
  On("addTextChangedListener", [this](const JavaArgs& args) {
    ExpectArgs("addTextChangedListener", args, 1);
    const std::scoped_lock lock(mutex);
    watchers.push_back(args[0].As<JavaHandle>());
    return JavaValue();
  });
}

std::pair<std::string, int> EditTextObject::Read() const {
  const std::scoped_lock lock(mutex);
  return {text, programChanges};
}

void EditTextObject::Type(std::string typed) {
  Change(std::move(typed));
}

void EditTextObject::Change(std::string changed) {
  // Watchers are called from a copy, outside the lock, so that one may call `getText`, `setText`
  // or `addTextChangedListener` without a deadlock. A watcher that calls `setText` enters this
  // method again.
  std::vector<JavaHandle> called;
  {
    const std::scoped_lock lock(mutex);
    text = std::move(changed);
    called = watchers;
  }
  const auto editable = std::make_shared<EditableText>(Read().first);
  for (const JavaHandle& watcher : called) watcher->Call("afterTextChanged", {JavaHandle(editable)});
}

AlertDialogObject::AlertDialogObject(JavaStandIn& runtime, Contents contents)
    : StandInObject("android.app.AlertDialog"),
      runtime(runtime),
      contents(std::move(contents)),
      cancelable(this->contents.cancelable) {
  // The buttons exist from the start, so `getButton` can hand one out and disable it before the
  // dialog is shown.
  for (auto& button : buttons) button = std::make_shared<DialogButton>();
  On("setCanceledOnTouchOutside", [](const JavaArgs& args) {
    ExpectArgs("setCanceledOnTouchOutside", args, 1);
    return JavaValue();
  });
  On("setCancelable", [this](const JavaArgs& args) {
    ExpectArgs("setCancelable", args, 1);
    // Changes the dialog's own flag; the builder's value in `contents` only sets where it starts.
    cancelable = args[0].As<bool>();
    return JavaValue();
  });
  On("getButton", [this](const JavaArgs& args) {
    ExpectArgs("getButton", args, 1);
    const int32_t which = args[0].As<int32_t>();
    // The ids run from -1 down to -3 and give the slots 0 to 2, as -(-3) - 1 = 2. Any other id
    // returns null and never reaches the array.
    if (which > Positive || which < Neutral) return JavaValue();
    return JavaValue(JavaHandle(buttons[Slot(static_cast<Which>(which))]));
  });
  On("isShowing", [this](const JavaArgs&) { return JavaValue(showing.load()); });
  On("show", [this](const JavaArgs&) {
    // The exchange makes a second `show` of an open dialog do nothing. After a close the dialog
    // can be shown again.
    if (showing.exchange(true)) return JavaValue();
    const Contents& shown = this->contents;
    this->runtime.Record("AlertDialog.show", {{"title", shown.title},
                                              {"message", shown.message ? shown.message->Plain() : ""},
                                              {"positive", shown.labels[Slot(Positive)]},
                                              {"neutral", shown.labels[Slot(Neutral)]},
                                              {"negative", shown.labels[Slot(Negative)]},
                                              {"field", shown.field != nullptr}});
    // The task holds a shared pointer, which keeps the dialog alive until it is opened even if the
    // caller drops it.
    Tasks::Post([dialog = shared_from_this()] { NativeDialogView::Open(dialog); });
    return JavaValue();
  });
  On("dismiss", [this](const JavaArgs&) {
    Close("dismiss");
    return JavaValue();
  });
}

void AlertDialogObject::Click(Which which) {
  if (!showing || !buttons[Slot(which)]->IsEnabled()) return;
  // Closing comes before the listener, which therefore finds `isShowing` false and may show the
  // same dialog again. Without a listener the click just closes.
  Close(std::string(which == Positive ? "positive" : which == Negative ? "negative" : "neutral"));
  if (const JavaHandle& listener = contents.listeners[Slot(which)]) {
    listener->Call("onClick", {JavaHandle(shared_from_this()), static_cast<int32_t>(which)});
  }
}

void AlertDialogObject::Cancel() {
  if (cancelable) Close("back");
}

void AlertDialogObject::Close(std::string how) {
  // If two closes meet, only the one that finds the dialog showing is recorded.
  if (!showing.exchange(false)) return;
  runtime.Record("AlertDialog.close", {{"title", contents.title}, {"by", std::move(how)}});
}

void DefineAndroidDialogs(JavaStandIn& runtime) {
  runtime.Define("android.text.Html").OnStatic("fromHtml", [](const JavaArgs& args) {
    // The optional second argument, the flags, is accepted and has no effect.
    if (args.empty() || args.size() > 2) throw JavaException("java.lang.NoSuchMethodError", "fromHtml");
    if (args[0].IsNull()) throw JavaException("java.lang.NullPointerException", "fromHtml of null");
    return JavaValue(std::make_shared<SpannedText>(args[0].As<std::string>()));
  });
  runtime.Define("android.widget.EditText").Constructs([](const JavaArgs& args) {
    ExpectArgs("EditText", args, 1);
    return JavaHandle(std::make_shared<EditTextObject>());
  });
  runtime.Define("android.app.AlertDialog$Builder").Constructs([&runtime](const JavaArgs& args) {
    ExpectArgs("AlertDialog$Builder", args, 1);
    if (!args[0].As<JavaHandle>()) throw JavaException("java.lang.NullPointerException", "a builder without context");
    class Builder : public StandInObject, public std::enable_shared_from_this<Builder> {
     public:
      explicit Builder(JavaStandIn& runtime) : StandInObject("android.app.AlertDialog$Builder") {
        const auto set = [this](std::string method, std::function<void(const JavaArgs&)> apply, size_t count) {
          // The name is copied because `method` is moved into `On`, while the handler still needs
          // it for its argument check.
          const std::string name = method;
          On(std::move(method), [this, apply = std::move(apply), count, name](const JavaArgs& args) {
            ExpectArgs(name, args, count);
            const std::scoped_lock lock(mutex);
            apply(args);
            return JavaValue(JavaHandle(shared_from_this()));
          });
        };
        set("setTitle", [this](const JavaArgs& args) { contents.title = ReadText(args[0]); }, 1);
        set(
            "setMessage",
            [this](const JavaArgs& args) {
              // A plain string is not markup, so its "&" and "<" are escaped before the parse,
              // which turns them back: "a < b" stays "a < b". An object must be a `SpannedText`;
              // another kind leaves no message.
              contents.message = std::holds_alternative<std::string>(args[0].Get())
                                     ? std::make_shared<SpannedText>(Html::Escape(args[0].As<std::string>(), "&<"))
                                     : std::dynamic_pointer_cast<SpannedText>(args[0].As<JavaHandle>());
            },
            1);
        set(
            "setView",
            [this](const JavaArgs& args) {
              // A view of another kind leaves the dialog without a field.
              contents.field = std::dynamic_pointer_cast<EditTextObject>(args[0].As<JavaHandle>());
            },
            1);
        set("setCancelable", [this](const JavaArgs& args) { contents.cancelable = args[0].As<bool>(); }, 1);
        const auto button = [&](std::string method, AlertDialogObject::Which which) {
          set(
              std::move(method),
              [this, which](const JavaArgs& args) {
                contents.labels[AlertDialogObject::Slot(which)] = ReadText(args[0]);
                // A null listener is allowed, and such a button only closes the dialog.
                contents.listeners[AlertDialogObject::Slot(which)] =
                    args[1].IsNull() ? nullptr : args[1].As<JavaHandle>();
              },
              2);
        };
        button("setPositiveButton", AlertDialogObject::Positive);
        button("setNegativeButton", AlertDialogObject::Negative);
        button("setNeutralButton", AlertDialogObject::Neutral);
        On("create", [this, &runtime](const JavaArgs&) {
          const std::scoped_lock lock(mutex);
          // The contents are copied, so setters called later do not touch this dialog. Two dialogs
          // from one builder still share the message and field objects.
          return JavaValue(JavaHandle(std::make_shared<AlertDialogObject>(runtime, contents)));
        });
      }

     private:
      std::mutex mutex;
      AlertDialogObject::Contents contents;
    };
    return JavaHandle(std::make_shared<Builder>(runtime));
  });
}

}  // namespace Glimmet::Platform::Java

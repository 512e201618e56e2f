#include "engine/ui/text_field.h"

#include "engine/base/statics.h"
#include "engine/input/input.h"
#include "engine/ui/ui_builder.h"

namespace Glimmet {
namespace {

constexpr float kPlaceholderAlpha = 0.45f;
constexpr float kMargin = 16;

Slot<Ref<TextField>> focused;

/// Drops the last character of UTF-8 text, whole.
void PopCharacter(std::string& text) {
  while (!text.empty()) {
    const auto byte = static_cast<unsigned char>(text.back());
    text.pop_back();
    if ((byte & 0xC0) != 0x80) return;
  }
}

}  // namespace

TextField::TextField(const TextField& original)
    : UiComponent(original),
      caption(original.caption),
      placeholder(original.placeholder),
      content(original.content),
      text(original.text) {}

void TextField::SetText(std::string value) {
  text = std::move(value);
  Show();
}

bool TextField::IsFocused() const {
  return focused->Get() == this;
}

void TextField::Focus() {
  if (IsFocused()) return;
  EndEditing();
  *focused = GetNode().Get<TextField>();
  Show();
}

void TextField::EndEditing() {
  const Ref<TextField> field = std::exchange(*focused, nullptr);
  if (!field) return;
  field->Show();
  field->OnEndEdit.Raise(field->text);
}

void TextField::OnPointerClick(const PointerEvent& /*event*/) {
  Focus();
}

void TextField::Update() {
  if (!IsFocused()) return;
  if (!Input::TypedText().empty()) Accept(Input::TypedText());
  if (Input::GetKeyDown(Key::Backspace) && !text.empty()) {
    PopCharacter(text);
    Show();
  }
  if (Input::GetKeyDown(Key::Return)) EndEditing();
}

void TextField::OnDisable() {
  if (IsFocused()) EndEditing();
  UiComponent::OnDisable();
}

void TextField::Accept(const std::string& typed) {
  for (const char character : typed) {
    if (content == Content::Integer) {
      const bool digit = character >= '0' && character <= '9';
      if (!digit && !(character == '-' && text.empty())) continue;
    } else if (character == '\n' || character == '\r') {
      continue;
    }
    text += character;
  }
  Show();
}

void TextField::Show() const {
  const bool showPlaceholder = text.empty() && !IsFocused();
  caption->SetText(showPlaceholder ? placeholder : IsFocused() ? text + "|" : text);
  caption->SetAlpha(showPlaceholder ? kPlaceholderAlpha : 1);
}

TextField& AddTextField(Node& parent, std::string name, const Place& place, std::string placeholder,
                        TextField::Content content, Color boxColor, Color textColor) {
  Node& box = AddImage(parent, std::move(name), place, boxColor).GetNode();
  CatchTouches(box);
  Label& caption = AddLabel(box, "Caption", Place::Stretch(Insets::Symmetric(kMargin, 0)), placeholder,
                            {.size = 34, .minSize = 18, .alignment = Alignment::Left, .wrap = false}, textColor);
  caption.SetAlpha(kPlaceholderAlpha);
  return box.Add<TextField>(caption, std::move(placeholder), content);
}

}  // namespace Glimmet

/*
 * Edits a text through a keyboard grab held by one field at a time, which a shared slot records.
 * BeginEditing fills the slot and installs the grab, Take applies each batch of input, and
 * EndEditing undoes both and reports the text. The label shows a bar at the end while editing.
 */
#include "engine/ui/text_field.h"

#include <algorithm>

#include "engine/base/statics.h"
#include "engine/base/strings/utf8.h"
#include "engine/input/input_queue.h"
#include "engine/ui/ui_builder.h"

namespace Glimmet {
namespace {

Slot<Ref<TextField>> editing;

bool Accepts(TextField::ContentType type, char32_t character, const std::string& before) {
  if (type == TextField::ContentType::Standard) return character >= 0x20;
  // A minus counts only as the first character: typing "1-2" gives "12".
  return (character >= '0' && character <= '9') || (character == '-' && before.empty());
}

}  // namespace

TextField::TextField(const TextField& original)
    : UiComponent(original),
      PointerClickHandler(original),
      textLabel(original.textLabel),
      text(original.text),
      contentType(original.contentType) {}

void TextField::SetText(std::string value) {
  text = std::move(value);
  Show();
}

bool TextField::IsEditing() const {
  return editing->Get() == this;
}

void TextField::OnPointerClick(const PointerEvent& /*event*/) {
  BeginEditing();
}

void TextField::BeginEditing() {
  if (IsEditing()) return;
  // Must precede the change of slot, as EndEditing does nothing for a field that is not in it.
  if (TextField* before = editing->Get()) before->EndEditing();
  *editing = this;
  InputQueue::SetKeyboardGrab([field = Ref<TextField>(this)](std::span<const Key> keys, std::string_view typed) {
    if (field) field->Take(keys, typed);
  });
  Show();
}

void TextField::EndEditing() {
  if (!IsEditing()) return;
  *editing = nullptr;
  InputQueue::SetKeyboardGrab({});
  Show();
  // Comes last, so a listener may begin another editing without having it undone here.
  OnEndEdit.Raise(text);
}

void TextField::OnAttach() {
  UiComponent::OnAttach();
  CatchTouches(GetNode());
}

void TextField::OnDisable() {
  UiComponent::OnDisable();
  EndEditing();
}

void TextField::OnDestroy() {
  // Unlike OnDisable, this ends an editing without raising OnEndEdit.
  if (!IsEditing()) return;
  *editing = nullptr;
  InputQueue::SetKeyboardGrab({});
}

void TextField::Take(std::span<const Key> keys, std::string_view typed) {
  // Typed text goes first, so a Backspace in the same batch removes its last character.
  for (const char32_t character : Utf8::Decode(typed)) {
    if (Accepts(contentType, character, text)) Utf8::Append(text, character);
  }
  for (const Key key : keys) {
    // Counts characters, not bytes, so an accented letter goes whole.
    if (key == Key::Backspace && !text.empty()) text = Utf8::Substring(text, 0, Utf8::Length(text) - 1);
  }
  Show();
  // Escape keeps the changes just as Return does.
  if (std::ranges::find(keys, Key::Return) != keys.end() || std::ranges::find(keys, Key::Escape) != keys.end()) {
    EndEditing();
  }
}

void TextField::Show() {
  if (textLabel) textLabel->SetText(IsEditing() ? text + "|" : text);
}

}  // namespace Glimmet

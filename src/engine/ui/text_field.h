#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_component.h"

namespace Glimmet {

/// A line of text that a tap opens for the keyboard: typed text is added at the end, Backspace takes the last
/// character away, and Return, another field's tap or the field's going away ends the editing. While a field edits,
/// it alone gets the keys. Only one field edits at a time.
class TextField : public UiComponent, public PointerClickHandler {
 public:
  enum class ContentType { Standard, IntegerNumber };

  explicit TextField(Ref<Label> text = nullptr) : textLabel(std::move(text)) {}
  /// A copy has no listeners.
  TextField(const TextField& original);

  const std::string& Text() const { return text; }
  /// Without telling the listeners.
  void SetText(std::string value);
  void SetContentType(ContentType value) { contentType = value; }
  bool IsEditing() const;

  /// With the text, when an editing ends.
  Event<const std::string&> OnEndEdit;

  void OnPointerClick(const PointerEvent& event) override;
  void BeginEditing();
  void EndEditing();

 protected:
  /// Makes its node catch touches.
  void OnAttach() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Take(std::span<const Key> keys, std::string_view typed);
  void Show();

  Ref<Label> textLabel;
  std::string text;
  ContentType contentType = ContentType::Standard;
};

}  // namespace Glimmet

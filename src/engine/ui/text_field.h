#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_component.h"

namespace Glimmet {

/// A one-line text entry. A tap focuses it; typed text goes to the focused field, Backspace takes off the last
/// character, and Return, or a tap on another field, ends the editing: `OnEndEdit` gets the text. An integer field
/// takes only digits and a leading minus. `AddTextField` builds it with its caption and placeholder.
class TextField : public UiComponent, public PointerClickHandler {
 public:
  enum class Content { Standard, Integer };

  TextField(Ref<Label> caption, std::string placeholder, Content content)
      : caption(std::move(caption)), placeholder(std::move(placeholder)), content(content) {}
  /// A copy has no listeners and no focus.
  TextField(const TextField& original);

  const std::string& Text() const { return text; }
  /// Tells no listener.
  void SetText(std::string value);
  bool IsFocused() const;
  void Focus();
  /// Ends the editing of the focused field, if any.
  static void EndEditing();

  void OnPointerClick(const PointerEvent& event) override;
  void Update() override;

  Event<const std::string&> OnEndEdit;

 protected:
  void OnDisable() override;

 private:
  void Accept(const std::string& typed);
  void Show() const;

  Ref<Label> caption;
  std::string placeholder;
  Content content;
  std::string text;
};

TextField& AddTextField(Node& parent, std::string name, const Place& place, std::string placeholder,
                        TextField::Content content, Color boxColor, Color textColor = Color::White());

}  // namespace Glimmet

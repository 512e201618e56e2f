#pragma once

// The widgets of the testers' pages: plain, dense and legible, in the panel's own grey scheme. Every page is a
// scrolling column of rows, 1080 units wide.

#include <functional>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"

namespace Glimmet::Vorn::Ostrel::Admin {

struct AdminColors {
  static constexpr Color Back = Color::Hex(0x1E1A2B);
  static constexpr Color Row = Color::Hex(0x2E2942);
  static constexpr Color Action = Color::Hex(0x6C4BD8);
  static constexpr Color Danger = Color::Hex(0xC8463C);
  static constexpr Color Good = Color::Hex(0x3FAE6A);
  static constexpr Color Text = Color::White();
  static constexpr Color Dim = Color::Hex(0xB8B2CC);
};

constexpr float kAdminRowHeight = 92;

/// A scrolling column that fills `page`; its rows go into the node returned.
Node& AddAdminColumn(Node& page);
/// A title across the column.
Label& AddAdminTitle(Node& column, std::string text);
/// A row with a caption on the left and a value label on the right, which it returns.
Label& AddAdminValue(Node& column, std::string name, std::string caption, std::string value = "");
/// A full-width button row.
Button& AddAdminButton(Node& column, std::string name, std::string caption, std::function<void()> onClick,
                       Color color = AdminColors::Action);
/// A row of equal buttons side by side; fill it with `AddAdminButtonInRow`.
Node& AddAdminButtonRow(Node& column, std::string name);
Button& AddAdminButtonInRow(Node& row, std::string name, std::string caption, std::function<void()> onClick,
                            Color color = AdminColors::Action);
Toggle& AddAdminToggle(Node& column, std::string name, std::string caption);
/// A box of `boxColor` that edits one line of text.
TextField& AddAdminTextField(Node& parent, std::string name, const Place& place,
                             TextField::ContentType content = TextField::ContentType::Standard,
                             Color boxColor = AdminColors::Back);
/// A caption and a field to its right; the caption says what goes in.
TextField& AddAdminField(Node& column, std::string name, std::string caption,
                         TextField::ContentType content = TextField::ContentType::Standard);

}  // namespace Glimmet::Vorn::Ostrel::Admin

#include "brask/admin/admin_row.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace Glimmet::Vorn::Brask::Admin {

AdminRow::Editor AdminRow::EditorFor(const AdminValueInfo& member, bool hasChoices) {
  if (hasChoices) return Editor::ListDropdown;
  if (member.kind == AdminValueKind::Bool) return Editor::Bool;
  if (member.kind == AdminValueKind::Enumeration) return Editor::EnumDropdown;
  return Editor::Text;
}

AdminRow AdminRow::Of(Node& root, Editor editor, const AdminValueInfo& member, std::vector<std::string> entries) {
  AdminRow row{.editor = editor, .member = &member, .root = &root, .entries = std::move(entries)};
  if (const Ref<Node> label = root.Find("Label")) row.label = label->Get<Label>();
  switch (editor) {
    case Editor::Text:
      if (const Ref<Node> field = root.Find("Field")) row.field = field->Get<TextField>();
      if (row.field && member.kind == AdminValueKind::Integer) {
        row.field->SetContentType(TextField::ContentType::IntegerNumber);
      }
      break;
    case Editor::Bool: {
      const Ref<Node> yes = root.Find("True");
      const Ref<Node> no = root.Find("False");
      if (yes && no)
        row.pair = std::make_shared<AdminBoolMultiselect>(yes->Get<View::Button>(), no->Get<View::Button>());
      break;
    }
    case Editor::EnumDropdown:
    case Editor::ListDropdown:
      if (const Ref<Node> choice = root.Find("Choice")) row.dropdown = choice->Get<Dropdown>();
      if (row.dropdown) row.dropdown->SetOptions(row.entries);
      break;
  }
  return row;
}

void AdminRow::Show(const std::string& valueText) {
  if (field) field->SetText(valueText);
  if (pair) pair->SetButtons(valueText == "True");
  if (dropdown) {
    const auto found = std::ranges::find(entries, valueText);
    if (found != entries.end()) dropdown->SetValue(static_cast<int>(found - entries.begin()));
  }
}

void AdminRow::Wire(const std::function<bool(const std::string&)>& write) {
  if (field) {
    field->OnEndEdit.Add([write](const std::string& text) { write(text); });
  }
  if (pair) {
    const std::shared_ptr<AdminBoolMultiselect> buttons = pair;
    buttons->TrueButton()->AddButtonClickEvent(Tools::Action<>([write, buttons] {
      if (write("True")) buttons->TrueButtonAction();
    }));
    buttons->FalseButton()->AddButtonClickEvent(Tools::Action<>([write, buttons] {
      if (write("False")) buttons->FalseButtonAction();
    }));
  }
  if (dropdown) {
    dropdown->OnValueChanged.Add([write, options = entries](int position) {
      if (position >= 0 && position < static_cast<int>(options.size())) write(options[position]);
    });
  }
}

}  // namespace Glimmet::Vorn::Brask::Admin

#pragma once

/// One editor row of the admin page, or its pinned copy: a label, and the editor that fits the value (a text field, a
/// true and a false button, or a drop-down of an enumeration's names or of given choices). The parts are found by
/// their names in the row's template.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "brask/admin/admin_bool_multiselect.h"
#include "brask/types/admin_members.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"

namespace Glimmet::Vorn::Brask::Admin {

struct AdminRow {
  enum class Editor { Text, Bool, EnumDropdown, ListDropdown };

  Editor editor = Editor::Text;
  const AdminValueInfo* member = nullptr;
  Ref<Node> root;
  Ref<Label> label;
  Ref<TextField> field;
  std::shared_ptr<AdminBoolMultiselect> pair;
  Ref<Dropdown> dropdown;
  std::vector<std::string> entries;

  /// The editor that a value takes: choices first, then a bool, then an enumeration, else text.
  static Editor EditorFor(const AdminValueInfo& member, bool hasChoices);
  /// The parts of a row built from the templates (or copied from such a row).
  static AdminRow Of(Node& root, Editor editor, const AdminValueInfo& member, std::vector<std::string> entries);

  /// Shows a value's text in the editor.
  void Show(const std::string& valueText);
  /// Each change of the editor hands the new text to `write`, which answers whether it was taken.
  void Wire(const std::function<bool(const std::string&)>& write);
};

}  // namespace Glimmet::Vorn::Brask::Admin

#pragma once

/// The second framework's page of the testers' tools. It shows one button per group of registered admin values and
/// methods; a group button opens the group's page with an editor row per value and a button per method. A tap on a
/// row's label pins the value to the strip below; a short press on a method button calls the method, a long one
/// (more than 0.75 s) pins or unpins it. The group buttons are rebuilt on every change of the contexts.
///
/// `BuildBraskAdminPage` makes the page with its templates; a host shows and hides its node. The pin strip is not part
/// of the page: it stays in view when the page is hidden.

#include <map>
#include <string>
#include <string_view>

#include "brask/admin/admin_row.h"
#include "brask/context/context.h"
#include "brask/view/button.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/scroll_view.h"

namespace Glimmet::Vorn::Brask::Admin {

class BraskAdminPanel : public Component {
 public:
  static constexpr float _holdThreshold = 0.75f;
  static constexpr Color kLabelNormal{0.62f, 0.62f, 0.62f, 1};
  static constexpr Color kPinned{1, 0.92156863f, 0.015686275f, 1};
  static constexpr Color kMethodNormal{0.17f, 0.22f, 1, 1};
  static constexpr Color kMethodText{0.75f, 0.75f, 0.75f, 1};
  static constexpr Color kMethodPinnedText{0, 0, 0, 1};

  /// The group of a path: the text before its first "/", or all of it.
  static std::string GroupOf(std::string_view path);
  /// A value's label: the text after the first "/".
  static std::string ValueLabelOf(std::string_view path);
  /// A method's label: the text after the last "/".
  static std::string MethodLabelOf(std::string_view path);

  /// Set by the page's builder.
  Ref<ScrollView> _inputScrollView;
  Ref<RectTransform> _inputPanel;
  Ref<ScrollView> _buttonScrollRect;
  Ref<GridLayout> _buttonGridLayoutGroup;
  Ref<Node> _buttonPanel;
  Ref<GridLayout> _inputGridLayoutGroup;
  Ref<GridLayout> _methodGridLayoutGroup;
  Ref<View::Button> _backButton;
  Ref<Label> title;
  Ref<Node> groupButtonTemplate;
  Ref<Node> textRowTemplate;
  Ref<Node> boolRowTemplate;
  Ref<Node> dropdownRowTemplate;
  Ref<Node> methodButtonTemplate;

  const std::string& selectedPath() const { return _selectedPath; }
  bool IsGroupPageOpen() const;
  void OpenGroupPage(const std::string& group);
  void CloseGroupPage();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnContextChange(ServiceLocator::Context& context);
  void BuildGroupButtons();
  void AddRow(const AdminValueInfo& member, const std::string& label);
  void AddMethodButton(const std::string& path);
  void MakePinButton(const std::string& label);
  void PaintLabel(const std::string& label, bool pinned);
  /// Shows the current values, first in the pinned copies, then in the open group's rows, but the excepted one.
  void RefreshFieldValues(const AdminValueInfo* except = nullptr);

  std::string _selectedPath;
  std::map<std::string, AdminRow> fields;
  bool _isButtonHeldTooLong = false;
  double _buttonDownTime = 0;
  bool created = false;
};

/// Builds the page under `parent`: the group list and the group page, with the row and button templates inactive
/// beside them; and, unless the run has one already, the pin strip, on a canvas of its own above everything.
BraskAdminPanel& BuildBraskAdminPage(Node& parent);

}  // namespace Glimmet::Vorn::Brask::Admin

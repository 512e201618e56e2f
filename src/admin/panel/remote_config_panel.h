#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Glimmet {
class Button;
class Dropdown;
class Label;
class TextField;
}  // namespace Glimmet

namespace Glimmet::Vorn::Ostrel::Admin {

/// One tester override on the remote-config page: its key, a button that shows it and one that drops it.
class ModifiedRCValue : public Component {
 public:
  std::string key;
  Ref<Label> text;
  Ref<Button> _selectButton;
  Ref<Button> _deleteButton;
};

/// The remote-config page. It lists every registered key by category, shows a key's value in an editor (JSON objects
/// and arrays indented), and keeps the testers' overrides, which the remote-config manager consults before any other
/// source. The overrides are stored as one text, so that they come back whenever the testers' mode starts.
///
/// The access code's key is listed, but its value is never shown.
class RemoteConfigPanel : public Component {
 public:
  static void ParseCustomRemoteConfigParams();
  static void AddUpdatedParameter(const std::string& paramName, const std::string& value);
  static void RemoveUpdatedParameter(const std::string& paramName);
  static void SaveRemotePanelValues();

  /// JSON objects and arrays indented for reading, or made compact for storing; any other text as it is.
  static std::string Prettify(std::string_view value);
  static std::string Uglify(std::string_view value);
  /// The key's value as the manager would answer it without the testers' override.
  static std::optional<std::string> ValueWithoutOverride(std::string_view key);

  /// The drop-down's entries: group titles and keys.
  const std::vector<std::string>& Entries() const;
  /// Whether the entry at that position is a group's title.
  bool IsTitle(int index) const;
  /// The key that the drop-down shows, or empty.
  std::string SelectedKey() const;
  void SelectKey(std::string_view key);
  std::string EditorText() const;
  /// As when the tester ends editing the value.
  void InputFieldValueChanged(const std::string& text);
  void SetDefaults();
  void ResetAll();
  void Fetch();
  void SwitchOstrelParams();
  void SwitchUnusedParams();
  std::vector<std::string> RowKeys() const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  static RemoteConfigPanel* Find();

  void Build();
  void RefreshDropdown();
  void DropdownValueChanged(int index);
  void DisableCategorySeparators();
  void ShowValue(std::string_view key);
  void AddRow(const std::string& key);
  void RemoveRow(const std::string& key);
  void SelectModifiedValue(const std::string& key);
  void RemoveModifiedValue(const std::string& key);
  void ReconcileAfterFetch();

  Ref<Dropdown> dropdown;
  Ref<TextField> editor;
  Ref<Node> rowContainer;
  Ref<Label> ostrelSwitch;
  Ref<Label> unusedSwitch;
  std::vector<Ref<ModifiedRCValue>> _ModifiedValuesList;
  std::vector<int> titleIndices;
  bool showOstrelParams = false;
  bool showUnusedParams = false;
  bool built = false;
};

}  // namespace Glimmet::Vorn::Ostrel::Admin

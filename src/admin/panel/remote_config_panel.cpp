/*
 * Lets a tester read remote-config values and replace them with overrides, kept in one map shared
 * through SuperUser and saved as a single text. An edit, whether typed in the editor or passed in
 * by a static call, is compared with the value the manager gives without the override: a different
 * value is stored and gets a row, an equal one drops the override. The drop-down decides which key
 * the editor shows, and the rows mirror the overridden keys. Code that changes the map must
 * therefore also update the row, save the text and, for the selected key, refresh the editor.
 */
#include "admin/panel/remote_config_panel.h"

#include <algorithm>
#include <map>

#include "admin/panel/admin_kit.h"
#include "admin/super_user/super_user_mode.h"
#include "engine/base/strings/text_util.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/ui_builder.h"
#include "framework/core/config/ui_elements.h"
#include "framework/core/json/ostrel_json.h"
#include "framework/core/log/log.h"
#include "framework/core/startup/super_user.h"
#include "framework/data/remote_config/rc.h"
#include "framework/data/remote_config/record_format.h"
#include "framework/data/remote_config/remote_config_manager.h"

namespace Glimmet::Vorn::Ostrel::Admin {
namespace {

using GameData::RemoteConfigManager;

constexpr std::string_view kFrameworkPrefix = "OSK_";
constexpr std::string_view kFrameworkTitle = "OSTREL";
constexpr std::string_view kUnusedTitle = "UNUSED";
constexpr std::string_view kObsolete = "Obsolete";
constexpr std::string_view kOthers = "Others";
// Serves both as the text shown in place of the secret value and as the marker by which
// InputFieldValueChanged recognises an untouched field.
constexpr std::string_view kHiddenValue = "(hidden)";
constexpr float kEditorHeight = 420;
constexpr float kDropdownHeight = 96;

// Returns the live map by reference, so a change counts for the next read of a value at once.
// SaveRemotePanelValues only makes it last.
auto& Overrides() {
  return SuperUser::ModifiedParametersDict();
}

bool IsSecret(std::string_view key) {
  return key == GameData::RC::OSK_admin_key;
}

// Looks only at the first character after trimming, so "[abc" passes although it does not parse,
// while 12 or a quoted string does not pass. Callers must still expect the parser to throw.
bool IsJsonContainer(std::string_view value) {
  const std::string trimmed = Trim(value);
  return !trimmed.empty() && (trimmed.front() == '{' || trimmed.front() == '[');
}

}  // namespace

// Merges the stored text into the map. An entry that equals the value without an override is left
// out, so only real differences come back. A key for which the manager has no value compares as
// different and is kept.
void RemoteConfigPanel::ParseCustomRemoteConfigParams() {
  GameData::ConfigValues stored;
  try {
    stored = GameData::DeserializeValues(SuperUserMode::GetModifiedRemoteConfigString());
  } catch (const std::invalid_argument& error) {
    // Unreadable text is logged and the map stays as it was. The stored text is not cleared here.
    Core::Log::Error("DATA", std::string("Unreadable remote-config overrides: ") + error.what());
    return;
  }
  for (auto& [key, value] : stored) {
    if (ValueWithoutOverride(key) != value) Overrides()[key] = std::move(value);
  }
}

// Takes the override out of the map, asks the manager, then puts it back, because the manager
// itself reads the overrides. The entry is erased and created anew, so iterators and references to
// it do not survive the call, and the key passed in must not be a view of the map's own key.
std::optional<std::string> RemoteConfigPanel::ValueWithoutOverride(std::string_view key) {
  auto& overrides = Overrides();
  const auto found = overrides.find(key);
  if (found == overrides.end()) return RemoteConfigManager::GetStringValue(key);
  std::string held = std::move(found->second);
  overrides.erase(found);
  std::optional<std::string> value = RemoteConfigManager::GetStringValue(key);
  overrides.emplace(std::string(key), std::move(held));
  return value;
}

std::string RemoteConfigPanel::Prettify(std::string_view value) {
  if (!IsJsonContainer(value)) return std::string(value);
  try {
    return Tools::OstrelJson::Prettify(value);
  } catch (const std::exception&) {
    // Text that looks like JSON but does not parse is returned unchanged, so the tester still sees
    // exactly what is stored.
    return std::string(value);
  }
}

std::string RemoteConfigPanel::Uglify(std::string_view value) {
  if (!IsJsonContainer(value)) return std::string(value);
  try {
    return Tools::OstrelJson::Uglify(value);
  } catch (const std::exception&) {
    return std::string(value);
  }
}

// Writes the whole map each time, so a removed override disappears from the stored text as well.
void RemoteConfigPanel::SaveRemotePanelValues() {
  SuperUserMode::SetModifiedRemoteConfigString(GameData::SerializeValues(Overrides()));
}

// Looks among inactive nodes too, since the page is hidden until its tab is opened. A page not
// built yet is built here, because callers go on to use its rows and drop-down.
RemoteConfigPanel* RemoteConfigPanel::Find() {
  Node& panel = Core::Internal::UIElements::AdminPanel();
  const Ref<RemoteConfigPanel> page = panel.GetInChildren<RemoteConfigPanel>(Inactive::Include);
  if (page && !page->built) page->Build();
  return page.Get();
}

// Adds, changes or drops one override from code. With the plain value "5", passing "7" stores an
// override and adds a row, and passing "5" afterwards removes both. The value is stored as given,
// without the compaction that typed text goes through.
void RemoteConfigPanel::AddUpdatedParameter(const std::string& paramName, const std::string& value) {
  RemoteConfigPanel* page = Find();
  if (!page) {
    Core::Log::Error("DATA", "Couldn't add custom remote value, super user is not active");
    return;
  }
  // Erasing first tells whether a row already exists: a changed override keeps its row, and only a
  // new one adds a row.
  const bool hadOverride = Overrides().erase(paramName) > 0;
  if (page->SelectedKey() == paramName) page->ShowValue(paramName);
  if (ValueWithoutOverride(paramName) != value) {
    if (!hadOverride) page->AddRow(paramName);
    Overrides()[paramName] = value;
  } else if (hadOverride) {
    page->RemoveRow(paramName);
  } else {
    return;
  }
  if (page->SelectedKey() == paramName) page->ShowValue(paramName);
  SaveRemotePanelValues();
}

// Works without a page as well: the override is dropped and saved, and only the row and editor
// updates are skipped.
void RemoteConfigPanel::RemoveUpdatedParameter(const std::string& paramName) {
  if (!Overrides().contains(paramName)) return;
  Overrides().erase(paramName);
  RemoteConfigPanel* page = Find();
  if (page) page->RemoveRow(paramName);
  SaveRemotePanelValues();
  if (page && page->SelectedKey() == paramName) page->ShowValue(paramName);
}

void RemoteConfigPanel::OnCreate() {
  Build();
}

void RemoteConfigPanel::OnDestroy() {
  // The drop-down is null if the page was never built.
  if (dropdown) dropdown->OnValueChanged.Clear();
}

// Runs once, from OnCreate or earlier from Find, whichever comes first; the flag makes the later
// call do nothing. The listeners hold a Ref to the page and test it, so a call that arrives after
// the page is gone has no effect.
void RemoteConfigPanel::Build() {
  if (built) return;
  built = true;
  const Ref<RemoteConfigPanel> self = GetNode().Get<RemoteConfigPanel>();
  Node& column = AddAdminColumn(GetNode());
  AddAdminTitle(column, "Remote configuration");
  dropdown = AddDropdown(column, "Admin.RCKey", Place::TopLeft({0, 0}, {0, kDropdownHeight}),
                         {.size = 34, .minSize = 18, .wrap = false}, AdminColors::Text, AdminColors::Row);
  editor = AddAdminTextField(column, "Admin.RCValue", Place::TopLeft({0, 0}, {0, kEditorHeight}),
                             TextField::ContentType::Standard, AdminColors::Row);
  editor->GetNode().Find("Caption")->Require<Label>().SetWrap(true);
  editor->GetNode().Find("Caption")->Require<Label>().SetAlignment(Alignment::TopLeft);

  Node& actions = AddAdminButtonRow(column, "RCActions");
  AddAdminButtonInRow(actions, "Admin.RCFetch", "Fetch", [self] {
    if (self) self->Fetch();
  });
  AddAdminButtonInRow(actions, "Admin.RCDefaults", "Use defaults", [self] {
    if (self) self->SetDefaults();
  });
  AddAdminButtonInRow(
      actions, "Admin.RCResetAll", "Reset all",
      [self] {
        if (self) self->ResetAll();
      },
      AdminColors::Danger);
  AddAdminTitle(column, "Framework keys  |  Unused keys");
  Node& switches = AddAdminButtonRow(column, "RCSwitches");
  ostrelSwitch = CaptionOf(AddAdminButtonInRow(switches, "Admin.RCOstrel", "SHOW", [self] {
    if (self) self->SwitchOstrelParams();
  }));
  unusedSwitch = CaptionOf(AddAdminButtonInRow(switches, "Admin.RCUnused", "SHOW", [self] {
    if (self) self->SwitchUnusedParams();
  }));
  AddAdminTitle(column, "Overrides");
  rowContainer = AddRect(column, "Overrides", Place::TopLeft({0, 0}, {0, 0}));
  rowContainer->Add<VerticalLayout>(LinearOptions{.spacing = 8, .alignment = Alignment::Top, .stretch = true});

  // Overrides loaded before the page existed get their rows here.
  for (const auto& [key, value] : Overrides()) AddRow(key);
  RefreshDropdown();
  // Added after the first RefreshDropdown, so the initial selection does not run through the
  // listener. RefreshDropdown fills the editor itself.
  dropdown->OnValueChanged.Add(Listener<int>([self](int index) {
    if (self) self->DropdownValueChanged(index);
  }));
  editor->OnEndEdit.Add(Listener<const std::string&>([self](const std::string& text) {
    if (self) self->InputFieldValueChanged(text);
  }));
}

// Rebuilds the list from the registered keys, each placed by the first test that fits: unused,
// framework prefix, then category. Used keys of the obsolete category are left out. Categories
// come in name order with kOthers last, and the framework and unused groups appear only while
// switched on.
void RemoteConfigPanel::RefreshDropdown() {
  std::map<std::string, std::vector<std::string>, std::less<>> categories;
  std::vector<std::string> framework;
  std::vector<std::string> unused;
  for (const GameData::RCInternal& entry : GameData::RC::Entries()) {
    const std::string key = entry.ToString();
    if (!entry.IsUsed()) {
      unused.push_back(key);
    } else if (key.starts_with(kFrameworkPrefix)) {
      framework.push_back(key);
    } else if (entry.GetCategory() != kObsolete) {
      categories[std::string(entry.GetCategory())].push_back(key);
    }
  }
  std::vector<std::string> entries;
  titleIndices.clear();
  const auto addGroup = [&](std::string_view title, std::vector<std::string> keys) {
    std::ranges::sort(keys);
    // The title's position is the list's size before it is added. With a first group of two keys
    // and a second of one, the titles sit at 0 and 3.
    titleIndices.push_back(static_cast<int>(entries.size()));
    entries.emplace_back(title);
    entries.insert(entries.end(), keys.begin(), keys.end());
  };
  if (showOstrelParams) addGroup(kFrameworkTitle, framework);
  for (const auto& [category, keys] : categories) {
    if (category != kOthers) addGroup(category, keys);
  }
  if (const auto others = categories.find(kOthers); others != categories.end()) addGroup(kOthers, others->second);
  if (showUnusedParams) addGroup(kUnusedTitle, unused);

  dropdown->SetOptions(entries);
  DisableCategorySeparators();
  // Entry 0 is a group title, so the selection starts at 1. ShowValue is then called directly, so
  // the editor is refreshed even if no change is reported.
  if (entries.size() > 1) dropdown->SetValue(1);
  ShowValue(SelectedKey());
}

const std::vector<std::string>& RemoteConfigPanel::Entries() const {
  return dropdown->Options();
}

/// The group titles stay in the list to read, but cannot be chosen.
void RemoteConfigPanel::DisableCategorySeparators() {
  for (const int index : titleIndices) dropdown->SetOptionInteractable(index, false);
}

bool RemoteConfigPanel::IsTitle(int index) const {
  return std::ranges::find(titleIndices, index) != titleIndices.end();
}

// Empty before the page is built, for an index out of range and for a title. Callers take empty to
// mean that no key is selected.
std::string RemoteConfigPanel::SelectedKey() const {
  if (!dropdown) return {};
  const std::vector<std::string>& options = dropdown->Options();
  const int index = dropdown->Value();
  if (index < 0 || index >= static_cast<int>(options.size()) || IsTitle(index)) return {};
  return options[index];
}

// A key that is not in the current list, such as one in a hidden group, leaves the selection
// alone. If the key is already selected, the editor is refreshed directly instead of waiting for a
// change of index.
void RemoteConfigPanel::SelectKey(std::string_view key) {
  const std::vector<std::string>& options = dropdown->Options();
  const auto found = std::ranges::find(options, key);
  if (found == options.end()) return;
  const int index = static_cast<int>(found - options.begin());
  if (index == dropdown->Value()) {
    ShowValue(key);
  } else {
    dropdown->SetValue(index);
  }
}

std::string RemoteConfigPanel::EditorText() const {
  return editor->Text();
}

void RemoteConfigPanel::DropdownValueChanged(int index) {
  if (IsTitle(index)) return;
  ShowValue(SelectedKey());
}

// Shows the value in force, override included. A key without a value shows as empty text.
void RemoteConfigPanel::ShowValue(std::string_view key) {
  if (key.empty()) {
    editor->SetText("");
    return;
  }
  editor->SetText(IsSecret(key) ? std::string(kHiddenValue)
                                : Prettify(RemoteConfigManager::GetStringValue(key).value_or("")));
}

// Applies the editor's text to the selected key. JSON is compacted before it is compared and
// stored, so { "a": 1 } is kept as {"a":1}. Typing the plain value back removes the override and
// its row.
void RemoteConfigPanel::InputFieldValueChanged(const std::string& text) {
  const std::string key = SelectedKey();
  if (key.empty()) return;
  // Without this, ending an edit on the untouched placeholder would store the placeholder as the
  // secret's value.
  if (IsSecret(key) && text == kHiddenValue) return;
  const std::string value = Uglify(text);
  const bool hadOverride = Overrides().erase(key) > 0;
  if (ValueWithoutOverride(key) != value) {
    if (!hadOverride) AddRow(key);
    Overrides()[key] = value;
  } else if (hadOverride) {
    RemoveRow(key);
  } else {
    return;
  }
  SaveRemotePanelValues();
}

// Creates the row only; the caller sets the override and saves. A key that already has a row is
// ignored, so calling it twice is harmless. Both buttons capture their own copy of the key.
void RemoteConfigPanel::AddRow(const std::string& key) {
  if (std::ranges::any_of(_ModifiedValuesList, [&](const Ref<ModifiedRCValue>& row) { return row && row->key == key; }))
    return;
  const Ref<RemoteConfigPanel> self = GetNode().Get<RemoteConfigPanel>();
  Node& row =
      AddImage(*rowContainer, "Override", Place::TopLeft({0, 0}, {0, kAdminRowHeight}), AdminColors::Row).GetNode();
  row.Add<HorizontalLayout>(LinearOptions{.spacing = 8, .padding = Insets::All(6), .stretch = true});
  row.Add<LayoutElement>(LayoutWishes{.height = kAdminRowHeight});
  Button& select = AddButton(row, "Admin.RCSelect." + key, Place::TopLeft({0, 0}, {0, 0}), key, AdminColors::Row,
                             {.size = 30, .minSize = 16, .alignment = Alignment::Left, .wrap = false});
  select.GetNode().Add<LayoutElement>(LayoutWishes{.flexible = 1});
  Button& remove = AddButton(row, "Admin.RCDelete." + key, Place::TopLeft({0, 0}, {0, 0}), "X", AdminColors::Danger);
  remove.GetNode().Add<LayoutElement>(LayoutWishes{.width = 90});
  ModifiedRCValue& value = row.Add<ModifiedRCValue>();
  value.key = key;
  value.text = CaptionOf(select);
  value._selectButton = select;
  value._deleteButton = remove;
  select.OnClick.Add(Listener<>([self, key] {
    if (self) self->SelectModifiedValue(key);
  }));
  remove.OnClick.Add(Listener<>([self, key] {
    if (self) self->RemoveModifiedValue(key);
  }));
  _ModifiedValuesList.emplace_back(value);
}

// Removes the row's node and its list entry, but not the override, which the caller erases.
void RemoteConfigPanel::RemoveRow(const std::string& key) {
  const auto found = std::ranges::find_if(_ModifiedValuesList,
                                          [&](const Ref<ModifiedRCValue>& row) { return row && row->key == key; });
  if (found == _ModifiedValuesList.end()) return;
  (*found)->GetNode().Destroy();
  _ModifiedValuesList.erase(found);
}

// Returns copies, so callers can remove rows while walking through the result.
std::vector<std::string> RemoteConfigPanel::RowKeys() const {
  std::vector<std::string> keys;
  for (const Ref<ModifiedRCValue>& row : _ModifiedValuesList) {
    if (row) keys.push_back(row->key);
  }
  return keys;
}

void RemoteConfigPanel::SelectModifiedValue(const std::string& key) {
  // The framework group must be shown before SelectKey looks for the key, and the rebuild moves
  // the selection to entry 1, so this has to come first.
  if (key.starts_with(kFrameworkPrefix) && !showOstrelParams) SwitchOstrelParams();
  SelectKey(key);
}

void RemoteConfigPanel::RemoveModifiedValue(const std::string& key) {
  Overrides().erase(key);
  RemoveRow(key);
  if (SelectedKey() == key) ShowValue(key);
  SaveRemotePanelValues();
}

void RemoteConfigPanel::SwitchOstrelParams() {
  showOstrelParams = !showOstrelParams;
  ostrelSwitch->SetText(showOstrelParams ? "HIDE" : "SHOW");
  RefreshDropdown();
}

void RemoteConfigPanel::SwitchUnusedParams() {
  showUnusedParams = !showUnusedParams;
  unusedSwitch->SetText(showUnusedParams ? "HIDE" : "SHOW");
  RefreshDropdown();
}

void RemoteConfigPanel::Fetch() {
  RemoteConfigManager::Fetch();
  RemoteConfigManager::AddFetchListener(Listener<>([self = GetNode().Get<RemoteConfigPanel>()] {
    if (self) self->ReconcileAfterFetch();
  }));
}

// Drops overrides that fetched values have made needless: if "7" overrides "5" and the fetch
// brings "7", the override and its row go.
void RemoteConfigPanel::ReconcileAfterFetch() {
  for (const std::string& key : RowKeys()) {
    const auto found = Overrides().find(key);
    if (found == Overrides().end()) continue;
    // Copied because ValueWithoutOverride erases and recreates the entry, which leaves the
    // iterator invalid.
    const std::string value = found->second;
    if (ValueWithoutOverride(key) == value) {
      Overrides().erase(key);
      RemoveRow(key);
    }
  }
  SaveRemotePanelValues();
}

// Clears the overrides that have rows, then overrides each key whose current value differs from
// its built-in default. Keys without a default, or already equal to it, get none. Unused and
// obsolete keys are covered too, as the loop does not filter them.
void RemoteConfigPanel::SetDefaults() {
  ResetAll();
  for (const GameData::RCInternal& entry : GameData::RC::Entries()) {
    const std::string key = entry.ToString();
    // The built-in access code is empty: as an override it would end the mode at the next start.
    if (IsSecret(key)) continue;
    const std::optional<std::string> fallback = RemoteConfigManager::GetBuiltInDefault(key);
    if (!fallback || ValueWithoutOverride(key) == fallback) continue;
    AddRow(key);
    Overrides()[key] = *fallback;
  }
  SaveRemotePanelValues();
  ShowValue(SelectedKey());
}

// Works from the rows. The last save writes the stored text even when there were no rows to
// remove.
void RemoteConfigPanel::ResetAll() {
  for (const std::string& key : RowKeys()) RemoveModifiedValue(key);
  SaveRemotePanelValues();
}

}  // namespace Glimmet::Vorn::Ostrel::Admin

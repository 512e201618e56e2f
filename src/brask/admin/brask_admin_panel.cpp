/*
 * Turns the registered paths into a page of two levels: the list of groups, and one group's rows
 * and method buttons, with one of the two in view at a time. Opening a group copies the templates,
 * fills the rows from the value registry and wires them to write back to it. A write or a method
 * call ends in a refresh that also covers the pinned copies, and a change made on the strip comes
 * back through its onChanged. A change of the contexts closes the group page and rebuilds the
 * list.
 */
#include "brask/admin/brask_admin_panel.h"

#include <algorithm>
#include <vector>

#include "brask/admin/admin_method_registry.h"
#include "brask/admin/admin_paint.h"
#include "brask/admin/admin_value_registry.h"
#include "brask/admin/pinned_admin_values.h"
#include "engine/render/sprites.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/ui/ui_builder.h"

namespace Glimmet::Vorn::Brask::Admin {

using ServiceLocator::Context;

// Without a slash, find gives npos and substr takes the whole path: "Foo/Bar/Baz" gives "Foo", and
// "Foo" stays "Foo".
std::string BraskAdminPanel::GroupOf(std::string_view path) {
  return std::string(path.substr(0, path.find('/')));
}

// "Foo/Bar/Baz" gives "Bar/Baz", so group, slash and label together make the path again; a path
// without a slash has an empty label.
std::string BraskAdminPanel::ValueLabelOf(std::string_view path) {
  const size_t slash = path.find('/');
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(slash + 1));
}

// "Foo/Bar/Baz" gives "Baz"; a path without a slash is its own label.
std::string BraskAdminPanel::MethodLabelOf(std::string_view path) {
  const size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

void BraskAdminPanel::OnCreate() {
  created = true;
  _inputScrollView->GetNode().SetActive(false);
  BuildGroupButtons();
  _buttonScrollRect->ScrollTo(0);
  Context::OnContextChange.Add(Bind<&BraskAdminPanel::OnContextChange>(this));
}

void BraskAdminPanel::OnEnable() {
  if (created && IsGroupPageOpen()) RefreshFieldValues();
}

void BraskAdminPanel::OnDestroy() {
  Context::OnContextChange.Remove(Bind<&BraskAdminPanel::OnContextChange>(this));
}

bool BraskAdminPanel::IsGroupPageOpen() const {
  return _inputScrollView && _inputScrollView->GetNode().IsActiveSelf();
}

// Open rows point at members whose records may have gone with a context, so the group page is
// closed before the list is rebuilt.
void BraskAdminPanel::OnContextChange(Context& /*context*/) {
  CloseGroupPage();
  for (const Ref<Node>& button : _buttonPanel->Children()) button->Destroy();
  BuildGroupButtons();
}

// Groups keep the order in which they are first met, values before methods: the values "A/x" and
// "B/y" with a method "A/z" give the buttons A and B.
void BraskAdminPanel::BuildGroupButtons() {
  std::vector<std::string> groups;
  const auto add = [&](std::string_view path) {
    std::string group = GroupOf(path);
    if (std::ranges::find(groups, group) == groups.end()) groups.push_back(std::move(group));
  };
  for (const auto& [member, data] : AdminValueRegistry::MemberData()) add(data.Path);
  for (const auto& [path, data] : AdminMethodRegistry::MethodData()) add(path);
  for (const std::string& group : groups) {
    Node& button = groupButtonTemplate->Copy(_buttonPanel);
    button.SetName(group);
    button.SetActive(true);
    if (const Ref<Label> label = button.GetInChildren<Label>()) label->SetText(group);
    button.Require<View::Button>().AddButtonClickEvent(Tools::Action<>([this, group] {
      _selectedPath = group;
      OpenGroupPage(group);
    }));
  }
}

void BraskAdminPanel::OpenGroupPage(const std::string& group) {
  // Also clears the rows of a group that is still open, which would otherwise stay beside the new
  // ones.
  CloseGroupPage();
  // The strip starts after the page: what its pins write shows on the open page.
  if (PinnedAdminValues* pins = PinnedAdminValues::Instance(); pins && !pins->onChanged) {
    // The strip can outlast the page, so the callback holds the panel through a Ref and tests it
    // at each call.
    pins->onChanged = [panel = Ref<BraskAdminPanel>(this)] {
      if (panel && panel->IsGroupPageOpen()) panel->RefreshFieldValues();
    };
  }
  _selectedPath = group;
  _inputScrollView->GetNode().SetActive(true);
  _buttonScrollRect->GetNode().SetActive(false);
  title->SetText(group);
  for (const auto& [member, data] : std::vector(AdminValueRegistry::MemberData())) {
    // A path without a slash has a group button but no row, as its label would be empty.
    if (GroupOf(data.Path) != group || data.Path.find('/') == std::string::npos) continue;
    const std::string label = ValueLabelOf(data.Path);
    if (const AdminValueInfo* found = AdminValueRegistry::GetMemberByPath(group + "/" + label)) AddRow(*found, label);
  }
  for (const auto& [path, data] : std::vector(AdminMethodRegistry::MethodData())) {
    if (path.starts_with(group)) AddMethodButton(path);
  }
  // The button is kept from one opening to the next, so without the reset its listeners would pile
  // up.
  _backButton->ResetAllListeners();
  _backButton->AddButtonClickEvent(Tools::Action<>([this] { CloseGroupPage(); }));
  _inputScrollView->ScrollTo(0);
}

void BraskAdminPanel::CloseGroupPage() {
  for (const Ref<Node>& row : _inputGridLayoutGroup->GetNode().Children()) row->Destroy();
  for (const Ref<Node>& button : _methodGridLayoutGroup->GetNode().Children()) button->Destroy();
  fields.clear();
  _inputScrollView->GetNode().SetActive(false);
  _buttonScrollRect->GetNode().SetActive(true);
}

void BraskAdminPanel::AddRow(const AdminValueInfo& member, const std::string& label) {
  const std::string value = AdminValueRegistry::GetInstance(member).value_or("");
  const std::optional<std::vector<std::string>> choices = AdminValueRegistry::GetChoices(member);
  const AdminRow::Editor editor = AdminRow::EditorFor(member, choices.has_value());
  const Ref<Node> rowTemplate = editor == AdminRow::Editor::Text   ? textRowTemplate
                                : editor == AdminRow::Editor::Bool ? boolRowTemplate
                                                                   : dropdownRowTemplate;
  Node& root = rowTemplate->Copy(&_inputGridLayoutGroup->GetNode());
  root.SetName(label);
  root.SetActive(true);
  AdminRow row = AdminRow::Of(
      root, editor, member,
      editor == AdminRow::Editor::EnumDropdown ? member.enumNames : choices.value_or(std::vector<std::string>{}));
  if (row.label) row.label->SetText(label);
  row.Show(value);
  // The callback keeps a reference to the member, not to the row, which is moved into the map
  // below.
  row.Wire([this, &member](const std::string& text) {
    const bool written = AdminValueRegistry::TrySetValue(member, text);
    // A text that does not convert leaves the member as it was, and its row shows that value again.
    RefreshFieldValues(written ? &member : nullptr);
    return written;
  });
  // The row must be stored before its pin button is made, as MakePinButton looks it up by the
  // label.
  fields[label] = std::move(row);
  MakePinButton(label);
}

void BraskAdminPanel::MakePinButton(const std::string& label) {
  AdminRow& row = fields[label];
  auto& pin = row.root->GetOrAdd<View::Button>();
  pin.SetTargetGraphic(row.label);
  const std::string path = _selectedPath + "/" + label;
  PaintLabel(label, PinnedAdminValues::Instance() && PinnedAdminValues::Instance()->IsPinned(path));
  // The row is looked up again at the click, as the map is emptied whenever the group page closes.
  pin.AddButtonClickEvent(Tools::Action<>([this, label, path] {
    PinnedAdminValues* pins = PinnedAdminValues::Instance();
    const auto found = fields.find(label);
    if (!pins || found == fields.end()) return;
    if (pins->IsPinned(path)) {
      pins->RemovePinnedField(path);
      PaintLabel(label, false);
    } else if (pins->AddPinnedField(*found->second.member, path, found->second, AdminPinPosition::None)) {
      PaintLabel(label, true);
    }
  }));
}

void BraskAdminPanel::PaintLabel(const std::string& label, bool pinned) {
  const auto found = fields.find(label);
  if (found == fields.end() || !found->second.label) return;
  const Color color = pinned ? kPinned : kLabelNormal;
  found->second.label->SetColor(color);
  // The pin button tints the label as its target graphic, so its states all get the same color;
  // otherwise a press would show the label in another one.
  if (const Ref<View::Button> pin = found->second.root->Get<View::Button>()) {
    pin->SetColors({.normal = color, .highlighted = color, .pressed = color, .selected = color, .disabled = color});
  }
}

void BraskAdminPanel::AddMethodButton(const std::string& path) {
  Node& node = methodButtonTemplate->Copy(&_methodGridLayoutGroup->GetNode());
  const std::string label = MethodLabelOf(path);
  node.SetName(label);
  node.SetActive(true);
  if (const Ref<Label> text = node.GetInChildren<Label>()) text->SetText(label);
  View::Button& button = node.Require<View::Button>();
  const auto paint = [button = Ref<View::Button>(&button)](bool pinned) {
    if (button) PaintButton(*button, pinned ? kPinned : kMethodNormal, pinned ? kMethodPinnedText : kMethodText);
  };
  paint(PinnedAdminValues::Instance() && PinnedAdminValues::Instance()->IsPinned(path));
  button.AddPointerDownEvent(Tools::Action<>([this] {
    _buttonDownTime = Time::Elapsed();
    _isButtonHeldTooLong = false;
  }));
  button.AddPointerUpEvent(Tools::Action<>([this] {
    // A press of exactly the threshold is short, frame times summed up or not.
    if (Time::Elapsed() - _buttonDownTime > _holdThreshold + Time::kRounding) _isButtonHeldTooLong = true;
  }));
  // A press of 1 s is past the threshold of 0.75 s, so the pointer-up sets the flag and the click
  // pins or unpins; after 0.5 s the click calls the method. This relies on the pointer-up being
  // handled before the click.
  button.AddButtonClickEvent(Tools::Action<>([this, path, paint] {
    PinnedAdminValues* pins = PinnedAdminValues::Instance();
    if (_isButtonHeldTooLong) {
      if (pins && pins->IsPinned(path)) {
        pins->RemovePinnedButton(path);
        paint(false);
      } else if (pins && pins->AddPinnedButton(path, AdminPinPosition::None)) {
        paint(true);
      }
    } else {
      AdminMethodRegistry::CallMethod(path);
      // The method may have changed values that the rows or the pinned copies show.
      RefreshFieldValues();
    }
    _isButtonHeldTooLong = false;
  }));
}

void BraskAdminPanel::RefreshFieldValues(const AdminValueInfo* except) {
  if (PinnedAdminValues* pins = PinnedAdminValues::Instance()) pins->RefreshPinnedFields();
  for (auto& [label, row] : fields) {
    // A null exception leaves no row out, since rows without a member are passed over already.
    if (!row.member || row.member == except) continue;
    row.Show(AdminValueRegistry::GetInstance(*row.member).value_or(""));
  }
}

}  // namespace Glimmet::Vorn::Brask::Admin

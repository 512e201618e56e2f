/*
 * Keeps pinned values and methods in a fixed number of slots: a path per slot, and for a value
 * also the wired copy of its row. An empty path marks a free slot, and the plate is in view while
 * some path is set. The panel adds and removes the pins. What their editors and buttons do goes to
 * the registries first, then refreshes the strip, and then calls onChanged so that the panel can
 * follow.
 */
#include "brask/admin/pinned_admin_values.h"

#include <algorithm>

#include "brask/admin/admin_method_registry.h"
#include "brask/admin/admin_paint.h"
#include "brask/admin/admin_value_registry.h"
#include "engine/base/statics.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Glimmet::Vorn::Brask::Admin {
namespace {

Slot<Ref<PinnedAdminValues>> instance;

constexpr std::array<const char*, PinnedAdminValues::kSlots> kSlotNames = {"PinnedFieldLeft", "PinnedFieldMiddle",
                                                                           "PinnedFieldRight"};

std::string LabelOf(std::string_view path) {
  const size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

PinnedAdminValues* PinnedAdminValues::Instance() {
  return instance->Get();
}

std::array<std::string, PinnedAdminValues::kSlots> PinnedAdminValues::PinnedPaths() {
  return Instance() ? Instance()->_pinnedPaths : std::array<std::string, kSlots>{};
}

float PinnedAdminValues::CoveredScreenHeight() {
  const PinnedAdminValues* strip = Instance();
  // A result of 0 tells KeepClearOfPinStrip that nothing is covered, also when the plate is off
  // only because a parent is.
  if (!strip || !strip->_plate || !strip->_plate->IsActiveInHierarchy()) return 0;
  return strip->_plate->Require<RectTransform>().ScreenBounds().Max().y;
}

void PinnedAdminValues::OnCreate() {
  *instance = this;
  // A quarter of the strip's width, in its own units.
  const Ref<RectTransform> strip = _pinnedFields ? _pinnedFields->Get<RectTransform>() : nullptr;
  _pinnedFieldWidth = strip ? std::floor(strip->Size().x / 4) : 0;
  for (int i = 0; i < kSlots; ++i) {
    Node& slot = _pinnedFields->AddChild(kSlotNames[i]);
    // In a strip 1000 wide the slots are 250 by 125, with the first three centers at about -333, 0
    // and 333.
    const float x = (static_cast<float>(i) - 1) * (_pinnedFieldWidth * 4 / 3);
    slot.Add<RectTransform>(Place::Center({x, 0}, {_pinnedFieldWidth, _pinnedFieldWidth / 2}));
    _pinnedFieldObjects[i] = &slot;
  }
  ShowPlate();
}

void PinnedAdminValues::OnDestroy() {
  // A strip that is no longer the current instance must not clear the one that took its place.
  if (instance->Get() == this) *instance = nullptr;
}

bool PinnedAdminValues::IsPinned(std::string_view path) const {
  // Free slots hold an empty path, so an empty argument would match them.
  return !path.empty() && std::ranges::find(_pinnedPaths, path) != _pinnedPaths.end();
}

// A position other than None serves as the slot index itself. None takes the lowest free slot:
// with 0 and 2 taken it gives 1, and with no slot free it gives nothing.
std::optional<int> PinnedAdminValues::FreeSlot(AdminPinPosition position) const {
  if (position != AdminPinPosition::None) return static_cast<int>(position);
  for (int i = 0; i < kSlots; ++i) {
    if (_pinnedPaths[i].empty()) return i;
  }
  return std::nullopt;
}

bool PinnedAdminValues::AddPinnedField(const AdminValueInfo& member, const std::string& path, const AdminRow& row,
                                       AdminPinPosition position) {
  const std::optional<int> slot = FreeSlot(position);
  if (!slot || !row.root) return false;
  // The copy starts in a strip that is in view.
  if (_plate) _plate->SetActive(true);
  Node& copy = row.root->Copy(_pinnedFieldObjects[*slot]);
  copy.SetLocalScale(Vec3(kCopyScale));
  // Scaled down, it fills its slot.
  if (const Ref<RectTransform> rect = copy.Get<RectTransform>()) {
    rect->SetPlace(Place::Center(Vec2(_pinnedFieldWidth, _pinnedFieldWidth / 2) / kCopyScale));
  }
  _pinnedPaths[*slot] = path;
  AdminRow pinned = AdminRow::Of(copy, row.editor, member, row.entries);
  pinned.Wire([this, &member, path](const std::string& text) {
    const bool written = AdminValueRegistry::TrySetValue(member, text);
    // After a write the edited copy is left out here; a refused text passes an empty path, which
    // excepts no pin, so the copy shows the kept value again.
    RefreshPinnedFields(written ? std::string_view(path) : std::string_view());
    // The panel answers with a refresh that reaches RefreshPinnedFields, which does not call
    // onChanged, so the chain ends there.
    if (onChanged) onChanged();
    return written;
  });
  pinned.Show(AdminValueRegistry::GetInstance(member).value_or(""));
  _pinnedCopies[*slot] = std::move(pinned);
  return true;
}

bool PinnedAdminValues::AddPinnedButton(const std::string& path, AdminPinPosition position) {
  const std::optional<int> slot = FreeSlot(position);
  if (!slot || !_pinnedButtonTemplate) return false;
  if (_plate) _plate->SetActive(true);
  // A pinned method stores its path but no row copy, which is why RefreshPinnedFields passes over
  // it.
  _pinnedPaths[*slot] = path;
  Node& button = _pinnedButtonTemplate->Copy(_pinnedFieldObjects[*slot]);
  button.SetName(LabelOf(path));
  button.SetActive(true);
  if (const Ref<RectTransform> rect = button.Get<RectTransform>()) {
    rect->SetPlace(Place::Center({_pinnedFieldWidth, rect->Size().y}));
  }
  if (const Ref<Label> label = button.GetInChildren<Label>()) label->SetText(LabelOf(path));
  if (const Ref<View::Button> control = button.Get<View::Button>()) {
    control->AddButtonClickEvent(Tools::Action<>([this, path] {
      AdminMethodRegistry::CallMethod(path);
      RefreshPinnedFields();
      if (onChanged) onChanged();
    }));
  }
  return true;
}

void PinnedAdminValues::RemovePinnedField(std::string_view path) {
  RemovePinned(path);
}

void PinnedAdminValues::RemovePinnedButton(std::string_view path) {
  RemovePinned(path);
}

void PinnedAdminValues::RemovePinned(std::string_view path) {
  const auto found = std::ranges::find(_pinnedPaths, path);
  if (path.empty() || found == _pinnedPaths.end()) return;
  const size_t slot = found - _pinnedPaths.begin();
  // The path has to be cleared before ShowPlate, which goes by the paths; otherwise the plate
  // would stay after the last pin.
  _pinnedPaths[slot].clear();
  _pinnedCopies[slot].reset();
  for (const Ref<Node>& child : _pinnedFieldObjects[slot]->Children()) child->Destroy();
  ShowPlate();
}

void PinnedAdminValues::ShowPlate() const {
  if (_plate) _plate->SetActive(std::ranges::any_of(_pinnedPaths, [](const std::string& p) { return !p.empty(); }));
}

// The position is used as an index unchecked, so it must name a slot and not be None. The result
// is empty for a free slot.
const std::optional<AdminRow>& PinnedAdminValues::PinnedCopy(AdminPinPosition position) const {
  return _pinnedCopies[static_cast<size_t>(position)];
}

void PinnedAdminValues::RefreshPinnedFields(std::string_view except) {
  for (int i = 0; i < kSlots; ++i) {
    if (_pinnedPaths[i].empty() || _pinnedPaths[i] == except) continue;
    const AdminValueInfo* member = AdminValueRegistry::GetMemberByPath(_pinnedPaths[i]);
    if (!member || !_pinnedCopies[i] || !_pinnedCopies[i]->root) continue;
    _pinnedCopies[i]->Show(AdminValueRegistry::GetInstance(*member).value_or(""));
  }
}

}  // namespace Glimmet::Vorn::Brask::Admin

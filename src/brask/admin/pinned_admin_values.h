#pragma once

/// The strip of three pin slots (left, middle, right) that stays in view outside the admin page. A pinned value is a
/// scaled copy of its row that edits the same member; a pinned method is a button that calls it. The registries
/// unpin what a destroyed context leaves behind.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "brask/admin/admin_pin_position.h"
#include "brask/admin/admin_row.h"
#include "engine/scene/component.h"

namespace Glimmet::Vorn::Brask::Admin {

class PinnedAdminValues : public Component {
 public:
  static constexpr int kSlots = 3;
  static constexpr float kCopyScale = 0.7f;

  /// The strip of the run; null while there is none.
  static PinnedAdminValues* Instance();
  /// The paths of the three slots, empty for a free one.
  static std::array<std::string, kSlots> PinnedPaths();
  /// How far up from the screen's bottom edge the strip covers, in pixels; 0 while it shows no pins.
  static float CoveredScreenHeight();

  /// Set by the strip's builder. The plate is the strip's backing, shown only while something is pinned, so that
  /// an empty strip neither covers nor catches anything.
  Ref<Node> _pinnedFields;
  Ref<Node> _pinnedButtonTemplate;
  Ref<Node> _plate;

  bool IsPinned(std::string_view path) const;
  /// False when every slot is taken.
  bool AddPinnedField(const AdminValueInfo& member, const std::string& path, const AdminRow& row,
                      AdminPinPosition position);
  bool AddPinnedButton(const std::string& path, AdminPinPosition position);
  void RemovePinnedField(std::string_view path);
  void RemovePinnedButton(std::string_view path);
  void RefreshPinnedFields() { RefreshPinnedFields({}); }
  /// The pinned copy of a value row in that slot; none for a free slot or a method.
  const std::optional<AdminRow>& PinnedCopy(AdminPinPosition position) const;
  /// Raised after a pinned item wrote or called, so that the page shows the new values.
  std::function<void()> onChanged;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  std::optional<int> FreeSlot(AdminPinPosition position) const;
  void RemovePinned(std::string_view path);
  void ShowPlate() const;
  /// Shows the current values in every pinned copy, but the one at `except`.
  void RefreshPinnedFields(std::string_view except);

  float _pinnedFieldWidth = 0;
  std::array<Ref<Node>, kSlots> _pinnedFieldObjects;
  std::array<std::string, kSlots> _pinnedPaths;
  std::array<std::optional<AdminRow>, kSlots> _pinnedCopies;
};

}  // namespace Glimmet::Vorn::Brask::Admin

/*
 * Shows the chosen option in a caption and, on a tap, builds a list below its own node: a canvas
 * with a high sorting order, a huge blocker and a scrolling panel of rows. The list exists only
 * while it is open; choosing a row, tapping the blocker, replacing the options or disabling the
 * dropdown destroys it. Choices go through `SetValue`, which updates the caption before it tells
 * the listeners.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/ui/layout/content_fitter.h"
#include "engine/ui/tap_action.h"
#include "engine/ui/ui_builder.h"

namespace Glimmet {
namespace {

constexpr int kListSortingOrder = 30'000;
constexpr size_t kMostRowsInView = 6;
/// In canvas units; covers any screen from wherever the dropdown is.
constexpr float kBlockerSide = 20'000;
constexpr float kDisabledAlpha = 0.45f;

}  // namespace

// `list` stays empty, so the copy neither counts as open nor closes the original's list.
Dropdown::Dropdown(const Dropdown& original)
    : UiComponent(original),
      caption(original.caption),
      listColor(original.listColor),
      options(original.options),
      disabledOptions(original.disabledOptions),
      value(original.value) {}

void Dropdown::SetOptions(std::vector<std::string> texts) {
  // The open rows hold positions in the old options, so they go first.
  CloseList();
  options = std::move(texts);
  disabledOptions.clear();
  value = 0;
  ShowChoice();
}

// Keeps each position in the list at most once, so that a single erase is enough to enable it
// again.
void Dropdown::SetOptionInteractable(int position, bool interactable) {
  const auto found = std::ranges::find(disabledOptions, position);
  if (interactable && found != disabledOptions.end()) disabledOptions.erase(found);
  if (!interactable && found == disabledOptions.end()) disabledOptions.push_back(position);
}

bool Dropdown::IsOptionInteractable(int position) const {
  return std::ranges::find(disabledOptions, position) == disabledOptions.end();
}

void Dropdown::SetValue(int position) {
  // With three options, 7 becomes 2 and -1 becomes 0. With none, the upper bound is -1 and the
  // outer `max` still gives 0.
  position = std::max(0, std::min(position, static_cast<int>(options.size()) - 1));
  if (!Change(value, position)) return;
  ShowChoice();
  OnValueChanged.Raise(value);
}

void Dropdown::OnPointerClick(const PointerEvent& /*event*/) {
  if (list || options.empty()) return;
  list = AddCanvas(GetNode(), "List", kListSortingOrder).GetNode();
  // Added before the panel, so it lies behind and gets the taps that the list does not catch.
  Node& blocker = AddRect(*list, "Blocker", Place::Center(Vec2(kBlockerSide)));
  CatchTouches(blocker);
  blocker.Add<TapAction>([this] { CloseList(); });

  Node& panel = AddImage(*list, "Panel", ListPlace(), listColor).GetNode();
  ScrollView& view = AddScrollView(panel, "View", Place::Stretch());
  Node& content = view.Content().GetNode();
  // The length is set by hand below, so the fitter is removed first.
  content.Require<ContentFitter>().RemoveNow();
  const float rowHeight = GetRect().Size().y;
  view.Content().SetLength(Axis::Y, rowHeight * static_cast<float>(options.size()));
  for (int position = 0; position < std::ssize(options); ++position) AddRow(content, position);
  view.ScrollTo(rowHeight * static_cast<float>(value));
}

void Dropdown::OnDisable() {
  UiComponent::OnDisable();
  CloseList();
}

// Opens downwards if the rows fit below or the dropdown is in the screen's upper half. Ten options
// show six rows: at 100 pixels each they need 600 below. Edge 0 with pivot 1 hangs the list's top
// from the dropdown's bottom; upwards, both are swapped.
Place Dropdown::ListPlace() const {
  const float rows = static_cast<float>(std::min(options.size(), kMostRowsInView));
  const Rect onScreen = GetRect().ScreenBounds();
  const bool opensDown = onScreen.y >= rows * onScreen.height || onScreen.Center().y > Screen::Size().y / 2;
  const float edge = opensDown ? 0 : 1;
  return Place::Band(edge, 0, rows * GetRect().Size().y, 0).WithPivot({0.5f, 1 - edge});
}

void Dropdown::AddRow(Node& content, int position) {
  const float height = GetRect().Size().y;
  const Place place = Place::TopBand(-height * static_cast<float>(position), height);
  const bool interactable = IsOptionInteractable(position);
  const Color color = caption->GetColor();
  Label& row = AddLabel(content, "Option", place, options[position], caption->Format(),
                        interactable ? color : color.WithAlpha(color.a * kDisabledAlpha));
  if (!interactable) return;
  CatchTouches(row.GetNode());
  // Closes the list even when the row is already the chosen one, where `SetValue` stops early.
  row.GetNode().Add<TapAction>([this, position] {
    CloseList();
    SetValue(position);
  });
}

void Dropdown::CloseList() {
  if (list) list->Destroy();
}

void Dropdown::ShowChoice() const {
  caption->SetText(options.empty() ? "" : options[value]);
}

}  // namespace Glimmet

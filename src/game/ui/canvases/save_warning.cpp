/*
 * Builds a red banner near the bottom of the screen, on a canvas of its own, and shows it while
 * `Store::IsFailing()` holds. The store's event keeps it up to date, and enabling the component
 * checks again for a change that came while it was not listening.
 */
#include "game/ui/canvases/save_warning.h"

#include "engine/store/store.h"
#include "game/ui/kit/widgets.h"
#include "game/ui/sorting_orders.h"

namespace Glimmet::Pexo {
namespace {

constexpr float kBottom = 24;
constexpr float kHeight = 160;
constexpr float kMargin = 40;
constexpr float kRadius = 40;
constexpr float kPadding = 28;

}  // namespace

void SaveWarning::OnEnable() {
  Subscribe<&SaveWarning::Show>(Store::OnFailingChanged);
  // The builder adds the component before it sets `banner`, so the first enabling may come without
  // one.
  if (banner) Show();
}

void SaveWarning::Show() {
  // Touches the banner only when its state differs, so a repeated event changes nothing.
  if (const bool isFailing = Store::IsFailing(); banner->IsActiveSelf() != isFailing) banner->SetActive(isFailing);
}

SaveWarning& AddSaveWarning(Node& parent) {
  Node& canvas = AddCanvas(parent, "SaveWarning", SortingOrder::kWarning).GetNode();
  auto& warning = canvas.Add<SaveWarning>();
  Image& banner = AddPanel(canvas, "Banner", Place::BottomBand(kBottom, kHeight, kMargin).WithPivot({0.5f, 0}), kRadius,
                           Palette::kRed);
  AddLocalizedLabel(banner.GetNode(), "ProgressNotSaved", Place::Stretch(Insets::All(kPadding)), UIFont::ExtraBold40,
                    Palette::kWhite);
  warning.banner = banner.GetNode();
  warning.banner->SetActive(false);
  return warning;
}

}  // namespace Glimmet::Pexo

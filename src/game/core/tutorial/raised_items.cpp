/*
 * Lifts interface nodes above others through the sorting order of their canvas, and puts them back
 * later. Raise notes the state of a node before changing it, and RestoreAll undoes the changes
 * from those notes.
 */
#include "game/core/tutorial/raised_items.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "game/ui/sorting_orders.h"

namespace Glimmet::Pexo {

void RaisedItems::Raise(Node& item) {
  if (const auto own = item.Get<Canvas>()) {
    _sortingOrderInfos.push_back({item, own->SortingOrder(), own->OverridesSorting()});
  } else {
    // A missing sorting order marks a canvas that is added here, which RestoreAll removes instead
    // of resetting.
    _sortingOrderInfos.push_back({.obj = item});
    item.Add<Canvas>();
    item.GetOrAdd<GraphicRaycaster>();
  }
  Canvas& canvas = item.Require<Canvas>();
  canvas.SetOverrideSorting(true);
  canvas.SetSortingOrder(SortingOrder::kHighlighted);
}

void RaisedItems::RestoreAll() {
  // The list is emptied before the work, so a second call has nothing left to restore.
  for (const SortingOrderInfo& info : std::exchange(_sortingOrderInfos, {})) {
    // A button that leaves the screen while it is raised drops its canvas by itself.
    const Ref<Canvas> canvas = info.obj ? info.obj->Get<Canvas>() : nullptr;
    if (!canvas) continue;
    if (info.sortingOrder) {
      canvas->SetSortingOrder(*info.sortingOrder);
      canvas->SetOverrideSorting(info.overrideSorting);
    } else {
      if (const auto raycaster = info.obj->Get<GraphicRaycaster>()) raycaster->RemoveNow();
      canvas->RemoveNow();
    }
  }
}

}  // namespace Glimmet::Pexo

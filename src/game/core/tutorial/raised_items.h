#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace Glimmet::Pexo {

/// Lifts items of the UI above the tutorial's dim, where they still take touches, and puts them back as they were.
class RaisedItems {
 public:
  void Raise(Node& item);
  void RestoreAll();

 private:
  struct SortingOrderInfo {
    Ref<Node> obj;
    /// That of the item's own canvas; none when the canvas was added to raise it.
    std::optional<int> sortingOrder;
    bool overrideSorting = false;
  };

  std::vector<SortingOrderInfo> _sortingOrderInfos;
};

}  // namespace Glimmet::Pexo

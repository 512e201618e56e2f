#pragma once

#include <utility>
#include <vector>

namespace Glimmet {

/// The latest items of a stream that never ends, oldest first: a record that a long run cannot swell.
template <class T>
class Recent {
 public:
  static constexpr size_t kCapacity = 256;

  void Add(T item) {
    if (items.size() == kCapacity) items.erase(items.begin());
    items.push_back(std::move(item));
  }
  const std::vector<T>& Items() const { return items; }

 private:
  std::vector<T> items;
};

}  // namespace Glimmet

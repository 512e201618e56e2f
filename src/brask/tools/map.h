#pragma once

/// A dictionary that can be read both ways: keys are unique, and so are values. Every change updates both directions
/// together, so a value names its key as surely as a key names its value. The buses keep their listeners in one, by
/// listener key, so that a listener can be found and taken off by itself. Main thread only.

#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace Glimmet::Vorn::Brask::Tools {

template <class TKey, class TValue>
class Map {
 public:
  using Pair = std::pair<const TKey, TValue>;
  using const_iterator = typename std::unordered_map<TKey, TValue>::const_iterator;

  /// Refused, changing nothing, when the key or the value is here already.
  void Add(const TKey& key, const TValue& value) {
    if (forward.contains(key) || reverse.contains(value)) {
      throw std::invalid_argument("An item with the same key has already been added.");
    }
    forward.emplace(key, value);
    reverse.emplace(value, key);
  }
  void Add(const std::pair<TKey, TValue>& pair) { Add(pair.first, pair.second); }

  bool Remove(const TKey& key) {
    const auto found = forward.find(key);
    if (found == forward.end()) return false;
    reverse.erase(found->second);
    forward.erase(found);
    return true;
  }
  bool Remove(const TValue& value)
    requires(!std::same_as<TKey, TValue>)
  {
    return RemoveValue(value);
  }
  /// The same by value, for a map whose keys and values have one type.
  bool RemoveValue(const TValue& value) {
    const auto found = reverse.find(value);
    if (found == reverse.end()) return false;
    forward.erase(found->second);
    reverse.erase(found);
    return true;
  }
  /// By the pair's key alone.
  bool Remove(const std::pair<TKey, TValue>& pair) { return Remove(pair.first); }

  bool ContainsKey(const TKey& key) const { return forward.contains(key); }
  bool ContainsValue(const TValue& value) const { return reverse.contains(value); }
  /// By the pair's key alone.
  bool Contains(const std::pair<TKey, TValue>& pair) const { return ContainsKey(pair.first); }

  /// Leaves `value` as its type's default when the key is not here.
  bool TryGetValue(const TKey& key, TValue& value) const { return TryGet(forward, key, value); }
  bool TryGetKey(const TValue& value, TKey& key) const { return TryGet(reverse, value, key); }

  /// Throws std::out_of_range when the key is not here.
  const TValue& operator[](const TKey& key) const { return Find(forward, key); }
  const TKey& operator[](const TValue& value) const
    requires(!std::same_as<TKey, TValue>)
  {
    return Find(reverse, value);
  }
  const TKey& KeyOf(const TValue& value) const { return Find(reverse, value); }

  /// Gives the key this value, adding the pair or replacing the key's old value in both directions. Refused, changing
  /// nothing, when another key holds the value.
  void SetValue(const TKey& key, const TValue& value) {
    const auto holder = reverse.find(value);
    if (holder != reverse.end()) {
      if (holder->second == key) return;
      throw std::invalid_argument("An item with the same key has already been added.");
    }
    Remove(key);
    Add(key, value);
  }
  /// The same from the other side: the value gets this key.
  void SetKey(const TValue& value, const TKey& key) {
    const auto holder = forward.find(key);
    if (holder != forward.end()) {
      if (holder->second == value) return;
      throw std::invalid_argument("An item with the same key has already been added.");
    }
    RemoveValue(value);
    Add(key, value);
  }

  /// Both in the order of the pairs.
  std::vector<TKey> Keys() const {
    return Collect(forward, [](const auto& entry) { return entry.first; });
  }
  std::vector<TValue> Values() const {
    return Collect(forward, [](const auto& entry) { return entry.second; });
  }
  size_t Count() const { return forward.size(); }
  void Clear() {
    forward.clear();
    reverse.clear();
  }

  /// Copies the pairs into `target` from `index` on; throws std::out_of_range when they do not fit.
  void CopyTo(std::span<std::pair<TKey, TValue>> target, size_t index) const {
    if (index > target.size() || target.size() - index < forward.size()) {
      throw std::out_of_range(
          fmt::format("{} pairs do not fit from index {} into {}", forward.size(), index, target.size()));
    }
    for (const auto& [key, value] : forward) target[index++] = {key, value};
  }

  const_iterator begin() const { return forward.begin(); }
  const_iterator end() const { return forward.end(); }

  static constexpr bool IsReadOnly() { return false; }
  static constexpr bool IsFixedSize() { return false; }
  static constexpr bool IsSynchronized() { return true; }

 private:
  template <class From, class To>
  static bool TryGet(const std::unordered_map<From, To>& map, const From& from, To& to) {
    const auto found = map.find(from);
    to = found == map.end() ? To{} : found->second;
    return found != map.end();
  }

  template <class From, class To>
  static const To& Find(const std::unordered_map<From, To>& map, const From& from) {
    const auto found = map.find(from);
    if (found == map.end()) throw std::out_of_range("The given key was not present in the dictionary.");
    return found->second;
  }

  template <class Pick>
  static auto Collect(const std::unordered_map<TKey, TValue>& map, Pick pick) {
    std::vector<std::decay_t<decltype(pick(*map.begin()))>> items;
    items.reserve(map.size());
    for (const auto& entry : map) items.push_back(pick(entry));
    return items;
  }

  std::unordered_map<TKey, TValue> forward;
  std::unordered_map<TValue, TKey> reverse;
};

}  // namespace Glimmet::Vorn::Brask::Tools

#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Glimmet::Vorn::Ostrel::Tools {

/// A dictionary from text to `Value` that lists its entries in the order in which their keys first came.
/// Adding or removing an entry invalidates pointers to the others.
template <class Value>
class SerializableDictionary {
 public:
  using key_type = std::string;
  using mapped_type = Value;
  using value_type = std::pair<std::string, Value>;
  using const_iterator = std::vector<value_type>::const_iterator;

  SerializableDictionary() = default;
  SerializableDictionary(std::initializer_list<value_type> initial) {
    for (const auto& [key, value] : initial) (*this)[key] = value;
  }

  /// Null when there is no such key.
  const Value* Find(std::string_view key) const {
    const size_t place = PlaceOf(key);
    return place < entries.size() ? &entries[place].second : nullptr;
  }

  /// Throws, naming the key, when there is none.
  const Value& At(std::string_view key) const {
    if (const Value* found = Find(key)) return *found;
    throw std::out_of_range("The dictionary has no key '" + std::string(key) + "'");
  }

  /// Appends a default value for a new key; a known key keeps its place.
  Value& operator[](std::string key) {
    if (const size_t place = PlaceOf(key); place < entries.size()) return entries[place].second;
    entries.emplace_back(std::move(key), Value());
    ExtendIndex();
    return entries.back().second;
  }

  void Remove(std::string_view key) {
    const size_t place = PlaceOf(key);
    if (place == entries.size()) return;
    entries.erase(entries.begin() + place);
    index.clear();
    ExtendIndex();
  }

  void reserve(size_t count) { entries.reserve(count); }
  bool contains(std::string_view key) const { return Find(key) != nullptr; }
  size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  const_iterator begin() const { return entries.begin(); }
  const_iterator end() const { return entries.end(); }

  bool operator==(const SerializableDictionary& other) const { return entries == other.entries; }

 private:
  /// Up to this many entries, walking them is quicker than hashing.
  static constexpr size_t kLargestUnindexed = 16;

  static size_t Hash(std::string_view key) { return std::hash<std::string_view>()(key); }

  /// The number of entries for an unknown key.
  size_t PlaceOf(std::string_view key) const {
    if (index.empty()) {
      size_t place = 0;
      while (place < entries.size() && entries[place].first != key) ++place;
      return place;
    }
    for (auto [match, last] = index.equal_range(Hash(key)); match != last; ++match) {
      if (entries[match->second].first == key) return match->second;
    }
    return entries.size();
  }

  void ExtendIndex() {
    if (entries.size() <= kLargestUnindexed) return;
    for (size_t place = index.size(); place < entries.size(); ++place) index.emplace(Hash(entries[place].first), place);
  }

  std::vector<value_type> entries;
  /// From the hash of a key to its entry's place.
  std::unordered_multimap<size_t, size_t> index;
};

using StrStrDict = SerializableDictionary<std::string>;
using StrFloatDict = SerializableDictionary<float>;

}  // namespace Glimmet::Vorn::Ostrel::Tools

#pragma once

/// List helpers: picking, popping, reversing and a seeded shuffle. Random picks come from the engine's shared random
/// numbers, so a run repeats under one seed. A position that the list does not hold throws std::out_of_range.
///
/// The shuffle swaps every element with one drawn from the whole list, in a fixed order of draws: its results under a
/// seed are part of what stored orders rely on, so it stays as it is although some orders come up more often.

#include <algorithm>
#include <cstddef>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "brask/tools/random_java.h"
#include "engine/base/random.h"

namespace Glimmet::Vorn::Brask::Tools {

namespace Detail {

inline void CheckIndex(size_t index, size_t count) {
  if (index >= count) throw std::out_of_range(fmt::format("Index {} is out of range for {} elements.", index, count));
}

inline size_t RandomIndex(size_t count) {
  CheckIndex(0, count);
  return static_cast<size_t>(Random::Range(0, static_cast<int>(count)));
}

/// hour x second x millisecond of the local clock, each read on its own.
int ClockSeed();

}  // namespace Detail

template <class T>
const T& GetLast(std::span<const T> list) {
  Detail::CheckIndex(0, list.size());
  return list.back();
}
template <class T>
const T& GetLast(const std::vector<T>& list) {
  return GetLast(std::span<const T>(list));
}

/// The element `index` places from the end; 0 is the last.
template <class T>
const T& GetReverse(const std::vector<T>& list, size_t index) {
  Detail::CheckIndex(index, list.size());
  return list[list.size() - 1 - index];
}

template <class T>
const T& GetRandom(std::span<const T> list) {
  return list[Detail::RandomIndex(list.size())];
}
template <class T>
const T& GetRandom(const std::vector<T>& list) {
  return GetRandom(std::span<const T>(list));
}

/// A random element that does not equal `exclude`. Throws std::invalid_argument when every element equals it.
template <class T>
const T& GetRandom(const std::vector<T>& list, const T& exclude) {
  Detail::CheckIndex(0, list.size());
  if (std::ranges::all_of(list, [&](const T& item) { return item == exclude; })) {
    throw std::invalid_argument("The list holds no element other than the one to exclude.");
  }
  while (true) {
    const T& picked = GetRandom(list);
    if (!(picked == exclude)) return picked;
  }
}

template <class T>
T PopRandom(std::vector<T>& list) {
  const size_t index = Detail::RandomIndex(list.size());
  T picked = std::move(list[index]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  return picked;
}

template <std::ranges::range Range>
bool IsEmpty(const Range& sequence) {
  return std::ranges::begin(sequence) == std::ranges::end(sequence);
}

/// In place. A seed of -1 takes one from the clock.
template <class T>
void Shuffle(std::vector<T>& list, int seed = -1) {
  if (seed == -1) seed = Detail::ClockSeed();
  RandomJava random(static_cast<uint64_t>(static_cast<int64_t>(seed)));
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count; ++i) {
    const int j = random.NextInt(count);
    std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
  }
}

template <class T>
std::vector<T> ShuffledCopy(const std::vector<T>& list, int seed = -1) {
  std::vector<T> copy = list;
  Shuffle(copy, seed);
  return copy;
}

template <class T>
void Revert(std::vector<T>& list) {
  std::ranges::reverse(list);
}

/// The text without its last `count` characters; the empty text stays empty. Throws std::out_of_range for a count
/// that the text does not have.
std::string CutFromEnd(std::string_view text, int count);

}  // namespace Glimmet::Vorn::Brask::Tools

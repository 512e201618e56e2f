/*
 * Loads and saves item amounts as text in the engine's store. PostCreateItem sets the item's key
 * and reads its amount; PostAddToItem writes under that key, so it relies on PostCreateItem having
 * run.
 */
#include "brask/inventory/persistent_inventory.h"

#include <charconv>
#include <cstdint>

#include <fmt/format.h>

#include "engine/store/store.h"

namespace Glimmet::Vorn::Brask::Inventory {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view key) {
  if (!Store::HasKey(key)) return std::nullopt;
  const std::string text = Store::GetString(key);
  Number value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number: "12a" or an empty text gives nothing, while "0000000042"
  // gives 42.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int> PersistentInventory::ReadAmount(std::string_view key) {
  return ParseNumber<int>(key);
}

std::optional<int64_t> PersistentInventory::ReadLong(std::string_view key) {
  return ParseNumber<int64_t>(key);
}

std::string PersistentInventory::AmountText(int amount) {
  // The sign stands before the ten digits, so -42 becomes "-0000000042". Widening first lets the
  // lowest int be negated without overflow.
  if (amount < 0) return fmt::format("-{:010d}", -int64_t{amount});
  return fmt::format("{:010d}", amount);
}

void PersistentInventory::PostCreateItem(Item& item) {
  item.finalKey = PlainKey(item);
  item.amount = ReadAmount(item.finalKey).value_or(0);
}

void PersistentInventory::PostAddToItem(Item& item) {
  Store::SetString(item.finalKey, AmountText(item.amount));
}

}  // namespace Glimmet::Vorn::Brask::Inventory

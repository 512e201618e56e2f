#pragma once

/// The kinds of countable things an inventory holds. An application derives one class for each kind, with the name
/// that its amount is stored under and, if it wants, bounds and a default:
///
///     class Gems : public Inventory::ConsumableItem {
///      public:
///       std::string key() const override { return "gems"; }
///       int maxAmount() const override { return 999; }
///     };
///
/// A durable item counts minutes of validity instead of an amount. An item paired with a durable one (`IDurablePaired`)
/// is free to spend while that one is active. Item classes need a default constructor; those named at run time (by
/// type object or name) are registered with `ItemType::Register`.

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/base/time/date_time.h"

namespace Glimmet::Vorn::Brask::Inventory {

class Item {
 public:
  virtual ~Item() = default;

  /// The item's name within its storage keys.
  virtual std::string key() const = 0;
  virtual int maxAmount() const { return INT_MAX; }
  virtual int minAmount() const { return 0; }
  /// What `Reset` returns to; a new item starts at 0 all the same.
  virtual int defaultAmount() const { return 0; }

  int amount = 0;
  std::string finalKey;
};

/// A marker: the inventory treats it like any item.
class ConsumableItem : public Item {};

class DurableItem : public Item {
 public:
  /// The item is active while this lies in the future; local time.
  DateTime expirationDate;
};

/// An item kind, and how to make an object of it.
struct ItemType {
  using Factory = std::function<std::unique_ptr<Item>()>;

  template <std::derived_from<Item> T>
  static ItemType Of() {
    return {typeid(T), [] { return std::make_unique<T>(); }};
  }

  /// Lets the kind be named by type object and by its full name ("Vorn.Brask.Inventory.Gems").
  template <std::derived_from<Item> T>
  static void Register() {
    Register(Of<T>());
  }
  static void Register(const ItemType& type);

  /// Throws std::invalid_argument for a type that is not a registered item kind.
  static ItemType Find(std::type_index type);
  /// Throws std::invalid_argument for a name that names no registered type.
  static ItemType Find(std::string_view name);
  static bool Has(std::string_view name);

  std::type_index type;
  Factory make;
};

struct IDurablePaired {
  virtual ~IDurablePaired() = default;
  /// The durable item whose activity makes this one free to spend.
  virtual ItemType durableItemPair() const = 0;
};

struct ILoggable {
  virtual ~ILoggable() = default;
  /// How log lines name the item.
  virtual std::string itemId() const = 0;
};

}  // namespace Glimmet::Vorn::Brask::Inventory

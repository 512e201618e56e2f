#pragma once

#include <string_view>

#include "engine/store/store.h"

namespace Glimmet::Pexo {

/// A typed view of one key of the store; it holds no value itself. `value()` reads the store and `value.Set(v)` writes
/// it. The form (see stored_forms.h) says how the value is kept, and what a missing or unreadable one reads as.
template <class Form>
class Stored {
 public:
  using Value = Form::Value;

  /// `afterSet` runs after every write.
  constexpr explicit Stored(std::string_view key, Form form = {}, void (*afterSet)() = nullptr)
      : key(key), form(form), afterSet(afterSet) {}

  Value operator()() const { return form.Read(key); }

  void Set(const Value& value) const {
    form.Write(key, value);
    if (afterSet) afterSet();
  }

  /// For numbers.
  void Add(const Value& amount) const { Set((*this)() + amount); }

  /// For lists.
  template <class List = Value>
  void Append(const List::value_type& item) const {
    List list = (*this)();
    list.push_back(item);
    Set(list);
  }

  /// The text in the store, for a form that keeps one.
  std::string StoredText() const { return Store::GetString(key); }

 private:
  std::string_view key;
  Form form;
  void (*afterSet)();
};

}  // namespace Glimmet::Pexo

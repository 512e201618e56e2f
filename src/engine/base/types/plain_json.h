#pragma once

/// JSON for plain records: one object to a record, its members named and ordered as the record's `GLIMMET_FIELDS`.
///
/// A field is a boolean, an integer, a float, a text, an enumeration (as its number), a `Vec2` or `Vec3` (as "x", "y",
/// "z"), another record, or a vector of any of these. Safe on any thread.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/math.h"
#include "engine/base/types/field_table.h"

namespace Glimmet::PlainJson {

/// One value of a parsed document. Each `Read` answers false for a value of another type, and leaves its target as it
/// is for one that is null or absent.
class Reader {
 public:
  /// Nothing unless the text is one JSON object.
  static std::optional<Reader> OfObject(std::string_view text);

  bool Read(bool& target) const;
  bool Read(int& target) const;
  bool Read(float& target) const;
  bool Read(std::string& target) const;
  bool Read(Vec2& target) const;
  bool Read(Vec3& target) const;

  template <class E>
    requires std::is_enum_v<E>
  bool Read(E& target) const {
    int number = static_cast<int>(target);
    const bool isRead = Read(number);
    target = static_cast<E>(number);
    return isRead;
  }

  template <class T>
  bool Read(std::vector<T>& target) const {
    if (!value) return true;
    const std::optional<std::vector<Reader>> items = Items();
    if (!items) return false;
    target.clear();
    for (const Reader& item : *items) {
      if (!item.Read(target.emplace_back())) return false;
    }
    return true;
  }

  template <Record T>
  bool Read(T& target) const {
    bool isRead = CanHaveMembers();
    ForEachField(target, [&](const auto& field, auto& member) { isRead = isRead && Member(field.name).Read(member); });
    return isRead;
  }

 private:
  explicit Reader(std::shared_ptr<const nlohmann::json> value) : value(std::move(value)) {}

  bool CanHaveMembers() const;
  Reader Member(std::string_view name) const;
  std::optional<std::vector<Reader>> Items() const;
  Reader Within(const nlohmann::json& part) const;

  /// Keeps the whole document alive; empty for null and absent values.
  std::shared_ptr<const nlohmann::json> value;
};

/// Builds a document's text, without white space.
class Writer {
 public:
  void Write(bool value);
  void Write(int value);
  /// What is not finite is written as null.
  void Write(float value);
  void Write(const std::string& value);
  void Write(Vec2 value);
  void Write(Vec3 value);

  template <class E>
    requires std::is_enum_v<E>
  void Write(E value) {
    Write(static_cast<int>(value));
  }

  template <class T>
  void Write(const std::vector<T>& items) {
    text += '[';
    for (const T& item : items) {
      Separate();
      Write(item);
    }
    text += ']';
  }

  template <Record T>
  void Write(const T& record) {
    text += '{';
    ForEachField(record, [&](const auto& field, const auto& member) { WriteMember(field.name, member); });
    text += '}';
  }

  const std::string& Text() const { return text; }

 private:
  template <class T>
  void WriteMember(std::string_view name, const T& value) {
    Separate();
    text.append("\"").append(name).append("\":");
    Write(value);
  }
  void Separate();

  std::string text;
};

template <Record T>
std::string ToJson(const T& record) {
  Writer writer;
  writer.Write(record);
  return writer.Text();
}

/// Unknown members are ignored, and fields without a member keep their defaults. Nothing when the text is no JSON
/// object, or when a member does not fit its field.
template <Record T>
std::optional<T> FromJson(std::string_view text) {
  const std::optional<Reader> reader = Reader::OfObject(text);
  T record{};
  if (!reader || !reader->Read(record)) return std::nullopt;
  return record;
}

}  // namespace Glimmet::PlainJson

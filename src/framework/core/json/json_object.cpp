#include "framework/core/json/json_object.h"

#include <cmath>
#include <limits>

#include "engine/base/strings/number_text.h"
#include "framework/core/json/serializer.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

template <class Integer>
Integer Truncate(double real) {
  using Limits = std::numeric_limits<Integer>;
  if (std::isnan(real)) return 0;
  if (real <= static_cast<double>(Limits::min())) return Limits::min();
  if (real >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<Integer>(real);
}

}  // namespace

JsonObject::JsonObject(JsonArray array) : held(std::make_shared<JsonArray>(std::move(array))) {}

JsonObject::JsonObject(JsonDict members) : held(std::make_shared<JsonDict>(std::move(members))) {}

bool JsonObject::BoolValue() const {
  if (const auto* text = std::get_if<std::string>(&held)) return *text == "true" || *text == "on" || *text == "1";
  return DoubleValue() == 1;
}

int32_t JsonObject::IntValue() const {
  if (const auto* integer = std::get_if<int64_t>(&held)) return static_cast<int32_t>(*integer);
  return Truncate<int32_t>(DoubleValue());
}

int64_t JsonObject::LongValue() const {
  if (const auto* integer = std::get_if<int64_t>(&held)) return *integer;
  return Truncate<int64_t>(DoubleValue());
}

float JsonObject::FloatValue() const {
  if (const auto* integer = std::get_if<int64_t>(&held)) return static_cast<float>(*integer);
  return static_cast<float>(DoubleValue());
}

double JsonObject::DoubleValue() const {
  switch (Kind()) {
    case JsonKind::Text:
      return ParseDouble(std::get<std::string>(held), NumberStyle::Any).value_or(0);
    case JsonKind::Integer:
      return static_cast<double>(std::get<int64_t>(held));
    case JsonKind::Real:
      return std::get<double>(held);
    case JsonKind::Boolean:
      return std::get<bool>(held) ? 1 : 0;
    default:
      return 0;
  }
}

std::optional<std::string> JsonObject::StringValue() const {
  if (IsNull()) return std::nullopt;
  if (const auto* text = std::get_if<std::string>(&held)) return *text;
  Serializer serializer;
  serializer.SerializeValue(*this);
  return serializer.TakeText();
}

const JsonArray& JsonObject::ArrayValue() const& {
  static const JsonArray none;
  const auto* array = std::get_if<std::shared_ptr<JsonArray>>(&held);
  return array ? **array : none;
}

const JsonDict& JsonObject::DictValue() const& {
  static const JsonDict none;
  const auto* members = std::get_if<std::shared_ptr<JsonDict>>(&held);
  return members ? **members : none;
}

JsonObject JsonObject::operator[](std::string_view name) const {
  const JsonObject* member = DictValue().Find(name);
  return member ? *member : JsonObject();
}

}  // namespace Glimmet::Vorn::Ostrel::Tools

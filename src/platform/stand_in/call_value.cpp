/*
 * Builds JSON text piece by piece: each value is already serialized, so objects and arrays only
 * join finished texts.
 */
#include "platform/stand_in/call_value.h"

#include <nlohmann/json.hpp>

namespace Glimmet::Platform {

// The library writes NaN and infinity as null.
CallValue::CallValue(double value) : json(nlohmann::json(value).dump()) {}

// Invalid UTF-8 is replaced instead of making `dump` throw.
CallValue::CallValue(std::string_view text)
    : json(nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)) {}

CallValue::CallValue(const CallFields& fields) : json("{") {
  for (const auto& [name, value] : fields) {
    // A size of 1 is the lone opening brace, so the first member gets no comma.
    if (json.size() > 1) json += ',';
    json += CallValue(name).json + ':' + value.json;
  }
  json += '}';
}

CallValue CallValue::Array(const std::vector<CallValue>& items) {
  CallValue array;
  for (const CallValue& item : items) {
    if (!array.json.empty()) array.json += ',';
    array.json += item.json;
  }
  array.json = '[' + array.json + ']';
  return array;
}

}  // namespace Glimmet::Platform

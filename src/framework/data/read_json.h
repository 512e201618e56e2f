#pragma once

// Reading stored or fetched JSON, where a reader error means no more than any other damage does.

#include <string_view>

#include "engine/store/store.h"
#include "framework/core/json/ostrel_json.h"

namespace Glimmet::Vorn::Ostrel::GameData::Internal {

inline Tools::JsonObject ReadJsonOrNull(std::string_view text) {
  try {
    return Tools::OstrelJson::Deserialize(text);
  } catch (const Tools::JsonError&) {
    return {};
  }
}

/// An empty `T` when the key is absent or its text is damaged.
template <class T>
T ReadStoredJson(std::string_view key) {
  return Tools::OstrelJson::ConvertTo<T>(ReadJsonOrNull(Store::GetString(key))).value_or(T());
}

}  // namespace Glimmet::Vorn::Ostrel::GameData::Internal

#pragma once

#include <optional>

#include "engine/assets/resources.h"
#include "engine/base/fatal_error.h"
#include "engine/base/statics.h"
#include "framework/core/json/ostrel_json.h"

namespace Glimmet::Vorn::Ostrel::Core::Internal {

/// The JSON resource of that name as a `T`. Throws `FatalError` when it is missing or holds no JSON object.
template <class T>
T LoadAsset(std::string_view name) {
  const Tools::JsonObject json = Tools::OstrelJson::Deserialize(Resources::LoadText(name).value_or(""));
  if (json.Kind() != Tools::JsonKind::Object) {
    throw FatalError(fmt::format("The asset \"{}\" is missing or unreadable", name));
  }
  return Tools::OstrelJson::ConvertTo<T>(json).value();
}

/// The run's one `T`, loaded on first use.
template <class T>
T& CachedAsset(std::string_view name) {
  std::optional<T>& cached = Static<std::optional<T>>();
  if (!cached) cached = LoadAsset<T>(name);
  return *cached;
}

}  // namespace Glimmet::Vorn::Ostrel::Core::Internal

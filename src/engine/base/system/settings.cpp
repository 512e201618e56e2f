/*
 * Keeps one map of texts for the whole program. Lookups return copies and treat an empty value as
 * a missing one, so a blank entry cannot hide a fallback.
 */
#include "engine/base/system/settings.h"

#include "engine/base/statics.h"

namespace Glimmet {
namespace {

Slot<Settings::Values> values;

}  // namespace

void Settings::Set(std::string key, std::string value) {
  (*values)[std::move(key)] = std::move(value);
}

std::string Settings::Text(std::string_view key, std::string_view fallback) {
  const auto found = values->find(key);
  return found == values->end() || found->second.empty() ? std::string(fallback) : found->second;
}

bool Settings::Flag(std::string_view key) {
  // The match is exact: "True" and "1" count as false.
  return Text(key) == "true";
}

}  // namespace Glimmet

// The record format, conditions and templates of remote configuration, all fed with the same bytes.

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "framework/data/remote_config/condition.h"
#include "framework/data/remote_config/record_format.h"

namespace Glimmet::Vorn::Ostrel::GameData::Internal {
namespace {

ConfigValues ReadRecords(const std::string& text) {
  try {
    return DeserializeValues(text);
  } catch (const std::invalid_argument&) {
    return {};
  }
}

/// Whatever key and value the service sends, the pairs around them must come back from the stored copy.
void CheckStoredCopy(const std::string& text) {
  const size_t middle = text.size() / 2;
  const ConfigValues fetched{{"a", "1"}, {"m" + text.substr(0, middle), text.substr(middle)}, {"z", "2"}};
  const ConfigValues stored = DeserializeValues(SerializeValues(fetched));
  if (stored.at("a") != "1" || stored.at("z") != "2") std::abort();
  for (const auto& [key, value] : stored) {
    if (fetched.at(key) != value) std::abort();
  }
}

void Exercise(const std::string& text) {
  CheckStoredCopy(text);

  Conditions conditions = ParseConditions(text);
  try {
    conditions.emplace("c", Condition(text));
  } catch (const std::invalid_argument&) {
  }
  const Audience audience{.appId = [] { return "id"; },
                          .appVersion = [&] { return text.size() % 2 ? "2.1" : text; },
                          .country = [] { return "us"; }};
  for (const auto& [name, condition] : conditions) condition.IsConditionMet(audience);
  GetConditionalValue(text, conditions, audience);
  for (const auto& [key, value] : ReadRecords(text)) GetConditionalValue(value, conditions, audience);
}

}  // namespace
}  // namespace Glimmet::Vorn::Ostrel::GameData::Internal

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Glimmet::Vorn::Ostrel::GameData::Internal::Exercise(std::string(data, data + size));
  return 0;
}

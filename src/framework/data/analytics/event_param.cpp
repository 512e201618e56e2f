#include "framework/data/analytics/event_param.h"

#include "engine/base/strings/text_util.h"

namespace Glimmet::Vorn::Ostrel::GameData {

std::string EventParam::ValueText() const {
  if (std::holds_alternative<std::monostate>(value)) return "";
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* other = std::get_if<Other>(&value)) return other->text;
  return ValueJson();
}

std::string EventParam::ValueJson() const {
  return std::visit(
      []<class T>(const T& held) -> std::string {
        if constexpr (std::same_as<T, std::monostate>) {
          return "null";
        } else if constexpr (std::same_as<T, Other>) {
          return held.json;
        } else {
          return Tools::OstrelJson::Serialize(held);
        }
      },
      value);
}

std::string EventParam::ToString() const {
  return key + ": " + ValueJson();
}

std::pair<std::string, std::optional<std::string>> EventParam::ToAppsflyerParameter() const {
  if (std::holds_alternative<std::monostate>(value)) return {key, std::nullopt};
  return {key, std::holds_alternative<std::string>(value) ? ValueText() : ValueJson()};
}

std::string ToJson(const EventParams& parameters) {
  std::vector<std::string> objects;
  for (const EventParam& parameter : parameters) {
    objects.push_back(fmt::format(R"({{"key":{},"value":{}}})", Tools::OstrelJson::Serialize(parameter.Key()),
                                  parameter.ValueJson()));
  }
  return '[' + Join(objects, ",") + ']';
}

}  // namespace Glimmet::Vorn::Ostrel::GameData

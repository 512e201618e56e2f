#pragma once

// Built-in defaults that differ by application, version or country. Such a default is a template:
//
//     {"defaultValue": {"value": "3"}, "conditionalValues": {"new_in_us": {"value": "5"}}}
//
// and the resource "OstrelRemoteConfigConditions" says what each name means:
//
//     [{"name": "new_in_us", "expression": "app.id == 'ID' && app.version.>=(['2.1']) && device.country in ['US']"}]

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Glimmet::Vorn::Ostrel::GameData::Internal {

/// What conditions are tested against. Each fact is asked for only when a condition needs it.
struct Audience {
  std::function<std::string()> appId;
  std::function<std::string()> appVersion;
  std::function<std::string()> country;
};

/// One parsed expression. A clause of an unexpected shape leaves its test empty.
class Condition {
 public:
  /// Throws std::invalid_argument for a country list that does not read.
  explicit Condition(std::string_view expression);

  /// Never for an expression without an "app.id" clause.
  bool IsConditionMet(const Audience& audience) const;

 private:
  void ParseVersionClause(std::string_view clause);
  void ParseCountryClause(std::string_view clause);
  bool IsVersionComparisonMet(std::string_view appVersion) const;

  std::optional<std::string> platformId;
  std::string version;
  std::string versionComparator;
  std::vector<std::string> countries;
};

using Conditions = std::map<std::string, Condition, std::less<>>;

/// Logs and skips an element that is malformed or repeats a name.
Conditions ParseConditions(std::string_view json);

/// A template's value under the first condition that is met, else its default value, or nothing when it has none.
/// Any other text is returned as it is.
std::optional<std::string> GetConditionalValue(const std::string& rawValue, const Conditions& conditions,
                                               const Audience& audience);

}  // namespace Glimmet::Vorn::Ostrel::GameData::Internal

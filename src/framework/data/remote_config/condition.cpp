/*
 * Turns condition expressions into tests and uses them to pick one value out of a template.
 * ParseConditions builds a map by name, and GetConditionalValue looks up each name that a template
 * mentions and asks that condition about the audience. Expressions are read by splitting at fixed
 * marks and not by a grammar, so the shape of a clause matters.
 */
#include "framework/data/remote_config/condition.h"

#include <algorithm>
#include <compare>
#include <stdexcept>

#include "engine/base/strings/number_text.h"
#include "engine/base/strings/text_util.h"
#include "framework/core/log/log.h"
#include "framework/data/read_json.h"

namespace Glimmet::Vorn::Ostrel::GameData::Internal {
namespace {

// Counts from 0. Nothing when the split gives too few pieces, which the callers take as a clause
// of another shape.
std::optional<std::string> PieceAt(std::string_view text, std::string_view separator, size_t index) {
  const std::vector<std::string> pieces = Split(text, separator);
  return index < pieces.size() ? std::optional(pieces[index]) : std::nullopt;
}

// In app.id == 'ID' the quotes cut the clause into the text before, ID and the rest, so piece 1 is
// the quoted text.
std::optional<std::string> FirstQuoted(std::string_view clause) {
  return PieceAt(clause, "'", 1);
}

// 2.1.5 gives 2, 1 and 5. One piece that is no integer rejects the whole version.
std::optional<std::vector<int>> VersionParts(std::string_view version) {
  std::vector<int> parts;
  for (const std::string& piece : Split(version, '.')) {
    const std::optional<int> part = ParseInt(piece);
    if (!part) return std::nullopt;
    parts.push_back(*part);
  }
  return parts;
}

/// Walks the application's parts only: a condition written more finely than the version (2.1 against 2.1.5) is
/// equal to it, and a part that the condition lacks counts as 0. Nothing when either text is no version.
std::optional<std::strong_ordering> CompareVersions(std::string_view appVersion, std::string_view conditionVersion) {
  const std::optional<std::vector<int>> appParts = VersionParts(appVersion);
  std::optional<std::vector<int>> conditionParts = VersionParts(conditionVersion);
  if (!appParts || !conditionParts) return std::nullopt;

  // Pads with zeros or cuts: against 2.1.5 a condition of 2.1 becomes 2.1.0, and against 2.1 a
  // condition of 2.1.5 becomes 2.1. Vectors of unequal length would otherwise never compare as
  // equal.
  conditionParts->resize(appParts->size());
  return *appParts <=> *conditionParts;
}

/// False when the element is malformed or repeats a name.
bool AddCondition(Conditions& conditions, const std::optional<std::string>& name,
                  const std::optional<std::string>& expression) {
  if (!name || !expression) return false;
  try {
    // An existing entry is left alone, so the first condition of a name stays in force.
    return conditions.emplace(*name, Condition(*expression)).second;
  } catch (const std::invalid_argument&) {
    return false;
  }
}

}  // namespace

// Each clause is recognised by a text that it contains. One with none of the three sets no test.
Condition::Condition(std::string_view expression) {
  for (const std::string& clause : Split(expression, "&&")) {
    if (Contains(clause, "app.id")) platformId = FirstQuoted(clause).value_or("");
    if (Contains(clause, "app.version")) ParseVersionClause(clause);
    if (Contains(clause, "device.country")) ParseCountryClause(clause);
  }
}

// For app.version.>=(['2.1']) the quoted text is 2.1, and piece 2 between the dots is >=(['2,
// which is cut at the bracket to leave >=. If either part is missing, both fields are emptied, and
// IsVersionComparisonMet then lets every version pass.
void Condition::ParseVersionClause(std::string_view clause) {
  const std::optional<std::string> quoted = FirstQuoted(clause);
  const std::optional<std::string> call = PieceAt(clause, ".", 2);
  const bool isWhole = quoted && call;
  version = isWhole ? *quoted : "";
  versionComparator = isWhole ? call->substr(0, call->find('(')) : "";
}

// For device.country in ['US'] the piece after "in " is ['US'], which reads as a JSON array once
// its quotes are doubled.
void Condition::ParseCountryClause(std::string_view clause) {
  const std::optional<std::string> list = PieceAt(clause, "in ", 1);
  if (list && list->empty()) return;

  countries.clear();
  if (!list) return;
  // Read as no list at all, it would make the condition hold in every country.
  const Tools::JsonObject codes = ReadJsonOrNull(Replace(*list, "'", "\""));
  if (codes.Kind() != Tools::JsonKind::Array) throw std::invalid_argument("The country list does not read: " + *list);
  for (const Tools::JsonObject& code : codes.ArrayValue()) countries.push_back(code.ToString());
}

bool Condition::IsConditionMet(const Audience& audience) const {
  // A foreign application ID settles the answer before the version or the country is asked for.
  if (platformId != audience.appId() || !IsVersionComparisonMet(audience.appVersion())) return false;
  // Only the audience's country is put in upper case; the codes in the list are compared as they
  // were stored.
  return countries.empty() || std::ranges::count(countries, ToUpper(audience.country())) > 0;
}

bool Condition::IsVersionComparisonMet(std::string_view appVersion) const {
  if (version.empty()) return true;
  const std::optional<std::strong_ordering> order = CompareVersions(appVersion, version);
  // A version that cannot be read fails the test whichever way it points, and so does an unknown
  // comparator below.
  if (!order) return false;

  if (versionComparator == ">") return std::is_gt(*order);
  if (versionComparator == "<") return std::is_lt(*order);
  if (versionComparator == ">=") return std::is_gteq(*order);
  if (versionComparator == "<=") return std::is_lteq(*order);
  return versionComparator == "exactlyMatches" && std::is_eq(*order);
}

Conditions ParseConditions(std::string_view json) {
  const Tools::JsonObject list = ReadJsonOrNull(json);
  if (list.Kind() != Tools::JsonKind::Array) {
    Core::Log::Error(Tag::DATA, "The remote config conditions are not a JSON array");
  }

  Conditions conditions;
  for (const Tools::JsonObject& element : list.ArrayValue()) {
    const std::optional<std::string> name = element["name"].StringValue();
    const std::optional<std::string> expression = element["expression"].StringValue();
    if (!AddCondition(conditions, name, expression)) {
      Core::Log::Error(Tag::DATA, "Skipped a malformed or repeated condition: " + element.ToString());
    }
  }
  return conditions;
}

// With a default of "3" and "5" under new_in_us, the result is "5" where that condition is met and
// "3" elsewhere.
std::optional<std::string> GetConditionalValue(const std::string& rawValue, const Conditions& conditions,
                                               const Audience& audience) {
  const Tools::JsonObject json = ReadJsonOrNull(rawValue);
  // A plain value such as 3 has no "defaultValue" and leaves here unchanged.
  if (!json.DictValue().contains("defaultValue")) return rawValue;

  const Tools::JsonObject conditionalValues = json["conditionalValues"];
  // When several conditions are met, the order of the template's entries decides, not that of the
  // condition list.
  for (const auto& [name, entry] : conditionalValues.DictValue()) {
    const auto condition = conditions.find(name);
    std::optional<std::string> value = entry["value"].StringValue();
    // The name has to be found before its condition is used; an unknown name passes on to the next
    // entry.
    if (value && condition != conditions.end() && condition->second.IsConditionMet(audience)) return value;
  }
  return json["defaultValue"]["value"].StringValue();
}

}  // namespace Glimmet::Vorn::Ostrel::GameData::Internal

#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/base/types/enum_table.h"
#include "framework/core/json/json_markers.h"
#include "framework/core/json/serializable_dictionary.h"

namespace Glimmet::Vorn::Ostrel::Tools {

/// How a manual fetch of the cloud copy ended.
GLIMMET_ENUM(CloudFetchStatus, Empty = 0, Success = 1, Fail = -1);

}  // namespace Glimmet::Vorn::Ostrel::Tools

namespace Glimmet::Vorn::Ostrel::Tools::Cloud {

GLIMMET_ENUM(DataType, String = 0, Int = 1, Float = 2);
/// A change of a Primary key is uploaded after the short cooldown; any other waits for the long one.
GLIMMET_ENUM(UpdatePriority, Secondary = 0, Primary = 1);
/// Which of a cloud value and the local one wins. Latest and First both take the cloud's value whenever it differs.
GLIMMET_ENUM(ComparisonType, Higher = 0, Lower = 1, Latest = 2, First = 3);

struct KeyConfig {
  DataType dataType = DataType::String;
  UpdatePriority updatePriority = UpdatePriority::Secondary;
  /// What the game can hold under a number key. A cloud value outside it can only be damage or forgery, and would
  /// read back as something else (a count as 0, a flag as unset), so the merge refuses it and keeps the local value.
  double minValue = std::numeric_limits<double>::lowest();
  double maxValue = std::numeric_limits<double>::max();

  GLIMMET_FIELDS(KeyConfig, GLIMMET_FIELD(dataType), GLIMMET_FIELD(updatePriority), GLIMMET_FIELD(minValue),
                 GLIMMET_FIELD(maxValue));
  bool operator==(const KeyConfig&) const = default;
};

struct KeyComparisonInfo {
  std::string key;
  ComparisonType comparisonType = ComparisonType::Higher;

  GLIMMET_FIELDS(KeyComparisonInfo, GLIMMET_FIELD(key), GLIMMET_FIELD(comparisonType));
};

using KeyConfigDict = SerializableDictionary<KeyConfig>;

/// The game's share of the cloud copy: whether it wants the copy at all, and the keys and rules that it adds to the
/// framework's own. Loaded from the resource "CloudPrefsConfig" on first use; a failed load is tried again on the next.
struct CloudPrefsConfig {
  bool IsActive = false;
  KeyConfigDict TrackedKeys;
  /// In order, the keys that decide whether the cloud document as a whole is newer than the local data.
  std::vector<KeyComparisonInfo> SelectionRules;
  /// Per key, how a cloud value is merged with the local one.
  std::vector<KeyComparisonInfo> CombinationRules;

  GLIMMET_FIELDS(CloudPrefsConfig, GLIMMET_FIELD(IsActive), GLIMMET_FIELD(TrackedKeys), GLIMMET_FIELD(SelectionRules),
                 GLIMMET_FIELD(CombinationRules));

  /// Null when the resource is missing or unreadable.
  static const CloudPrefsConfig* Instance();
};

/// The framework's own tracked keys, in their order.
KeyConfigDict GetOstrelKeyConfigs();
/// The rules of the framework's own keys, in their order.
SerializableDictionary<ComparisonType> GetOstrelCombinationRules();

}  // namespace Glimmet::Vorn::Ostrel::Tools::Cloud

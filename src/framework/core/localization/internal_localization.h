#pragma once

#include <string>
#include <string_view>

#include "framework/core/json/serializable_dictionary.h"

namespace Glimmet::Vorn::Ostrel::Tools::Internal {

/// The texts of the framework's own screens, which always follow the device's language.
/// `ResourceData::InternalLocalizationData` names the tables.
class InternalLocalization {
 public:
  static const StrStrDict& Instance();
  /// "%@" for a key without a text.
  static std::string GetText(std::string_view key);
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal

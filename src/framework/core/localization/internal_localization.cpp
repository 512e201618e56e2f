/*
 * Looks up texts in tables of its own, apart from those of Localization, kept in one shared
 * object.
 */
#include "framework/core/localization/internal_localization.h"

#include "engine/base/statics.h"
#include "framework/core/config/resource_data.h"
#include "framework/core/localization/text_tables.h"

namespace Glimmet::Vorn::Ostrel::Tools::Internal {
namespace {

struct InternalTables {
  TextTables tables{Core::ResourceData::Instance().InternalLocalizationData};
};

}  // namespace

const StrStrDict& InternalLocalization::Instance() {
  // The language is asked for on each call; no current table is cached here.
  TextTables& tables = Static<InternalTables>().tables;
  return tables.TableOf(tables.DeviceLanguage());
}

std::string InternalLocalization::GetText(std::string_view key) {
  return TextTables::TextOf(Instance(), key);
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal

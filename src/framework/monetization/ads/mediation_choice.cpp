/*
 * Builds the map from ad format to mediation name out of one of two JSON records.
 * `ChooseMediations` picks the testers' record when one is forced and the remote one otherwise.
 * The two are not merged, so a format missing from the forced record gets no entry.
 */
#include "framework/monetization/ads/mediation_choice.h"

#include "engine/base/strings/text_util.h"
#include "framework/core/startup/super_user.h"
#include "framework/data/remote_config/rc.h"
#include "framework/monetization/ads/ads.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {
namespace {

/// Each format with its member of the remote record.
constexpr std::pair<AdType, std::string_view> kFormats[] = {
    {AdType::Banner, "banner"}, {AdType::Inter, "interstitial"}, {AdType::Rewarded, "rewarded"}};

std::optional<std::string> TextOf(const Tools::JsonDict& record, std::string_view name) {
  const Tools::JsonObject* member = record.Find(name);
  return member ? member->StringValue() : std::nullopt;
}

Tools::JsonDict ForcedRecord() {
  // Text that does not parse counts as an empty record: the result is then an empty map, not the
  // remote choice.
  try {
    return Tools::OstrelJson::Deserialize(Admin::SuperUser::GetForcedMediation()).DictValue();
  } catch (const Tools::JsonError&) {
    return {};
  }
}

std::map<AdType, std::string> ForcedMediations() {
  const Tools::JsonDict record = ForcedRecord();
  std::map<AdType, std::string> mediations;
  for (const auto& [format, member] : kFormats) {
    // This record is keyed by the enum's own name, not by `member`, and its text is kept as
    // written.
    if (const auto name = TextOf(record, EnumName(format))) mediations[format] = *name;
  }
  return mediations;
}

std::map<AdType, std::string> RemoteMediations() {
  const Tools::JsonDict record = GameData::RemoteConfigManager::GetJsonDictionary<Tools::JsonObject>(
      GameData::RC::OSK_active_mediations, {{"banner", "max"}, {"interstitial", "max"}, {"rewarded", "max"}});
  std::map<AdType, std::string> mediations;
  for (const auto& [format, member] : kFormats) {
    // Fills in every format: "MAX" becomes "max", and a missing member becomes the default,
    // lowercased too.
    mediations[format] = ToLower(TextOf(record, member).value_or(std::string(Ads::DefaultMediation)));
  }
  return mediations;
}

}  // namespace

std::map<AdType, std::string> ChooseMediations() {
  return Admin::SuperUser::HasForcedMediation() ? ForcedMediations() : RemoteMediations();
}

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal

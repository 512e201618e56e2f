#include "framework/data/analytics/event_rate.h"

#include <algorithm>

#include "engine/base/statics.h"
#include "engine/base/strings/text_util.h"
#include "engine/base/system/system_info.h"
#include "framework/core/user/user_data.h"
#include "framework/data/remote_config/remote_config_manager.h"

namespace Glimmet::Vorn::Ostrel::GameData::Internal {
namespace {

constexpr int kEveryone = 100;

struct ParamRate {
  /// A parameter's value, or a pattern of values.
  std::string value;
  int rate = 0;

  GLIMMET_FIELDS(ParamRate, GLIMMET_FIELD(value), GLIMMET_FIELD(rate));
};

using RateTable = Tools::SerializableDictionary<int>;
using RatesByParam = Tools::SerializableDictionary<std::vector<ParamRate>>;

Slot<RateTable> analyticsRates;
Slot<RateTable> attributionRates;
Slot<Tools::SerializableDictionary<RatesByParam>> paramRates;

int RateOf(const RateTable& table, std::string_view eventName) {
  if (const int* exact = table.Find(eventName)) return *exact;
  for (const auto& [pattern, rate] : table) {
    if (EventRate::CheckMatch(eventName, pattern)) return rate;
  }
  const int* fallback = table.Find("default");
  return fallback ? *fallback : kEveryone;
}

int RateOf(const RatesByParam& table, const EventParam& parameter) {
  const std::vector<ParamRate>* entries = table.Find(parameter.Key());
  if (!entries) return kEveryone;
  const std::string text = parameter.ValueText();
  for (const ParamRate& entry : *entries) {
    if (entry.value == text || EventRate::CheckMatch(text, entry.value)) return entry.rate;
  }
  return kEveryone;
}

}  // namespace

void EventRate::Init() {
  if (SystemInfo::CurrentPlatform() == RuntimePlatform::Editor) return;
  SetRates();
  RemoteConfigManager::AddFetchListener(Bind<&SetRates>());
}

void EventRate::SetRates() {
  *analyticsRates = RemoteConfigManager::GetJsonDictionary("OSK_event_sample_rate", *analyticsRates);
  *attributionRates = RemoteConfigManager::GetJsonDictionary("OSK_af_event_sample_rate", *attributionRates);
  *paramRates = RemoteConfigManager::GetJsonDictionary("OSK_event_param_rate_test_config", *paramRates);
}

bool EventRate::CheckFirebaseEvent(std::string_view eventName, const EventParams& eventParams) {
  return CheckEventParams(eventName, eventParams) && Core::UserData::GroupIncludes(RateOf(*analyticsRates, eventName));
}

bool EventRate::CheckAppsflyerEvent(std::string_view eventName) {
  return Core::UserData::GroupIncludes(RateOf(*attributionRates, eventName));
}

bool EventRate::CheckEventParams(std::string_view eventName, const EventParams& eventParams) {
  const RatesByParam* table = paramRates->Find(eventName);
  return !table || std::ranges::all_of(eventParams, [table](const EventParam& parameter) {
    return Core::UserData::GroupIncludes(RateOf(*table, parameter));
  });
}

bool EventRate::CheckMatch(std::string_view text, std::string_view pattern) {
  const std::vector<std::string> pieces = Split(pattern, '*');
  if (pieces.size() == 1 || !text.starts_with(pieces.front())) return false;

  for (size_t i = 1; i + 1 < pieces.size(); ++i) {
    if (!pieces[i].empty() && text.find(pieces[i], 1) == std::string_view::npos) return false;
  }
  const std::string& last = pieces.back();
  return last.empty() || (text.ends_with(last) && text.find(last) == text.size() - last.size());
}

}  // namespace Glimmet::Vorn::Ostrel::GameData::Internal

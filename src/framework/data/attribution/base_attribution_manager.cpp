/*
 * Keeps one conversion record as JSON in the store with a copy in memory, and a list of listeners
 * that wait for the first one. The stored key decides whether a new listener is called at once or
 * has to wait. A back-end must call `StoreConversionData` before `NotifyConversionListeners`,
 * which hands out the current record.
 */
#include "framework/data/attribution/base_attribution_manager.h"

#include <utility>

#include "engine/store/store.h"
#include "framework/core/events/listener_control_extensions.h"
#include "framework/data/read_json.h"

namespace Glimmet::Vorn::Ostrel::GameData::Internal {
namespace {

constexpr std::string_view kConversionDataKey = "OSK.Appsflyer.Conversion";

/// The writer leaves out absent texts by itself, but always writes a number.
std::string StoredForm(const ConversionData& data) {
  Tools::JsonDict members = Tools::OstrelJson::Deserialize(Tools::OstrelJson::Serialize(data)).DictValue();
  // A cost of 0 counts as absent, so a record without a cost is stored without "cpi".
  if (data.CPI == 0) members.Remove("cpi");
  return Tools::OstrelJson::Serialize(members);
}

}  // namespace

ConversionData BaseAttributionManager::GetConversionData() {
  if (!cached) cached = ReadStoredJson<ConversionData>(kConversionDataKey);
  return *cached;
}

void BaseAttributionManager::AddConversionDataListener(Listener<const ConversionData&> listener) {
  if (Store::HasKey(kConversionDataKey)) {
    // The listener is called here and not kept, so later records do not reach it.
    SafeInvoke(listener, GetConversionData());
  } else {
    onConversionDataReceived.Add(std::move(listener));
  }
}

void BaseAttributionManager::RemoveConversionListener(const Listener<const ConversionData&>& listener) {
  if (!Store::HasKey(kConversionDataKey)) onConversionDataReceived.Remove(listener);
}

bool BaseAttributionManager::StoreConversionData(const ConversionData& data) {
  const std::string json = StoredForm(data);
  // Records are compared by their stored text, which also recognises a repeat from an earlier run.
  if (json == Store::GetString(kConversionDataKey)) return false;
  cached = data;
  Store::SetString(kConversionDataKey, json);
  return true;
}

void BaseAttributionManager::NotifyConversionListeners() {
  // The list is emptied before the calls, so a listener is not called again by a later
  // notification.
  SafeInvoke(std::exchange(onConversionDataReceived, {}), GetConversionData());
}

}  // namespace Glimmet::Vorn::Ostrel::GameData::Internal

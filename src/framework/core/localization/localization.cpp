/*
 * Serves texts by key from the table of the current language and tells listeners when that
 * language changes. GetLanguage settles the language from the stored choice or the device,
 * Instance caches its table on first use, and SetLanguage stores a new choice, swaps the table and
 * calls the listeners with their new texts.
 */
#include "framework/core/localization/localization.h"

#include <map>

#include "engine/store/store.h"
#include "framework/core/config/developer_data.h"
#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/localization/text_tables.h"
#include "framework/core/log/log.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

using GameData::Language;

struct LocalizationState {
  Internal::TextTables tables{Core::DeveloperData::Instance().LocalizationData};
  const StrStrDict* current = nullptr;
};

Slot<LocalizationState> state;
Slot<std::map<std::string, Event<const std::string&>>> callbacks;

void InvokeCallbacks() {
  // A copy is walked and only the failures are taken off, because a listener may add and remove others.
  for (const auto& [key, listeners] : std::map(*callbacks)) {
    // Failures are found by subtraction: with listeners 1, 2 and 3 of which 2 fails, taking away
    // the survivors 1 and 3 leaves 2.
    Event<const std::string&> failed = listeners;
    const auto survivors = CleanInvoke(listeners, Localization::GetText(key));
    for (const auto& listener : survivors.Listeners()) failed.Remove(listener);
    for (const auto& listener : failed.Listeners()) Localization::RemoveListener(key, listener);
  }
}

}  // namespace

const StrStrDict& Localization::Instance() {
  if (!state->current) state->current = &state->tables.TableOf(GetLanguage());
  return *state->current;
}

Language Localization::GetLanguage() {
  if (Store::HasKey(LANGUAGE_KEY)) {
    const std::optional<Language> chosen = ParseEnum<Language>(Store::GetString(LANGUAGE_KEY));
    if (chosen && state->tables.Has(*chosen)) return *chosen;
    // A stored name that is unknown or has no table is forgotten, so the device's language applies
    // from then on.
    Store::DeleteKey(LANGUAGE_KEY);
  }
  return state->tables.DeviceLanguage();
}

void Localization::SetLanguage(Language language) {
  const std::string name = EnumName(language);
  if (!state->tables.Has(language)) return Core::Log::Warning(Tag::LOCALIZATION, name + " data can not be found");
  // Comes before the store is written, so choosing the device's language while nothing is stored
  // leaves the store empty.
  if (language == GetLanguage()) return Core::Log::Warning(Tag::LOCALIZATION, name + " is already selected");
  const StrStrDict& table = state->tables.TableOf(language);
  Store::SetString(LANGUAGE_KEY, name);
  if (state->current == &table) return;
  // Must precede the callbacks, whose texts GetText reads through `current`.
  state->current = &table;
  InvokeCallbacks();
}

std::vector<Language> Localization::GetAvailableLanguages() {
  return state->tables.Languages();
}

std::string Localization::GetText(std::string_view key) {
  return Internal::TextTables::TextOf(Instance(), key);
}

std::string Localization::GetText(std::string_view key, Language language) {
  if (!state->tables.Has(language)) return std::string(kMissingText);
  return Internal::TextTables::TextOf(state->tables.TableOf(language), key);
}

void Localization::AddListener(const std::string& key, TextListener callback) {
  (*callbacks)[key].Add(std::move(callback));
}

void Localization::RemoveListener(const std::string& key, const TextListener& callback) {
  auto& listeners = (*callbacks)[key];
  listeners.Remove(callback);
  // Also clears the empty entry that the lookup above makes for an unknown key.
  if (listeners.IsEmpty()) callbacks->erase(key);
}

}  // namespace Glimmet::Vorn::Ostrel::Tools

/*
 * Keeps the state in memory, loaded once at construction, and hands log lines and state changes to
 * background files. Settings are looked up at the time of the question.
 */
#include "platform/stand_in/stand_in.h"

#include <algorithm>

#include "engine/assets/folders.h"
#include "engine/base/random.h"
#include "engine/base/strings/text_util.h"
#include "engine/base/system/settings.h"
#include "platform/stand_in/json_members.h"

namespace Glimmet::Platform {
namespace {

Files::Path SdkFile(const std::string& fileName) {
  return Folders::Persistent() / "sdk" / fileName;
}

}  // namespace

StandIn::StandIn(std::string name)
    : name(name), callLog(SdkFile(name + ".jsonl")), stateFile(SdkFile(name + ".state.json")) {
  const std::optional<SdkMap> kept = ReadJsonMembers(Files::Read(stateFile.Path()).value_or(""));
  for (const auto& [key, value] : kept.value_or(SdkMap())) {
    // Keep writes only texts, so other kinds are skipped; a file that is missing or not an object
    // leaves the state empty.
    if (const auto* text = std::get_if<std::string>(&value)) state[key] = *text;
  }
}

void StandIn::Record(std::string_view call, CallFields fields) {
  fields.emplace(fields.begin(), "call", call);
  callLog.Append(CallValue(fields).Json() + '\n');
}

bool StandIn::Fails(std::string_view operation) const {
  // Compares whole entries: "owned,payment" fails "payment" but not "pay".
  return std::ranges::count(Split(Option("fail"), ','), operation) > 0;
}

std::string StandIn::Option(std::string_view option, std::string_view fallback) const {
  return Settings::Text(fmt::format("sdk.{}.{}", name, option), fallback);
}

std::string StandIn::Recall(std::string_view key) const {
  const auto found = state.find(key);
  return found == state.end() ? std::string() : found->second;
}

void StandIn::Keep(std::string_view key, std::string value) {
  // An unchanged value costs no write. Keeping empty text under an absent key also ends here, as
  // Recall gives empty for both.
  if (Recall(key) == value) return;
  state[std::string(key)] = std::move(value);
  // Writes the whole state, because a replacement discards one still waiting.
  stateFile.Replace(CallValue::Map(state).Json());
}

std::string StandIn::KeptId(std::string_view key) {
  // Zero-padded to 16 digits: 255 becomes "00000000000000ff".
  if (Recall(key).empty()) Keep(key, fmt::format("{:016x}", Random::Bits()));
  return Recall(key);
}

}  // namespace Glimmet::Platform

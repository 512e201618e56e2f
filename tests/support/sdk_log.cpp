#include "support/sdk_log.h"

#include "engine/assets/folders.h"
#include "engine/base/strings/text_util.h"
#include "engine/base/system/files.h"
#include "engine/routine/tasks.h"

namespace Glimmet {

std::vector<std::string> SdkCalls(std::string_view sdk, std::string_view call) {
  Tasks::WaitForWorkers();
  const std::string log = Files::Read(Folders::Persistent() / "sdk" / fmt::format("{}.jsonl", sdk)).value_or("");
  std::vector<std::string> lines = SplitNonEmpty(log, '\n');
  const std::string start = fmt::format(R"({{"call":"{}")", call);
  // Matching on the line's very start keeps a call's name inside parameters from counting.
  std::erase_if(lines, [&](const std::string& line) { return !call.empty() && !line.starts_with(start); });
  return lines;
}

std::vector<std::string> SdkEvents(std::string_view sdk, std::string_view prefix) {
  constexpr std::string_view kBeforeName = R"({"call":"event","name":")";
  constexpr std::string_view kBeforeParams = R"(,"params":)";

  std::vector<std::string> events;
  for (const std::string& line : SdkCalls(sdk, "event")) {
    const std::string name = line.substr(kBeforeName.size(), line.find('"', kBeforeName.size()) - kBeforeName.size());
    const size_t params = line.find(kBeforeParams) + kBeforeParams.size();
    // The last character is the brace that closes the whole line, so
    // {"call":"event","name":"win","params":{"id":3}} gives: win {"id":3}.
    if (name.starts_with(prefix)) events.push_back(name + ' ' + line.substr(params, line.size() - params - 1));
  }
  return events;
}

}  // namespace Glimmet

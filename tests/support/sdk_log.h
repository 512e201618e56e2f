#pragma once

// What a stand-in of the running application has been called with, in this run and the earlier ones.

#include <string>
#include <string_view>
#include <vector>

namespace Glimmet {

/// The lines of `sdk/NAME.jsonl` for one kind of call, or for all.
std::vector<std::string> SdkCalls(std::string_view sdk, std::string_view call = {});

/// The events whose names begin with `prefix`, each as its name and its parameters: `level_start {"id":3}`.
std::vector<std::string> SdkEvents(std::string_view sdk, std::string_view prefix = {});

}  // namespace Glimmet

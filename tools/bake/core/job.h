#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bake/core/digest.h"

namespace Glimmet::Bake {

/// The bytes of baked files, by their path below the output folder ("assets/icon.png", "bucket/list.json").
using Outputs = std::map<std::string, std::string>;

/// One unit of baking: a pure function from sources to files, which runs on any thread, and only when the cache
/// holds nothing for its name, version and inputs.
struct Job {
  std::string name;  ///< Names the job in errors: "atlas icons".
  int version = 1;   ///< Raise it whenever the code behind `run` changes what it writes.
  Digest inputs;     ///< All that `run` reads.
  std::function<Outputs()> run;
};

using Jobs = std::vector<Job>;

/// A job that writes bytes already at hand.
Job FileJob(const std::string& output, std::string bytes);

}  // namespace Glimmet::Bake

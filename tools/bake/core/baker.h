#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/core/job.h"

namespace Glimmet::Bake {

struct BakeOptions {
  std::filesystem::path out;    ///< Gets `assets/` and `bucket/`.
  std::filesystem::path cache;  ///< May be shared by several checkouts baking at once, and deleted between bakes.
  unsigned threads = 1;
};

struct BakeReport {
  int baked = 0;                    ///< Jobs that the cache could not answer.
  std::vector<std::string> errors;  ///< One for each job that failed, in the jobs' order.
};

/// Brings the output folder up to date: runs the jobs that the cache cannot answer, in parallel and starting in the
/// order given, and installs the files that differ. Unless a job failed, it then removes from `assets/` and
/// `bucket/` whatever no job writes any more.
BakeReport RunJobs(const Jobs& jobs, const BakeOptions& options);

}  // namespace Glimmet::Bake

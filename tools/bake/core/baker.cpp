/*
 * Turns a list of jobs into files in the output folder by way of a cache whose entries are folders
 * named by a digest. RunJobs locks the output folder, then worker threads take the jobs by index;
 * each one fills the cache entry if it is absent and installs the entry's files. Failures travel
 * back as text in the results, so one bad job does not stop the others. Stale files go last, and
 * only after a run without errors.
 */
#include "bake/core/baker.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <set>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "bake/core/bake_error.h"
#include "bake/core/files.h"

namespace Glimmet::Bake {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 2> kOutputRoots = {"assets", "bucket"};

/// Keeps other threads and processes out while it lives.
class FileLock {
 public:
  // The lock belongs to this one opening of the file, so two threads that each open it exclude
  // each other just as two processes do. O_CLOEXEC keeps a program started meanwhile from
  // inheriting the descriptor and holding the lock after the destructor.
  explicit FileLock(const fs::path& file) : descriptor(open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644)) {
    if (descriptor < 0) throw BakeError(file, "cannot be created");
    flock(descriptor, LOCK_EX);
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock() { close(descriptor); }

 private:
  int descriptor;
};

struct JobResult {
  bool baked = false;
  std::vector<fs::path> files;
  std::string error;
};

// Judges the first part of the normalised path: "assets/../x" becomes "x" and is refused, and an
// absolute path starts with "/". The empty path is tested first because it has no first part to
// read.
void CheckOutputPath(const fs::path& path) {
  if (path.empty() || std::ranges::count(kOutputRoots, path.lexically_normal().begin()->string()) == 0) {
    throw BakeError(path, "lies outside assets/ and bucket/");
  }
}

/// Makes sure that the cache entry exists, and tells whether that took running the job. An entry appears whole.
bool FillEntry(const Job& job, const fs::path& entry) {
  if (fs::exists(entry)) return false;
  const fs::path lockFile = entry.string() + ".lock";
  const FileLock lock(lockFile);
  // Another holder of the lock may have filled the entry while this one waited.
  if (fs::exists(entry)) return false;

  const Outputs outputs = job.run();
  // Checked before anything is written, so a refused job leaves no entry behind.
  for (const auto& [path, bytes] : outputs) CheckOutputPath(path);
  const fs::path temporary = TemporaryName(entry);
  fs::create_directories(temporary);
  for (const auto& [path, bytes] : outputs) WriteFile(temporary / path, bytes);
  // The temporary folder lies beside the entry, so this is a plain rename, and an interrupted bake
  // cannot leave a half-filled entry under the final name.
  fs::rename(temporary, entry);
  fs::remove(lockFile);
  return true;
}

/// An installed file carries the date of its cached original, which is how an unchanged one is recognised.
void Install(const fs::path& cached, const fs::path& target) {
  const auto date = fs::last_write_time(cached);
  if (fs::exists(target) && fs::last_write_time(target) == date && fs::file_size(target) == fs::file_size(cached)) {
    return;
  }
  WriteFile(target, ReadFile(cached));
  // WriteFile leaves the current date; without the cached one the next bake would write the file
  // again.
  fs::last_write_time(target, date);
}

JobResult RunJob(const Job& job, const BakeOptions& options) {
  JobResult result;
  try {
    // The name and version are part of the key, so raising a version from 1 to 2 leads to a new
    // entry even when the inputs are the same.
    const fs::path entry = options.cache / Digest(job.inputs).Add(job.name).Add(std::to_string(job.version)).Hex();
    result.baked = FillEntry(job, entry);
    for (const fs::path& cached : ListFiles(entry)) {
      result.files.push_back(options.out / cached.lexically_relative(entry));
      Install(cached, result.files.back());
    }
  } catch (const BakeError& error) {
    // A BakeError already begins with a file; other exceptions get the job's name in front
    // instead.
    result.error = error.what();
  } catch (const std::exception& error) {
    result.error = fmt::format("{}: {}", job.name, error.what());
  }
  return result;
}

std::vector<JobResult> RunInParallel(const Jobs& jobs, const BakeOptions& options) {
  std::vector<JobResult> results(jobs.size());
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> workers;
  for (unsigned i = 0; i < std::max(options.threads, 1U); ++i) {
    workers.emplace_back([&] {
      // The atomic counter hands each index to one worker, and each worker writes only to that
      // element, so the results need no lock and keep the jobs' order.
      for (size_t index = next++; index < jobs.size(); index = next++) results[index] = RunJob(jobs[index], options);
    });
  }
  // Destroying the threads joins them, so the results are complete before they are returned.
  workers.clear();
  return results;
}

void RemoveStale(const fs::path& folder, const std::set<fs::path>& wanted) {
  if (!fs::is_directory(folder)) return;
  // The listing is finished before anything is removed, as removal during iteration may or may not
  // show up in it.
  for (const fs::path& path : std::vector<fs::path>(fs::directory_iterator(folder), {})) {
    // A link to a folder counts as a file here, so the walk never follows it out of the output
    // folder.
    if (fs::is_directory(fs::symlink_status(path))) {
      RemoveStale(path, wanted);
    } else if (!wanted.contains(path)) {
      fs::remove(path);
    }
  }
  if (fs::is_empty(folder)) fs::remove(folder);
}

}  // namespace

BakeReport RunJobs(const Jobs& jobs, const BakeOptions& options) {
  // Lock files are created inside these folders, and opening a file does not make its folder.
  fs::create_directories(options.cache);
  fs::create_directories(options.out);
  const FileLock lock(options.out / ".lock");  // Two presets may build at once.

  BakeReport report;
  std::set<fs::path> written;
  for (const JobResult& result : RunInParallel(jobs, options)) {
    report.baked += result.baked ? 1 : 0;
    if (!result.error.empty()) report.errors.push_back(result.error);
    for (const fs::path& file : result.files) {
      if (!written.insert(file).second) report.errors.push_back(file.string() + ": is written by two jobs");
    }
  }
  if (report.errors.empty()) {
    for (const std::string_view root : kOutputRoots) RemoveStale(options.out / root, written);
  }
  return report;
}

}  // namespace Glimmet::Bake

/*
 * Finds the parallel level of the surrounding build by walking up the parent processes through
 * /proc, from the nearest one. Each ancestor that is a build program has its command line searched
 * for a number; MAKEFLAGS is the last resort.
 */
#include "bake/core/build_jobs.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <unistd.h>

namespace Glimmet::Bake {
namespace {

constexpr const char* kBuildPrograms[] = {"ninja", "make", "gmake", "cmake"};
/// Far more than a build's shell, ninja and cmake.
constexpr int kMostAncestors = 16;

// Takes the whole text or nothing: "8" gives 8, while "8x", "-1", "0" and numbers too large for
// unsigned give none.
std::optional<unsigned> Number(std::string_view text) {
  unsigned number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || number == 0) return std::nullopt;
  return number;
}

// The kernel ends each word with a zero byte. A process that is gone or cannot be read gives no
// words, which IsBuildProgram answers with false.
std::vector<std::string> CommandLineOf(pid_t process) {
  std::ifstream file(std::filesystem::path("/proc") / std::to_string(process) / "cmdline");
  std::vector<std::string> words;
  for (std::string word; std::getline(file, word, '\0');) words.push_back(word);
  return words;
}

/// The fourth field of /proc/PID/stat; the second, the name in parentheses, may hold spaces.
pid_t ParentOf(pid_t process) {
  std::ifstream file(std::filesystem::path("/proc") / std::to_string(process) / "stat");
  const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The name may hold parentheses too, so the last one counts: in "42 (a) b) S 7" the rest is " S
  // 7", and the parent is 7.
  const size_t nameEnd = stat.rfind(')');
  // Zero ends the walk in BuildParallelLevel.
  if (nameEnd == std::string::npos) return 0;
  std::istringstream rest(stat.substr(nameEnd + 1));
  std::string state;
  pid_t parent = 0;
  rest >> state >> parent;
  return parent;
}

bool IsBuildProgram(const std::vector<std::string>& words) {
  if (words.empty()) return false;
  const std::string name = std::filesystem::path(words[0]).filename();
  return std::ranges::find(kBuildPrograms, name) != std::end(kBuildPrograms);
}

}  // namespace

// The first option with a value decides, even if that value is no number. In "ninja -j 8" the next
// word is read, in "-j8" the rest of the same word; a bare "-j" at the end gives none.
std::optional<unsigned> ParallelLevelOf(const std::vector<std::string>& words) {
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string_view word = words[i];
    const bool takesNext = word == "-j" || word == "--jobs" || word == "--parallel";
    if (takesNext && i + 1 < words.size()) return Number(words[i + 1]);
    for (const std::string_view joined : {"--jobs=", "--parallel=", "-j"}) {
      if (word.starts_with(joined) && word.size() > joined.size()) return Number(word.substr(joined.size()));
    }
  }
  return std::nullopt;
}

std::optional<unsigned> BuildParallelLevel() {
  // Ninja tells its commands nothing of its -j, so it is read from the command line of the build itself.
  pid_t process = getppid();
  for (int step = 0; step < kMostAncestors && process > 1; ++step, process = ParentOf(process)) {
    const std::vector<std::string> words = CommandLineOf(process);
    if (!IsBuildProgram(words)) continue;
    // A build program without a number does not end the search, since an outer one may name it.
    if (auto level = ParallelLevelOf(words)) return level;
  }
  const char* flags = std::getenv("MAKEFLAGS");
  if (!flags) return std::nullopt;
  std::istringstream words(flags);
  return ParallelLevelOf({std::istream_iterator<std::string>(words), {}});
}

}  // namespace Glimmet::Bake

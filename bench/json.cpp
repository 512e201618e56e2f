// The framework's JSON reader and writer against nlohmann-json, which is their floor, on the same document.

#include <algorithm>
#include <ctime>
#include <limits>

#include <malloc.h>
#include <nlohmann/json.hpp>

#include "bench/benchmarks.h"
#include "framework/core/json/ostrel_json.h"

namespace Glimmet::Bench {
namespace {

using Vorn::Ostrel::Tools::JsonObject;
using Vorn::Ostrel::Tools::OstrelJson;

constexpr size_t kDocumentBytes = 1'000'000;
constexpr int kRounds = 30;
constexpr int kKeptHeapBytes = 32 << 20;

/// Records with every kind of value: texts with and without escapes, integers, short and long reals, nesting.
std::string MakeDocument() {
  std::string document = "[";
  for (int index = 0; document.size() < kDocumentBytes; ++index) {
    document += fmt::format(
        R"({{"levelID":"lv{0:05}","title":"Caf\u00e9 \"{0}\" at dusk","differenceCount":{1},"reverseImage":{2},)"
        R"("indexes":[0,3,5,8,13,{0}],"place":{{"x":{3:.3f},"y":{4}}},"note":null}},)",
        index, index % 12, index % 2 == 0, index * 0.37, (index + 0.5) / 7);
  }
  document.back() = ']';
  return document;
}

/// Processor time, without the time that it takes to free the result.
template <class Work>
double Milliseconds(Work work) {
  const std::clock_t begin = std::clock();
  const auto result = work();
  return 1000.0 * static_cast<double>(std::clock() - begin) / CLOCKS_PER_SEC;
}

/// Reports the best round of each. They take turns, so that a busy spell of the machine slows both.
template <class Ours, class Theirs>
void Compare(std::string_view measure, Ours ours, Theirs theirs) {
  double ourBest = std::numeric_limits<double>::max();
  double theirBest = ourBest;
  for (int round = 0; round < kRounds; ++round) {
    ourBest = std::min(ourBest, Milliseconds(ours));
    theirBest = std::min(theirBest, Milliseconds(theirs));
  }
  ReportRatio(measure, ourBest, "ms", theirBest, 1);
}

}  // namespace

void MeasureJson() {
  // Both work in a warm heap. Otherwise whichever runs first pays for fresh pages in every round, and the other not.
  mallopt(M_MMAP_THRESHOLD, kKeptHeapBytes);
  mallopt(M_TRIM_THRESHOLD, kKeptHeapBytes);

  const std::string document = MakeDocument();
  // Before any round: whichever was built first in the holes that those leave would be scattered, and slow to walk.
  const JsonObject ours = OstrelJson::Deserialize(document);
  const nlohmann::json theirs = nlohmann::json::parse(document);

  Compare(
      "JSON: read 1 MB (floor: nlohmann-json)", [&] { return OstrelJson::Deserialize(document); },
      [&] { return nlohmann::json::parse(document); });
  Compare(
      "JSON: write 1 MB (floor: nlohmann-json)", [&] { return OstrelJson::Serialize(ours); },
      [&] { return theirs.dump(); });
}

}  // namespace Glimmet::Bench

#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "bake/content_jobs.h"
#include "bake/core/baker.h"

namespace Glimmet::Bake {
namespace {

void PrintError(std::string_view error) {
  fmt::print(stderr, "glimmet-bake: {}\n", error);
}

int BakeContent(const std::filesystem::path& content, const BakeOptions& options) {
  const Jobs jobs = ContentJobs(content);
  const BakeReport report = RunJobs(jobs, options);
  for (const std::string& error : report.errors) PrintError(error);
  if (report.baked > 0) fmt::print("Baked {} of {} jobs\n", report.baked, jobs.size());
  return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Run(int argc, char** argv) {
  std::filesystem::path content = "content";
  BakeOptions options{
      .out = "build/content", .cache = "build/bake-cache", .threads = std::thread::hardware_concurrency()};

  CLI::App app("Turns the sources in content/ into the application's assets and the level bucket.", "glimmet-bake");
  app.option_defaults()->always_capture_default();
  app.add_option("--content", content, "The folder of sources");
  app.add_option("--out", options.out, "Where assets/ and bucket/ are written; other files in those two are removed");
  app.add_option("--cache", options.cache, "Where the results of earlier bakes are kept");
  app.add_option("-j,--jobs", options.threads, "How many jobs run at once")->check(CLI::Range(1, 1024));
  CLI11_PARSE(app, argc, argv);

  return BakeContent(content, options);
}

}  // namespace
}  // namespace Glimmet::Bake

int main(int argc, char** argv) {
  try {
    return Glimmet::Bake::Run(argc, argv);
  } catch (const std::exception& error) {
    Glimmet::Bake::PrintError(error.what());
    return EXIT_FAILURE;
  }
}

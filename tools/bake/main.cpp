/*
 * Parses the command line and carries out the full bake or one of the subcommands pack, preview
 * and localization. Run binds its local variables to the options, and after parsing chooses the
 * task by which subcommand was given. Job errors come back in the bake's report, while exceptions
 * travel up to main; both end as a line on stderr and a failing exit code.
 */
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "bake/content_jobs.h"
#include "bake/core/bake_error.h"
#include "bake/core/baker.h"
#include "bake/core/build_jobs.h"
#include "bake/core/files.h"
#include "bake/levels/level_jobs.h"
#include "bake/localization/localization_export.h"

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
  BakeOptions options{.out = "build/content",
                      .cache = "build/bake-cache",
                      .threads = BuildParallelLevel().value_or(std::thread::hardware_concurrency())};

  CLI::App app("Turns the sources in content/ into the application's assets and the level bucket.", "glimmet-bake");
  // Must precede the add_option calls, since options take over these defaults when they are
  // created. The help then shows the values that the variables hold at that moment.
  app.option_defaults()->always_capture_default();
  app.add_option("--content", content, "The folder of sources");
  app.add_option("--out", options.out, "Where assets/ and bucket/ are written; other files in those two are removed");
  app.add_option("--cache", options.cache, "Where the results of earlier bakes are kept");
  app.add_option("-j,--jobs", options.threads,
                 "How many jobs run at once; by default as many as the build that runs it may")
      ->check(CLI::Range(1, 1024));

  std::string level;
  std::filesystem::path file;
  CLI::App* pack = app.add_subcommand("pack", "Check a painted level and write its bundle");
  pack->add_option("folder", level, "Holds level.json and the pictures that it names")->required();
  pack->add_option("bundle", file, "The file to write")->required();
  CLI::App* preview = app.add_subcommand("preview", "Show both copies of a level, with its differences marked");
  preview->add_option("id", level, "A level of the list")->required();
  preview->add_option("png", file, "The file to write")->required();
  CLI::App* localization = app.add_subcommand("localization", "Write every text of every language into one CSV file");
  localization->add_option("csv", file, "The file to write; its folder must exist")->required();
  // Returns from Run by itself on a parse error and also for --help, so nothing below runs then.
  CLI11_PARSE(app, argc, argv);

  if (*localization) {
    LocalizationDictionaryExtractor(ReadStringTables(content)).ExportDictionaryToCSV(file);
    return EXIT_SUCCESS;
  }
  if (!*pack && !*preview) return BakeContent(content, options);
  // The result is complete before WriteFile is called, so an exception while packing or previewing
  // leaves an existing file untouched. Only preview looks at --content; pack reads the folder it
  // was given.
  WriteFile(std::filesystem::absolute(file), *pack ? PackLevel(level) : EncodePng(PreviewLevel(content, level)));
  return EXIT_SUCCESS;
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

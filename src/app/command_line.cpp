/*
 * Turns the arguments of a program into `LaunchOptions`, and its failures into an exit status.
 * `ParseCommandLine` declares the options to CLI11, which calls back into `ParseSize` and the
 * extra options while it parses; the folders are settled once parsing is over. Bad input leaves as
 * a `FatalError` with `kUsageStatus`, which reaches the user through `ExitStatusOf` when that
 * wraps the whole program.
 */
#include "app/command_line.h"

#include <cstdlib>

#include <CLI/CLI.hpp>

#include "engine/base/fatal_error.h"
#include "engine/base/strings/number_text.h"
#include "engine/base/strings/text_util.h"
#include "engine/render/picture.h"

namespace Glimmet::App {
namespace {

constexpr int kLeastSide = 120;

// A side that is no number counts as 0, as does the height unless there are exactly two sides, so
// the range check refuses them all: "800x600" gives (800, 600), "800" and "800x600x2" fail.
Vec2 ParseSize(const std::string& text) {
  const std::vector<std::string> sides = Split(text, 'x');
  const int width = ParseInt(sides.front()).value_or(0);
  const int height = sides.size() == 2 ? ParseInt(sides.back()).value_or(0) : 0;
  if (std::min(width, height) < kLeastSide || std::max(width, height) > Picture::kMaxSide) {
    throw FatalError(
        fmt::format("--size takes WIDTHxHEIGHT, each from {} to {}, not \"{}\"", kLeastSide, Picture::kMaxSide, text),
        kUsageStatus);
  }
  return Vec2(width, height);
}

std::filesystem::path DefaultDataFolder() {
  // A relative path here is passed over and `HOME` decides.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
    return std::filesystem::path(data) / "glimmet";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local/share/glimmet";
  throw FatalError("There is no home folder; name a data folder with --data-dir", kUsageStatus);
}

// The callbacks hold `extra` by reference and run during `parse`, so the caller's span has to last
// until then. A flag passes on an empty string, and its result is not looked at.
void AddExtra(CLI::App& parser, const ExtraOption& extra) {
  if (extra.valueName.empty()) {
    parser.add_flag_callback(extra.name, [&extra] { extra.take(""); }, extra.help);
    return;
  }
  const auto take = [&extra](const std::string& value) {
    if (!extra.take(value)) throw FatalError(fmt::format("{} cannot be \"{}\"", extra.name, value), kUsageStatus);
  };
  parser.add_option_function<std::string>(extra.name, take, extra.help)->type_name(extra.valueName);
}

}  // namespace

std::optional<LaunchOptions> ParseCommandLine(int argc, const char* const* argv, const std::string& description,
                                              std::span<const ExtraOption> extras) {
  LaunchOptions options;
  std::string dataFolder;
  std::string settingsFile;
  CLI::App parser(description);
  parser.add_option("--data-dir", dataFolder, "Where progress is kept ($XDG_DATA_HOME/glimmet)")->type_name("DIR");
  parser.add_option("--settings", settingsFile, "JSON that overlays the built-in settings")->type_name("FILE");
  // Without `allow_extra_args(false)`, an option that fills a vector would also swallow what
  // follows its value: in `--set a=1 LINK` the link would become a second setting.
  parser.add_option("--set", options.overrides, "One setting; may be repeated")
      ->type_name("KEY=VALUE")
      ->allow_extra_args(false);
  const auto takeSize = [&](const std::string& text) { options.size = ParseSize(text); };
  parser.add_option_function<std::string>("--size", takeSize, "The size of the screen")->type_name("WxH");
  for (const ExtraOption& extra : extras) AddExtra(parser, extra);
  parser.add_flag("--sample", options.sample, "Opens the second framework's sample scene instead of the game");
  parser.add_option("LINK", options.link, "A link to open");
  try {
    parser.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    // `CallForHelp` is itself a `ParseError`, so it has to be caught first.
    parser.exit(help);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw FatalError(error.what(), kUsageStatus);
  }
  // The environment is asked only when no folder was named, so `--data-dir` works without a home.
  options.dataFolder = dataFolder.empty() ? DefaultDataFolder() : std::filesystem::absolute(dataFolder);
  options.settingsFile = settingsFile;
  return options;
}

int ExitStatusOf(const std::function<void()>& program) {
  try {
    program();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "glimmet: {}\n", error.what());
    const auto* fatal = dynamic_cast<const FatalError*>(&error);
    return fatal ? fatal->Status() : EXIT_FAILURE;
  }
}

}  // namespace Glimmet::App

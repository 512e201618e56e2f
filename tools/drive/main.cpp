/*
 * Runs a session of the driver: it reads the options, sets up the process and the host, and then
 * answers each line that is not blank before it reads the next. The session ends on `quit`, at the
 * end of the input, on a signal, when the host asks for it or when nobody reads the answers.
 */
#include "app/assembly.h"
#include "app/command_line.h"
#include "drive/console.h"
#include "drive/interpreter.h"
#include "engine/base/strings/number_text.h"
#include "engine/base/strings/text_util.h"
#include "engine/base/time/date_time.h"
#include "engine/host/heap.h"
#include "engine/host/quit_signals.h"

using namespace Glimmet;

namespace {

std::optional<Drive::DriveOptions> ParseOptions(int argc, char** argv) {
  Drive::DriveOptions options;
  // These callbacks write straight into `options` and return false for text they cannot parse.
  const auto takeClock = [&](const std::string& text) {
    const std::optional<DateTime> time = DateTime::Parse(text);
    if (time) options.utcTicks = time->ToUniversalTime().Ticks();
    return time.has_value();
  };
  const auto takeSeed = [&](const std::string& text) {
    const std::optional<uint64_t> seed = ParseUnsignedLong(text);
    options.seed = seed.value_or(0);
    return seed.has_value();
  };
  const App::ExtraOption extras[] = {
      {"--clock", "TIME", "The wall clock at the start (2026-03-07T14:05:09Z)", takeClock},
      {"--seed", "N", "Seeds the random numbers (0)", takeSeed},
      {"--real-time", "", "Paces and draws as the window does",
       [&](const std::string&) { return options.realTime = true; }},
  };
  const auto launch = App::ParseCommandLine(argc, argv, "Plays Glimmet by commands from the standard input", extras);
  if (!launch) return std::nullopt;
  options.launch = *launch;
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  return App::ExitStatusOf([&] {
    const auto options = ParseOptions(argc, argv);
    if (!options) return;
    TuneHeap();
    QuitSignals::Catch();
    // Built before the host, so that what the assembly prints already goes to the standard error
    // and cannot mix with the answers.
    Drive::Console console;
    Drive::ScriptedHost host(*options, App::Assemble(options->launch.sample));
    Drive::Interpreter interpreter(host);
    while (const std::optional<std::string> line = console.ReadLine()) {
      if (IsBlank(*line)) continue;
      const bool heard = console.WriteLine(interpreter.Execute(*line));
      // The `quit` command has already called `host.Quit`, so this skips the call after the loop.
      if (interpreter.HasQuit()) return;
      if (!heard || host.IsQuitRequested()) break;
    }
    host.Quit();
  });
}

#include <random>

#include "app/assembly.h"
#include "app/command_line.h"
#include "app/launch.h"
#include "engine/host/quit_signals.h"
#include "engine/host/system_clock.h"
#include "engine/host/window_host.h"

using namespace Glimmet;

int main(int argc, char** argv) {
  return App::ExitStatusOf([&] {
    const auto options = App::ParseCommandLine(argc, argv, "Glimmet: spot the difference");
    if (!options) return;
    QuitSignals::Catch();
    const SystemClock clock;
    WindowHost host;
    App::Launch launch(*options, clock, std::random_device()());
    host.Run(launch.GetRuntime(), App::Assemble(), "Glimmet", options->size);
  });
}

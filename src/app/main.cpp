#include <random>

#include "app/assembly.h"
#include "app/command_line.h"
#include "app/launch.h"
#include "engine/host/gl_window.h"
#include "engine/host/heap.h"
#include "engine/host/quit_signals.h"
#include "engine/host/system_clock.h"
#include "engine/host/window_host.h"

using namespace Glimmet;

namespace {

/// All 64 bits: a new player's id is drawn from this seed, and no two installations may share one.
uint64_t FreshSeed() {
  std::random_device entropy;
  return std::uniform_int_distribution<uint64_t>()(entropy);
}

}  // namespace

int main(int argc, char** argv) {
  return App::ExitStatusOf([&] {
    const auto options = App::ParseCommandLine(argc, argv, "Glimmet: spot the difference");
    if (!options) return;
    TuneHeap();
    QuitSignals::Catch();
    const SystemClock clock;
    WindowHost host;
    GlWindow::PrepareDriver(false);
    App::Launch launch(*options, clock, FreshSeed());
    host.Run(launch.GetRuntime(), App::Assemble(options->sample), "Glimmet", options->size);
  });
}

#include "app/launch.h"

#include "app/app_settings.h"

namespace Glimmet::App {

Launch::Launch(const LaunchOptions& options, const Clock& clock, uint64_t seed) {
  RuntimeOptions run{
      .settings = LoadSettings(options), .dataFolder = options.dataFolder, .seed = seed, .link = options.link};
  backend.emplace(clock, run.settings).FillEmptyAddresses(run.settings);
  runtime.emplace(clock, run);
}

}  // namespace Glimmet::App

#include "app/launch.h"

#include "app/app_settings.h"
#include "engine/assets/folders.h"

namespace Glimmet::App {

Launch::Launch(const LaunchOptions& options, const Clock& clock, uint64_t seed) {
  RuntimeOptions run{
      .settings = LoadSettings(options), .dataFolder = options.dataFolder, .seed = seed, .link = options.link};
  const Backend::BucketFolders bucket = {.baked = Folders::Content() / "bucket", .uploads = run.dataFolder / "uploads"};
  // The player's cloud outlives the data folder, as it outlives an installation, and so does what the payment service
  // knows of the player's payments.
  const std::string beside = (run.dataFolder / "").parent_path().string();
  std::string& cloudFolder = run.settings["cloud.folder"];
  if (cloudFolder.empty()) cloudFolder = beside + "-cloud";
  std::string& paymentsFolder = run.settings["payments.folder"];
  if (paymentsFolder.empty()) paymentsFolder = beside + "-payments";
  backend
      .emplace(clock, run.settings, bucket, Folders::Assets() / "resources" / "help_center", cloudFolder,
               paymentsFolder)
      .FillEmptyAddresses(run.settings);
  runtime.emplace(clock, run);
}

}  // namespace Glimmet::App

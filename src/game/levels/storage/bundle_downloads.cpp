/*
 * Finds where bundles come from and puts downloaded ones in place. A bundle is first written whole
 * under a temporary name and then renamed, so its final name never shows a half-written file.
 */
#include "game/levels/storage/bundle_downloads.h"

#include "engine/base/statics.h"
#include "engine/base/system/files.h"
#include "engine/routine/tasks.h"
#include "game/core/system/internet_checker.h"
#include "game/core/system/logger.h"
#include "game/core/system/platform_detect.h"
#include "game/core/system/strings.h"

namespace Glimmet::Pexo {
namespace {

// Gives each write its own temporary file: a download that timed out and its retry may both be
// writing the same bundle.
Slot<int> writeCount;

/// In the bundle folder itself, a deletion pass would take a file away from under its writer.
Files::Path IncomingFolder() {
  // "data/bundles/" becomes "data/incoming"; the trailing slash is what makes parent_path keep
  // "bundles" for replacing.
  return Files::Path(Strings::LocalPaths::localBundles()).parent_path().replace_filename("incoming");
}

}  // namespace

std::string GetDirectoryForAWS() {
  return PlatformDetect::IsIOS() ? Strings::AwsPaths::AWSIosBundle() : Strings::AwsPaths::AWSAndroidBundle();
}

bool CheckDownloadIsPossible() {
  const bool isConnected = InternetChecker::Instance->isConnected;
  if (!isConnected) Logger::Log("Download is not possible. No internet connection.", LogTopic::AWS);
  return isConnected;
}

Task<bool> WriteBundleFile(std::string file, std::string bytes) {
  const Files::Path incoming = IncomingFolder() / std::to_string(++*writeCount);
  return Tasks::Run([incoming, file = std::move(file), bytes = std::move(bytes)] {
    const bool isWritten = Files::Write(incoming, bytes) && Files::Move(incoming, file);
    if (!isWritten) Files::Delete(incoming);
    return isWritten;
  });
}

// Must run before the first write of a run, whose temporary file it would delete too.
void DeleteUnfinishedBundleFiles() {
  Files::DeleteFolder(IncomingFolder());
}

}  // namespace Glimmet::Pexo

#include "engine/store/data_folder.h"

#include <cerrno>
#include <csignal>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include "engine/assets/folders.h"
#include "engine/base/engine_log.h"
#include "engine/base/statics.h"
#include "engine/base/system/file_descriptor.h"
#include "engine/store/log_file.h"
#include "engine/store/store.h"

namespace Glimmet {
namespace {

/// The lock goes with the descriptor, so no kill can leave a stale one.
Slot<FileDescriptor> lockedFolder;
Slot<std::shared_ptr<LogFile>> openLog;

[[noreturn]] void ThrowUnwritable(const std::filesystem::path& folder, std::error_code reason) {
  throw FatalError(fmt::format("The data folder {} cannot be written: {}", folder.string(), reason.message()));
}

std::error_code LastError() {
  return {errno, std::generic_category()};
}

FileDescriptor MakeAndLock(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) ThrowUnwritable(folder, error);
  FileDescriptor descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!descriptor) ThrowUnwritable(folder, LastError());
  if (flock(descriptor.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw FatalError(fmt::format("The data folder {} is in use by another instance", folder.string()));
  }
  return descriptor;
}

/// A sticky folder such as /tmp is shared on purpose, and stays so.
void KeepOthersOut(const FileDescriptor& folder) {
  struct stat status{};
  if (fstat(folder.Number(), &status) != 0 || (status.st_mode & S_ISVTX)) return;
  fchmod(folder.Number(), status.st_mode & S_IRWXU);
}

}  // namespace

void DataFolder::Open(const std::filesystem::path& folder) {
  // A write beyond the limit on file sizes must fail as on a full disk, and not end the process.
  std::signal(SIGXFSZ, SIG_IGN);
  *lockedFolder = MakeAndLock(folder);
  KeepOthersOut(*lockedFolder);
  Folders::SetPersistent(folder);

  const auto log = std::make_shared<LogFile>(folder);
  if (!log->Begin()) ThrowUnwritable(folder, LastError());
  EngineLog::AddSink([log](const LogMessage& message) { log->Write(message); });
  *openLog = log;
  try {
    Store::Open(folder / "store.sqlite");
  } catch (const FatalError& error) {
    RecordFailedStart(error.what());
    throw;
  }
}

void DataFolder::RecordFailedStart(std::string_view reason) {
  if (*openLog) (*openLog)->EndWithFailedStart(reason);
}

}  // namespace Glimmet

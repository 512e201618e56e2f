/*
 * Copies files in background tasks, and moves them by the cheapest way that the two paths allow. A
 * move between folders of one local volume is done at once, while any other becomes a copy
 * followed by deleting the source. The path checks at the end of the file make that choice, and
 * failures travel as exceptions thrown by Fail.
 */
#include "game/levels/bundles/file_helper.h"

#include <stdexcept>

#include <fmt/format.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>

#include "engine/routine/tasks.h"

namespace Glimmet::Pexo {
namespace {

[[noreturn]] void Fail(std::string_view action, const Files::Path& source, const Files::Path& target) {
  throw std::runtime_error(fmt::format("Cannot {} {} to {}", action, source.string(), target.string()));
}

// An existing target fails before anything is written, unless overwrite is set.
void InternalCopyTo(const Files::Path& source, const Files::Path& target, bool overwrite) {
  if ((!overwrite && Files::Exists(target)) || !Files::Copy(source, target)) Fail("copy", source, target);
}

bool IsRemote(const Files::Path& path) {
  return FileHelper::IsUncPath(path.string()) || FileHelper::HasNetworkDrive(path);
}

// The folder is examined instead of the file, because a target does not exist yet. A bare name
// such as "level1" has no parent and gives ".", the working directory.
Files::Path FolderOf(const Files::Path& file) {
  return file.has_parent_path() ? file.parent_path() : ".";
}

// Equal device numbers mean one file system. If either folder cannot be examined the answer is
// false, which sends MoveAsync to the slower copy.
bool AreOnOneVolume(const Files::Path& first, const Files::Path& second) {
  struct stat firstFolder = {};
  struct stat secondFolder = {};
  return stat(FolderOf(first).c_str(), &firstFolder) == 0 && stat(FolderOf(second).c_str(), &secondFolder) == 0 &&
         firstFolder.st_dev == secondFolder.st_dev;
}

}  // namespace

Task<> FileHelper::CopyAsync(Files::Path sourceFileName, Files::Path destFileName, bool overwrite) {
  return Tasks::Run([source = std::move(sourceFileName), target = std::move(destFileName), overwrite] {
    InternalCopyTo(source, target, overwrite);
  });
}

Task<> FileHelper::MoveAsync(Files::Path sourceFilePath, Files::Path destFilePath) {
  if (!IsRemote(sourceFilePath) && !IsRemote(destFilePath) && AreOnOneVolume(sourceFilePath, destFilePath)) {
    if (Files::Exists(destFilePath) || !Files::Move(sourceFilePath, destFilePath)) {
      Fail("move", sourceFilePath, destFilePath);
    }
    co_return;
  }
  // The source is deleted only after the copy has succeeded, so a failed copy leaves it in place.
  const Task<> move = Tasks::Run([source = std::move(sourceFilePath), target = std::move(destFilePath)] {
    InternalCopyTo(source, target, false);
    if (!Files::Delete(source)) Fail("move", source, target);
  });
  co_await move;
  // Awaiting the task does not throw by itself; asking for its result passes a failure on to the
  // caller.
  move.Result();
}

bool FileHelper::HasNetworkDrive(const Files::Path& path) {
  struct statfs volume = {};
  if (statfs(FolderOf(path).c_str(), &volume) != 0) return false;
  // Some of these constants have their top bit set, so the value is cut to 32 unsigned bits to
  // compare equal whatever the width and sign of f_type.
  const auto kind = static_cast<uint32_t>(volume.f_type);
  return kind == NFS_SUPER_MAGIC || kind == SMB_SUPER_MAGIC || kind == SMB2_SUPER_MAGIC || kind == CIFS_SUPER_MAGIC;
}

bool FileHelper::IsUncPath(std::string_view path) {
  constexpr std::string_view kScheme = "file:";
  if (path.starts_with(kScheme)) path.remove_prefix(kScheme.size());
  // Exactly two separators, and then the host's name.
  return path.find_first_not_of("/\\") == 2;
}

}  // namespace Glimmet::Pexo

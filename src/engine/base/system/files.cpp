/*
 * Wraps POSIX and std::filesystem calls so that failures come back as false, an empty optional or
 * a shorter list. Whole-file writes go to a temporary neighbour that is synced and then renamed
 * over the target, and copying builds on the same path. Writers create the parent folder before
 * they open or rename anything. Rights are changed through an open descriptor, so the check and
 * the change concern the same object.
 */
#include "engine/base/system/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/strings/text_util.h"
#include "engine/base/system/file_descriptor.h"

namespace Glimmet::Files {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporaryMark = ".tmp-";
/// The letters that the system fills in.
constexpr size_t kTemporaryLetters = 6;

bool CreateParent(const Path& file) {
  return !file.has_parent_path() || CreateFolder(file.parent_path());
}

// Follows symbolic links, so a link to a regular file counts as one, while a folder, a device or a
// dangling link gives nothing.
std::optional<struct stat> RegularFileStatus(const Path& file) {
  struct stat status{};
  return stat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) ? std::optional(status) : std::nullopt;
}

}  // namespace

bool Exists(const Path& file) {
  return RegularFileStatus(file).has_value();
}

bool FolderExists(const Path& folder) {
  std::error_code error;
  return fs::is_directory(folder, error);
}

std::optional<uint64_t> Size(const Path& file) {
  const auto status = RegularFileStatus(file);
  return status ? std::optional<uint64_t>(status->st_size) : std::nullopt;
}

std::optional<DateTime> LastWriteTime(const Path& file) {
  const auto status = RegularFileStatus(file);
  if (!status) return std::nullopt;
  // Only whole seconds are taken, so two writes within one second can give equal times.
  return DateTime::UnixEpoch().AddSeconds(static_cast<double>(status->st_mtime));
}

std::vector<Path> List(const Path& folder) {
  std::vector<Path> files;
  std::error_code error;
  // The error-code forms keep the iteration from throwing. An error ends the loop, and the files
  // found so far are still returned.
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (Exists(entry->path())) files.push_back(entry->path());
  }
  // The system gives directory entries in no set order; sorting makes the result repeatable.
  std::ranges::sort(files);
  return files;
}

std::optional<std::string> Read(const Path& file) {
  const FileDescriptor descriptor(open(file.c_str(), O_RDONLY | O_CLOEXEC));
  return descriptor ? descriptor.ReadAll() : std::nullopt;
}

bool Write(const Path& file, std::string_view bytes) {
  // The rename would put a plain file in the place of a device or a pipe.
  if (std::error_code error; fs::is_other(file, error) || !CreateParent(file)) return false;
  // The temporary file lies in the target's own folder, because a rename cannot cross file
  // systems.
  std::string temporary = file.string() + std::string(kTemporaryMark) + std::string(kTemporaryLetters, 'X');
  const FileDescriptor descriptor(mkostemp(temporary.data(), O_CLOEXEC));
  if (!descriptor) return false;
  // The order matters: data reaches the disk before the rename, so a power cut cannot leave the
  // new name on unwritten content. If a step fails, the temporary file is removed and the old file
  // stays.
  if (descriptor.WriteAll(bytes) && fdatasync(descriptor.Number()) == 0 && Move(temporary, file)) return true;
  Delete(temporary);
  return false;
}

void DeleteLeftTemporaries(const Path& file) {
  const std::string prefix = file.filename().string() + std::string(kTemporaryMark);
  // A bare file name has an empty parent, which cannot be listed, so the current folder is used.
  for (const Path& found : List(file.parent_path().empty() ? Path(".") : file.parent_path())) {
    const std::string name = found.filename().string();
    // Both length and prefix must match: for "save", "save.tmp-a1B2c3" is deleted but
    // "save.tmp-backup" stays.
    if (name.size() == prefix.size() + kTemporaryLetters && name.starts_with(prefix)) Delete(found);
  }
}

bool Append(const Path& file, std::string_view bytes) {
  if (!CreateParent(file)) return false;
  // O_APPEND puts each write at the current end of the file. A file created here is readable and
  // writable by its owner alone.
  const FileDescriptor descriptor(open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR));
  return descriptor && descriptor.WriteAll(bytes);
}

bool Copy(const Path& from, const Path& to) {
  const std::optional<std::string> bytes = Read(from);
  return bytes && Write(to, *bytes);
}

bool Move(const Path& from, const Path& to) {
  return CreateParent(to) && std::rename(from.c_str(), to.c_str()) == 0;
}

bool CreateFolder(const Path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  // The final state decides, so a folder that already existed, or that another thread made
  // meanwhile, counts as success.
  return FolderExists(folder);
}

bool CreatePrivateFolder(const Path& folder) {
  if (!CreateFolder(folder)) return false;
  // O_NOFOLLOW refuses a symbolic link as the last part of the path, so the rights of a link's
  // target are left alone.
  const FileDescriptor descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  struct stat status{};
  if (!descriptor || fstat(descriptor.Number(), &status) != 0) return false;
  if (status.st_mode & S_ISVTX) return true;
  return fchmod(descriptor.Number(), status.st_mode & S_IRWXU) == 0;
}

bool KeepPrivate(const Path& file) {
  const FileDescriptor descriptor(open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  struct stat status{};
  if (!descriptor || fstat(descriptor.Number(), &status) != 0) return false;
  // Masking keeps the owner's bits only: 0644 becomes 0600 and 0755 becomes 0700.
  return fchmod(descriptor.Number(), status.st_mode & S_IRWXU) == 0;
}

bool Delete(const Path& file) {
  return unlink(file.c_str()) == 0 || errno == ENOENT;
}

bool DeleteFolder(const Path& folder) {
  std::error_code error;
  fs::remove_all(folder, error);
  return !error;
}

bool IsSafeRelativePath(std::string_view path) {
  // The unsigned parameter matters: as signed values, the bytes of UTF-8 letters would be negative
  // and count as control characters.
  const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '\\'; };
  const auto isSpecial = [](const std::string& part) { return part.empty() || part == "." || part == ".."; };
  return std::ranges::none_of(path, isForbidden) && std::ranges::none_of(Split(path, '/'), isSpecial);
}

}  // namespace Glimmet::Files

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/time/date_time.h"

/// File access that reports failure by its result and never throws. Safe on any thread; anything large belongs on a
/// worker. Calls that write make the missing folders first.
namespace Glimmet::Files {

using Path = std::filesystem::path;

/// True for a regular file.
bool Exists(const Path& file);
bool FolderExists(const Path& folder);
std::optional<uint64_t> Size(const Path& file);
/// In UTC.
std::optional<DateTime> LastWriteTime(const Path& file);
/// The regular files directly inside a folder, sorted; none when it is missing.
std::vector<Path> List(const Path& folder);

std::optional<std::string> Read(const Path& file);
/// Writes under a temporary name and renames, so the file is always either the old one or the new one, whole.
[[nodiscard]] bool Write(const Path& file, std::string_view bytes);
/// Deletes the temporary files that writes of `file` left when the program was killed in the middle of them. Only for
/// a file that no other writer is writing now.
void DeleteLeftTemporaries(const Path& file);
[[nodiscard]] bool Append(const Path& file, std::string_view bytes);
[[nodiscard]] bool Copy(const Path& from, const Path& to);
/// Replaces `to` when it exists.
[[nodiscard]] bool Move(const Path& from, const Path& to);

/// True when the folder exists afterwards.
bool CreateFolder(const Path& folder);
/// As `CreateFolder`, and the folder is its owner's alone, also when it was there before with wider rights. A sticky
/// folder such as /tmp is shared on purpose, and stays so.
bool CreatePrivateFolder(const Path& folder);
/// Takes others' rights away from a file that exists, and leaves its owner's.
bool KeepPrivate(const Path& file);
/// True when nothing is at the path afterwards.
bool Delete(const Path& file);
bool DeleteFolder(const Path& folder);

/// Whether a name from outside can be appended to a folder and stay inside it: relative, not empty, and free of "."
/// and ".." parts, backslashes and control characters.
bool IsSafeRelativePath(std::string_view path);

}  // namespace Glimmet::Files

#include "backend/storage/bucket.h"

#include <algorithm>
#include <set>

namespace Glimmet::Backend {
namespace {

namespace fs = std::filesystem;

std::vector<Files::Path> FilesBelow(const Files::Path& folder) {
  std::vector<Files::Path> files;
  std::error_code error;
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (Files::Exists(entry->path())) files.push_back(entry->path());
  }
  return files;
}

}  // namespace

std::optional<Bucket::Object> Bucket::Get(const std::string& key) const {
  if (!Files::IsSafeRelativePath(key)) return std::nullopt;
  for (const Files::Path& folder : {folders.uploads, folders.baked}) {
    if (folder.empty() || !Files::Exists(folder / key)) continue;
    std::optional<std::string> content = Files::Read(folder / key);
    const std::optional<DateTime> lastModified = Files::LastWriteTime(folder / key);
    if (content && lastModified) return Object{*std::move(content), *lastModified};
  }
  return std::nullopt;
}

bool Bucket::Put(const std::string& key, std::string_view content) {
  if (folders.uploads.empty() || !Files::IsSafeRelativePath(key) || content.size() > kMaxUploadBytes) return false;
  const std::scoped_lock lock(uploadMutex);
  MakeRoom(content.size());
  return Files::Write(folders.uploads / key, content);
}

std::vector<std::string> Bucket::Keys(const std::string& prefix) const {
  std::set<std::string> keys;
  for (const Files::Path& folder : {folders.uploads, folders.baked}) {
    for (const Files::Path& file : FilesBelow(folder)) {
      if (std::string key = file.lexically_relative(folder); key.starts_with(prefix)) keys.insert(std::move(key));
    }
  }
  return {keys.begin(), keys.end()};
}

void Bucket::MakeRoom(size_t bytes) const {
  std::vector<Files::Path> newestFirst = FilesBelow(folders.uploads);
  std::ranges::sort(newestFirst, std::greater(), Files::LastWriteTime);
  uint64_t total = bytes;
  for (const Files::Path& file : newestFirst) {
    total += Files::Size(file).value_or(0);
    if (total > kMaxUploadFolderBytes) Files::Delete(file);
  }
}

}  // namespace Glimmet::Backend

/*
 * Stores each version of a bundle as one file, named after its hash, in a folder named after the
 * bundle's path. Each public call that names a version first turns path and hash into that file
 * through VersionFile, which refuses unsafe paths. Request then runs Fetch, a coroutine that
 * downloads and stores the file if it is absent and opens it, while OpenCached only opens what is
 * already there.
 */
#include "engine/assets/bundle_cache.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/folders.h"
#include "engine/base/strings/digest.h"
#include "engine/base/system/files.h"
#include "engine/net/http.h"
#include "engine/routine/tasks.h"

namespace Glimmet {
namespace {

constexpr std::string_view kCacheFolder = "bundle_cache";
constexpr std::string_view kVersionExtension = ".bundle";

Files::Path CacheRoot() {
  return Folders::Persistent() / kCacheFolder;
}

// The path "ui/icons" gives "bundle_cache/ui/icons/" followed by the 32 digits and ".bundle", so
// the versions of one bundle lie side by side.
std::optional<Files::Path> VersionFile(std::string_view path, const BundleHash& hash) {
  if (!Files::IsSafeRelativePath(path)) return std::nullopt;
  return CacheRoot() / path / (hash.ToString() + std::string(kVersionExtension));
}

// The -1 lets Parse tell a wrong character from the digit 0.
int HexDigit(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

// The parameters are taken by value because the coroutine goes on after its caller's arguments are
// gone. Each exception thrown here becomes the failure of the returned task.
Task<std::shared_ptr<Bundle>> Fetch(std::string url, Files::Path file, double timeoutSeconds) {
  if (!Files::Exists(file)) {
    HttpRequest request{.url = std::move(url), .timeoutSeconds = timeoutSeconds};
    // A larger body would be refused by ZipArchive anyway, so it is not downloaded in full.
    request.maxBodyBytes = ZipArchive::kMaxFileBytes;
    const Task<HttpResponse> download = Http::Send(std::move(request));
    co_await download;
    const HttpResponse& response = download.Result();
    if (response.result != HttpResult::Success) throw std::runtime_error(response.error);
    // The folder has to exist before the file is written, since a path may name folders that are
    // not there yet. If creating it fails, no write is tried.
    const Task<bool> stored = Tasks::Run(
        [file, body = response.body] { return Files::CreateFolder(file.parent_path()) && Files::Write(file, body); });
    co_await stored;
    if (!stored.Result()) throw std::runtime_error("The bundle cannot be stored in the cache");
  }
  // Bundle::Open reports an unreadable file as null and not as a failure, so the result is tested
  // below and turned into an error.
  const Task<std::shared_ptr<Bundle>> opened = Bundle::Open(file);
  co_await opened;
  if (!opened.Result()) {
    // A damaged version would fail again at every request.
    Files::Delete(file);
    throw std::runtime_error("The bundle cannot be read");
  }
  co_return opened.Result();
}

}  // namespace

std::optional<BundleHash> BundleHash::Parse(std::string_view text) {
  // The exact length keeps both indices below in range: the last byte, 15, reads characters 30 and
  // 31.
  if (text.size() != 32) return std::nullopt;
  BundleHash hash;
  for (size_t i = 0; i < hash.bytes.size(); ++i) {
    const int high = HexDigit(text[2 * i]);
    const int low = HexDigit(text[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // The first digit is the upper half of the byte: "a3" becomes 10 << 4 | 3, which is 163.
    hash.bytes[i] = static_cast<uint8_t>(high << 4 | low);
  }
  return hash;
}

std::string BundleHash::ToString() const {
  return ToHex(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool BundleHash::IsValid() const {
  return *this != BundleHash();
}

bool BundleCache::IsVersionCached(std::string_view path, const BundleHash& hash) {
  const std::optional<Files::Path> file = VersionFile(path, hash);
  return file && Files::Exists(*file);
}

// A path that VersionFile refuses counts as cleared, because nothing can be stored under it.
bool BundleCache::ClearCachedVersion(std::string_view path, const BundleHash& hash) {
  const std::optional<Files::Path> file = VersionFile(path, hash);
  return !file || Files::Delete(*file);
}

bool BundleCache::ClearCache() {
  return Files::DeleteFolder(CacheRoot());
}

Task<std::shared_ptr<Bundle>> BundleCache::Request(std::string url, std::string path, BundleHash hash,
                                                   double timeoutSeconds) {
  const std::optional<Files::Path> file = VersionFile(path, hash);
  // Refusing here means that no request goes out for a bundle that could not be stored. The caller
  // gets a failed task, as it does for a failed download.
  if (!file || !hash.IsValid()) {
    const TaskSource<std::shared_ptr<Bundle>> refused;
    refused.Fail(fmt::format("No version of \"{}\" can be cached under that name and hash", path));
    return refused.GetTask();
  }
  return Fetch(std::move(url), *file, timeoutSeconds);
}

// Never downloads. An unreadable file gives null and stays on the disk, where Request deletes it
// when it fails to open it.
std::shared_ptr<Bundle> BundleCache::OpenCached(std::string_view path, const BundleHash& hash) {
  const std::optional<Files::Path> file = VersionFile(path, hash);
  return file && Files::Exists(*file) ? Bundle::OpenAtOnce(*file) : nullptr;
}

}  // namespace Glimmet

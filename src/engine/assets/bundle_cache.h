#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/bundle.h"
#include "engine/routine/task.h"

namespace Glimmet {

/// The 128-bit hash that names one version of a bundle.
struct BundleHash {
  std::array<uint8_t, 16> bytes{};

  /// 32 hexadecimal digits, either case; anything else is nothing.
  static std::optional<BundleHash> Parse(std::string_view text);
  /// 32 lower-case hexadecimal digits.
  std::string ToString() const;
  /// An all-zero hash names no version.
  bool IsValid() const;

  bool operator==(const BundleHash&) const = default;
};

/// Downloaded versions of bundles, kept in the data folder under the bundle's path and its hash, so that a version is
/// downloaded once and opened from the disk after that. Main thread only.
///
/// A path is relative: a name, or folders and a name joined by "/". One that could leave the cache's folder is never
/// cached, and asking for it fails.
class BundleCache {
 public:
  static bool IsVersionCached(std::string_view path, const BundleHash& hash);
  /// True when that version is not cached afterwards.
  static bool ClearCachedVersion(std::string_view path, const BundleHash& hash);
  /// True when nothing is cached afterwards.
  static bool ClearCache();

  /// Opens the cached version, or first downloads it from `url` into the cache. The task fails with the reason when
  /// the download fails or the file is no readable bundle. `timeoutSeconds` 0 waits as long as a download takes.
  static Task<std::shared_ptr<Bundle>> Request(std::string url, std::string path, BundleHash hash,
                                               double timeoutSeconds = 0);
  /// The cached version, opened on the main thread while it waits; null when it is not cached or cannot be read.
  static std::shared_ptr<Bundle> OpenCached(std::string_view path, const BundleHash& hash);
};

}  // namespace Glimmet

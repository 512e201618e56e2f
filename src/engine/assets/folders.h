#pragma once

#include <filesystem>

namespace Glimmet {

/// Where the application's files lie. The paths are absolute and do not change during a run, so any thread may ask.
class Folders {
 public:
  /// For what outlasts a run. Throws std::logic_error when the application has no data folder.
  static std::filesystem::path Persistent();
  /// The baked content, which holds "assets" and "bucket": "../content" as seen from the program's folder.
  static std::filesystem::path Content();
  static std::filesystem::path Assets() { return Content() / "assets"; }
  /// Read-only files that come with the application.
  static std::filesystem::path Streaming() { return Assets() / "streaming"; }

  static void SetPersistent(const std::filesystem::path& folder);
  /// For a test that brings its own content.
  static void SetContent(const std::filesystem::path& folder);
};

}  // namespace Glimmet

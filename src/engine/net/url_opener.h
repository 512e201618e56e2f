#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Glimmet {

/// Hands links to the device's browser, mail program or store.
class UrlOpener {
 public:
  using Launcher = std::function<void(const std::string& url)>;

  /// Opens an "http", "https", "mailto" or "market" link; any other is refused with a warning. The log shows
  /// `logged` in place of a link that is the user's alone, such as a payment page.
  static void Open(const std::string& url, std::string_view logged = {});
  /// Opens a file that the application has written, such as a picture that is shared: an absolute path of a file
  /// that exists. It is recorded as a "file://" link.
  static void OpenFile(const std::string& path);
  /// The latest links that were opened, oldest first.
  static const std::vector<std::string>& Opened();

  /// For the host. Without a launcher, links are only recorded.
  static void SetLauncher(Launcher launcher);
  /// A launcher that starts the desktop's opener with the link as its one argument, without a shell.
  static void LaunchOnDesktop(const std::string& url);
};

}  // namespace Glimmet

/*
 * Checks links and files, records and logs them, and passes them to a launcher that the host sets.
 * A refused target is neither recorded nor launched, while an accepted one is recorded even
 * without a launcher. LaunchOnDesktop is one such launcher, which starts a separate process.
 */
#include "engine/net/url_opener.h"

#include <algorithm>
#include <array>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/engine_log.h"
#include "engine/base/recent.h"
#include "engine/base/statics.h"
#include "engine/base/strings/text_util.h"

namespace Glimmet {
namespace {

/// Links come from remote configuration and help articles too; none may open a local file or pass for an option.
constexpr std::array<std::string_view, 4> kSchemes = {"http://", "https://", "mailto:", "market://"};

struct OpenerState {
  UrlOpener::Launcher launcher;
  Recent<std::string> opened;
};

Slot<OpenerState> state;

}  // namespace

void UrlOpener::Open(const std::string& url, std::string_view logged) {
  // Replaces the link in the log only; Opened still returns the real one.
  const std::string shown = logged.empty() ? url : std::string(logged);
  const std::string lowered = ToLower(url);
  if (std::ranges::none_of(kSchemes, [&](std::string_view scheme) { return lowered.starts_with(scheme); })) {
    return EngineLog::Warning("This kind of link is not opened: " + shown);
  }
  state->opened.Add(url);
  EngineLog::Info("Opening a link: " + shown);
  if (state->launcher) state->launcher(url);
}

void UrlOpener::OpenFile(const std::string& path) {
  std::error_code error;
  // The overload with an error code reports a failed look-up as false instead of throwing.
  if (!std::filesystem::path(path).is_absolute() || !std::filesystem::is_regular_file(path, error)) {
    return EngineLog::Warning("This file is not opened: " + path);
  }
  EngineLog::Info("Opened on the desktop: " + path);
  state->opened.Add("file://" + path);
  if (state->launcher) state->launcher(path);
}

const std::vector<std::string>& UrlOpener::Opened() {
  return state->opened.Items();
}

void UrlOpener::SetLauncher(Launcher launcher) {
  state->launcher = std::move(launcher);
}

void UrlOpener::LaunchOnDesktop(const std::string& url) {
  std::string program = "xdg-open";
  std::string argument = url;
  // The spawn call wants writable strings and a null at the end, hence the local copies.
  const std::array<char*, 3> arguments = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
    return EngineLog::Warning("The link cannot be opened: " + program + " does not start");
  }
  // The opener may live as long as the browser that it starts.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace Glimmet

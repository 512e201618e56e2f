#include "engine/store/log_file.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Glimmet {
namespace {

constexpr size_t kMaxLogBytes = 8 << 20;
constexpr std::string_view kFailedStart = "The start failed: ";
/// Enough for the last line of a failed start; a reason is one line.
constexpr off_t kTailBytes = 4096;

/// Whether the log tells of no run that started: its last line is a failed start's, or a start on a full disk left it
/// empty.
bool IsOfAFailedStart(const std::filesystem::path& log) {
  const FileDescriptor file(open(log.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat status{};
  if (!file || fstat(file.Number(), &status) != 0) return false;
  if (status.st_size == 0) return true;
  const off_t from = std::max<off_t>(0, status.st_size - kTailBytes);
  std::string tail(status.st_size - from, '\0');
  const ssize_t got = pread(file.Number(), tail.data(), tail.size(), from);
  if (got <= 0) return false;
  tail.resize(got);
  if (tail.back() == '\n') tail.pop_back();
  const size_t lineStart = tail.rfind('\n');
  return std::string_view(tail).substr(lineStart == std::string::npos ? 0 : lineStart + 1).starts_with(kFailedStart);
}

}  // namespace

bool LogFile::Begin() {
  return Open(!IsOfAFailedStart(folder / "player.log"));
}

void LogFile::Write(const LogMessage& message) {
  std::string entry = message.type == LogType::Log ? message.text : fmt::format("{}: {}", message.type, message.text);
  if (!message.stackTrace.empty()) entry += fmt::format("\n  in {}", message.stackTrace);
  entry += '\n';
  if (size > kMaxLogBytes) Open(true);
  if (file.WriteAll(entry)) size += entry.size();
}

void LogFile::EndWithFailedStart(std::string_view reason) {
  std::string line = fmt::format("{}{}\n", kFailedStart, reason);
  std::ranges::replace(line.begin(), line.end() - 1, '\n', ' ');
  if (file.WriteAll(line)) size += line.size();
}

bool LogFile::Open(bool keepsLastLog) {
  const std::filesystem::path path = folder / "player.log";
  if (keepsLastLog) std::rename(path.c_str(), (folder / "player-previous.log").c_str());
  size = 0;
  file = FileDescriptor(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR));
  return static_cast<bool>(file);
}

}  // namespace Glimmet

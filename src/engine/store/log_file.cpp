#include "engine/store/log_file.h"

#include <cstdio>

#include <fcntl.h>

namespace Glimmet {
namespace {

constexpr size_t kMaxLogBytes = 8 << 20;

}  // namespace

bool LogFile::Begin() {
  const std::filesystem::path path = folder / "player.log";
  std::rename(path.c_str(), (folder / "player-previous.log").c_str());
  size = 0;
  file = FileDescriptor(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR));
  return static_cast<bool>(file);
}

void LogFile::Write(const LogMessage& message) {
  std::string entry = message.type == LogType::Log ? message.text : fmt::format("{}: {}", message.type, message.text);
  if (!message.stackTrace.empty()) entry += fmt::format("\n  in {}", message.stackTrace);
  entry += '\n';
  if (size > kMaxLogBytes) Begin();
  if (file.WriteAll(entry)) size += entry.size();
}

}  // namespace Glimmet

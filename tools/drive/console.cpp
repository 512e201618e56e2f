/*
 * Moves whole lines between the driver and the process's standard streams. The constructor keeps a
 * private duplicate of the standard output for the answers and then lays the standard error over
 * the original descriptor; `ReadLine` gathers raw input in `pending` until a line is complete.
 */
#include "drive/console.h"

#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "engine/base/fatal_error.h"
#include "engine/host/quit_signals.h"

namespace Glimmet::Drive {
namespace {

/// A signal may be taken by another thread, so the wait for input cannot rely on being interrupted.
constexpr int kSignalPollMilliseconds = 100;

}  // namespace

Console::Console() : output(fdopen(fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0), "w")) {
  if (!output) throw FatalError("There is no standard output");
  dup2(STDERR_FILENO, STDOUT_FILENO);
}

Console::~Console() {
  std::fclose(output);
}

std::optional<std::string> Console::ReadLine() {
  while (!inputEnded && pending.find('\n') == std::string::npos && !QuitSignals::Received()) {
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    if (poll(&input, 1, kSignalPollMilliseconds) <= 0) continue;
    char buffer[4096];
    const ssize_t count = read(STDIN_FILENO, buffer, sizeof buffer);
    if (count > 0) pending.append(buffer, count);
    // A count of 0 is the end of the input; an interrupted or momentarily empty read is tried
    // again.
    inputEnded = count == 0 || (count < 0 && errno != EINTR && errno != EAGAIN);
  }
  // Text that the input leaves without a line feed still comes out as a last line.
  if (pending.empty() || QuitSignals::Received()) return std::nullopt;
  std::string line = pending.substr(0, pending.find('\n'));
  pending.erase(0, line.size() + 1);
  return line;
}

bool Console::WriteLine(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), output);
  std::fputc('\n', output);
  return std::fflush(output) == 0;
}

}  // namespace Glimmet::Drive

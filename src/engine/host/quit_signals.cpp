/*
 * The signal handler only sets an atomic flag, which stays set for the process and is polled
 * through Received.
 */
#include "engine/host/quit_signals.h"

#include <atomic>
#include <csignal>

namespace Glimmet {
namespace {

std::atomic<bool> received = false;

}  // namespace

void QuitSignals::Catch() {
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) std::signal(number, [](int) { received = true; });
  std::signal(SIGPIPE, SIG_IGN);
}

bool QuitSignals::Received() {
  return received;
}

}  // namespace Glimmet

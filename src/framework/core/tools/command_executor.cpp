#include "framework/core/tools/command_executor.h"

#include <array>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/assets/folders.h"
#include "engine/base/strings/text_util.h"
#include "engine/base/system/file_descriptor.h"
#include "engine/base/system/settings.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

constexpr int kExitWaitMilliseconds = 5000;

int Checked(int result) {
  if (result < 0) throw std::system_error(errno, std::generic_category(), "Cannot capture a program's output");
  return result;
}

pid_t Launch(std::vector<std::string> words, int output, int errors) {
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, Folders::Assets().parent_path().c_str());
  posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, errors, STDERR_FILENO);
  pid_t child = 0;
  const int error = posix_spawn(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::system_error(error, std::generic_category(), "Cannot start " + words.front());
  return child;
}

/// True when the program ended well.
bool WaitForExit(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void WaitBrieflyForExit(pid_t child) {
  const FileDescriptor process(static_cast<int>(syscall(SYS_pidfd_open, child, 0)));
  pollfd exit{.fd = process.Number(), .events = POLLIN};
  if (process && poll(&exit, 1, kExitWaitMilliseconds) > 0) {
    WaitForExit(child);
  } else {
    std::thread(WaitForExit, child).detach();
  }
}

}  // namespace

std::string CommandExecutor::ExecuteBashCommand(const std::string& command) {
  std::array<int, 2> ends{};
  Checked(pipe2(ends.data(), O_CLOEXEC));
  const FileDescriptor output(ends[0]);
  // Our copy of the writing end closes with this statement, or the output would never end.
  const pid_t child = Launch({"/bin/bash", "-c", command}, FileDescriptor(ends[1]).Number(), STDERR_FILENO);
  const std::string text = output.ReadAll().value_or("");
  WaitBrieflyForExit(child);
  return Trim(text);
}

std::string CommandExecutor::RunPythonScript(const std::string& scriptPath, const std::vector<std::string>& args) {
  std::vector<std::string> words = {Settings::Text("tools.python_path"), scriptPath};
  for (std::string& word : SplitNonEmpty(Join(args, " "), ' ')) words.push_back(std::move(word));

  // Files in memory never fill up, so no amount of output can stall the script.
  const FileDescriptor output(Checked(memfd_create("output", MFD_CLOEXEC)));
  const FileDescriptor errors(Checked(memfd_create("errors", MFD_CLOEXEC)));
  const FileDescriptor& answer = WaitForExit(Launch(words, output.Number(), errors.Number())) ? output : errors;
  lseek(answer.Number(), 0, SEEK_SET);
  return answer.ReadAll().value_or("");
}

}  // namespace Glimmet::Vorn::Ostrel::Tools

/*
 * Starts a program with its standard streams on two pipes, so that a test can write to it, read
 * its lines, signal it and collect its exit status. The process id doubles as the sign that it
 * still has to be waited for: finishing sets it to 0, after which signals and the destructor do
 * nothing.
 */
#include "support/child_process.h"

#include <csignal>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Glimmet {

ChildProcess::ChildProcess(std::vector<std::string> command) {
  int in[2];
  int out[2];
  // Close-on-exec leaves the program only the copies made below. If it inherited the writing end
  // of its own input, it would never see that input end.
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("Cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  const int error = posix_spawnp(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop the program's ends: with its own copy of the output's writing end open,
  // reading would never reach the end.
  close(in[0]);
  close(out[1]);
  input = in[1];
  output = out[0];
  if (error != 0) throw std::runtime_error("Cannot start " + command[0]);
}

ChildProcess::~ChildProcess() {
  if (id == 0) return;
  Signal(SIGTERM);
  Finish();
}

void ChildProcess::Write(const std::string& text) {
  if (write(input, text.data(), text.size()) != std::ssize(text))
    throw std::runtime_error("Cannot write to the program");
}

std::string ChildProcess::ReadLine() {
  std::string line;
  for (char next = 0; read(output, &next, 1) == 1 && next != '\n';) line += next;
  return line;
}

void ChildProcess::Signal(int number) {
  if (id != 0) kill(id, number);
}

int ChildProcess::Finish() {
  close(input);
  // Emptied before the wait, since a program blocked on a full pipe would never exit.
  for (char next = 0; read(output, &next, 1) == 1;) remainingOutput += next;
  close(output);
  int status = 0;
  waitpid(std::exchange(id, 0), &status, 0);
  // An exit with 3 gives 3; a death by SIGTERM, number 15, gives 143.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace Glimmet

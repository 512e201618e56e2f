#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace Glimmet {

/// A program that runs beside the test, and is ended with this object. Its standard output and error share a pipe.
class ChildProcess {
 public:
  explicit ChildProcess(std::vector<std::string> command);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  void Write(const std::string& text);
  /// Without its line feed; empty at the end of the output.
  std::string ReadLine();
  void Signal(int number);

  /// Ends its input and waits for it. The status is 128 plus the number of a signal that killed it.
  int Finish();
  /// What `Finish` found unread.
  const std::string& RemainingOutput() const { return remainingOutput; }

 private:
  pid_t id = 0;
  int input = -1;
  int output = -1;
  std::string remainingOutput;
};

}  // namespace Glimmet

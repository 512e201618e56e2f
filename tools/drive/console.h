#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace Glimmet::Drive {

/// The standard input and output as a channel of lines. From its construction on, whatever else the process prints to
/// its standard output goes to the standard error.
class Console {
 public:
  Console();
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;
  ~Console();

  /// Nothing at the end of the input, or when a signal asks to quit.
  std::optional<std::string> ReadLine();
  /// False when nobody reads any more.
  bool WriteLine(std::string_view line);

 private:
  std::FILE* output;
  std::string pending;
  bool inputEnded = false;
};

}  // namespace Glimmet::Drive

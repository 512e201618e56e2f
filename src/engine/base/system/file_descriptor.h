#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Glimmet {

/// Owns an open file of the operating system and closes it. Tests false when opening failed.
class FileDescriptor {
 public:
  explicit FileDescriptor(int number = -1) : number(number) {}
  FileDescriptor(FileDescriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    std::swap(number, other.number);
    return *this;
  }
  ~FileDescriptor();

  explicit operator bool() const { return number >= 0; }
  int Number() const { return number; }

  std::optional<std::string> ReadAll() const;
  bool WriteAll(std::string_view bytes) const;

 private:
  int number;
};

}  // namespace Glimmet

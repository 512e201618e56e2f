/*
 * Closes the descriptor it owns and moves bytes in loops, since one read or write call may handle
 * only part of what was asked. A call interrupted by a signal is tried again; another error ends
 * the transfer as failed.
 */
#include "engine/base/system/file_descriptor.h"

#include <array>
#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace Glimmet {

FileDescriptor::~FileDescriptor() {
  if (number >= 0) close(number);
}

std::optional<std::string> FileDescriptor::ReadAll() const {
  std::string bytes;
  // The size is only a hint that spares regrowth. Files under /proc report 0 yet have content, so
  // the loop reads until the system returns 0.
  if (struct stat status{}; fstat(number, &status) == 0) bytes.reserve(status.st_size);
  std::array<char, 64 * 1024> block;
  while (const ssize_t count = read(number, block.data(), block.size())) {
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) bytes.append(block.data(), count);
  }
  return bytes;
}

bool FileDescriptor::WriteAll(std::string_view bytes) const {
  while (!bytes.empty()) {
    const ssize_t count = write(number, bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) return false;
    if (count > 0) bytes.remove_prefix(count);
  }
  return true;
}

}  // namespace Glimmet

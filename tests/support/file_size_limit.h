#pragma once

#include <csignal>

#include <sys/resource.h>

namespace Glimmet {

/// Plays a full disk: while it exists, no file of this process can be written beyond that many bytes.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &original);
    const rlimit limited = {bytes, original.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &original); }

 private:
  rlimit original{};
};

}  // namespace Glimmet

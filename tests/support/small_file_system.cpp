/*
 * Mounts a tmpfs over a temporary folder and fills it with numbered files until writes fail.
 */
#include "support/small_file_system.h"

#include <string>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include "engine/base/system/file_descriptor.h"

namespace Glimmet {
namespace {

constexpr size_t kFillChunk = 4096;

}  // namespace

SmallFileSystem::SmallFileSystem(size_t bytes) {
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
  isMounted = mount("tmpfs", folder.Path().c_str(), "tmpfs", 0, options.c_str()) == 0;
}

SmallFileSystem::~SmallFileSystem() {
  // The folder member is destroyed after this body, so the mount is gone before its directory is
  // removed. MNT_DETACH works even while files there are still open.
  if (isMounted) umount2(folder.Path().c_str(), MNT_DETACH);
}

void SmallFileSystem::Fill() {
  const std::filesystem::path file = folder / (".filling-" + std::to_string(fillings++));
  const FileDescriptor filling(open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
  const std::string chunk(kFillChunk, 'x');
  // A failed open or write ends the loop.
  while (filling && write(filling.Number(), chunk.data(), chunk.size()) > 0) {
  }
  // What is left is smaller than a chunk.
  while (filling && write(filling.Number(), chunk.data(), 1) > 0) {
  }
}

void SmallFileSystem::Empty() {
  // Counts back to 0, so the next Fill starts again at .filling-0.
  for (; fillings > 0; --fillings) std::filesystem::remove(folder / (".filling-" + std::to_string(fillings - 1)));
}

}  // namespace Glimmet

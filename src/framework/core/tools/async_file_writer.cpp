#include "framework/core/tools/async_file_writer.h"

#include "engine/base/system/files.h"
#include "engine/routine/tasks.h"

namespace Glimmet::Vorn::Ostrel::Core::Tools {

Task<> AsyncFileWriter::WriteAllBytesAsync(std::filesystem::path path, std::string bytes) {
  return Tasks::Run([path = std::move(path), bytes = std::move(bytes)]() mutable {
    const bool hasFolder = Files::FolderExists(std::filesystem::absolute(path).parent_path());
    const bool isWritten = hasFolder && Files::Write(path, bytes);
    // Freed here rather than with the task on the main thread, where a large block's return would lengthen a frame.
    bytes = std::string();
    if (!isWritten) throw std::runtime_error("Cannot write " + path.string());
  });
}

}  // namespace Glimmet::Vorn::Ostrel::Core::Tools

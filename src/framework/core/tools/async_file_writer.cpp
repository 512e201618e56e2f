#include "framework/core/tools/async_file_writer.h"

#include "engine/base/system/files.h"
#include "engine/routine/tasks.h"

namespace Glimmet::Vorn::Ostrel::Core::Tools {

Task<> AsyncFileWriter::WriteAllBytesAsync(std::filesystem::path path, std::string bytes) {
  return Tasks::Run([path = std::move(path), bytes = std::move(bytes)] {
    const bool hasFolder = Files::FolderExists(std::filesystem::absolute(path).parent_path());
    if (!hasFolder || !Files::Write(path, bytes)) throw std::runtime_error("Cannot write " + path.string());
  });
}

}  // namespace Glimmet::Vorn::Ostrel::Core::Tools

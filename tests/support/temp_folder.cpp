/*
 * Makes a uniquely named directory and deletes it with all its contents.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace Glimmet {

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "glimmet-test-XXXXXX";
  // mkdtemp replaces the X's in place, so pattern then holds the real name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
  path = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace Glimmet

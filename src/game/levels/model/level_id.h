#pragma once

#include <string_view>

namespace Glimmet::Pexo {

/// Whether an id from outside may go into a file name, a storage key and a built level's name: it is not empty, "."
/// or "..", holds no slash, backslash, underscore or control character, and is short enough that its bundle's file
/// name fits every supported file system.
bool IsValidLevelID(std::string_view levelID);

}  // namespace Glimmet::Pexo

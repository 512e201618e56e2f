#pragma once

#include <map>
#include <string>

namespace Glimmet {

using ZipEntries = std::map<std::string, std::string>;

enum class ZipMethod { Deflate, Store };

/// The bytes of a zip file that holds those entries.
std::string Zip(const ZipEntries& entries, ZipMethod method = ZipMethod::Deflate);

}  // namespace Glimmet

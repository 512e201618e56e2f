#pragma once

// Digests and text encodings of bytes. Throughout the engine, a block of bytes is a std::string.

#include <string>
#include <string_view>

namespace Glimmet {

/// Digests as lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);
/// The standard alphabet, padded, on one line.
std::string ToBase64(std::string_view bytes);

}  // namespace Glimmet

/*
 * Turns raw bytes into hexadecimal digests, plain hexadecimal or Base64, with OpenSSL doing the
 * hashing and the Base64.
 */
#include "engine/base/strings/digest.h"

#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace Glimmet {
namespace {

std::string HexDigest(std::string_view bytes, const EVP_MD* algorithm) {
  std::string digest(EVP_MAX_MD_SIZE, '\0');
  unsigned length = 0;
  auto* output = reinterpret_cast<unsigned char*>(digest.data());
  if (!EVP_Digest(bytes.data(), bytes.size(), output, &length, algorithm, nullptr)) {
    throw std::runtime_error("The digest algorithm is not available");
  }
  // The buffer fits the longest digest, so only the part written is kept: 16 bytes for MD5, 32 for
  // SHA-256.
  return ToHex(digest.substr(0, length));
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
  return HexDigest(bytes, EVP_md5());
}

std::string Sha256Hex(std::string_view bytes) {
  return HexDigest(bytes, EVP_sha256());
}

std::string ToHex(std::string_view bytes) {
  std::string text;
  for (const char byte : bytes) text += fmt::format("{:02x}", static_cast<unsigned char>(byte));
  return text;
}

std::string ToBase64(std::string_view bytes) {
  // Each started group of 3 bytes takes 4 characters, and EVP_EncodeBlock adds a NUL: 4 bytes need
  // 9, and resizing to the returned 8 drops the NUL.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                              reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size())));
  return text;
}

}  // namespace Glimmet

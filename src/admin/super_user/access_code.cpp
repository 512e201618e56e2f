#include "admin/super_user/access_code.h"

#include <algorithm>

#include "engine/base/strings/digest.h"

namespace Glimmet::Vorn::Ostrel::Admin {
namespace {

/// Keeps these digests apart from any other use of the same text.
constexpr std::string_view kDigestDomain = "glimmet.admin.code:";
constexpr size_t kFewestTaps = 4;
constexpr size_t kMostTaps = 10;
/// The share of the screen's width and height that a corner box covers.
constexpr float kCornerShare = 0.3f;

Rect CornerBox(int corner) {
  const float x = (corner & 1) != 0 ? 1 - kCornerShare : 0;
  const float y = (corner & 2) != 0 ? 1 - kCornerShare : 0;
  return {x, y, kCornerShare, kCornerShare};
}

}  // namespace

std::string CodeDigest(std::string_view code) {
  if (code.empty()) return {};
  return Sha256Hex(std::string(kDigestDomain) + std::string(code));
}

std::vector<TouchStep> TouchSequence(std::string_view code) {
  if (code.empty()) return {};
  const std::string digest = CodeDigest(code);
  const size_t taps = std::clamp(code.size(), kFewestTaps, kMostTaps);
  std::vector<TouchStep> steps;
  for (size_t tap = 0; tap < taps; ++tap) {
    const char digit = digest[tap];
    const int value = digit <= '9' ? digit - '0' : digit - 'a' + 10;
    const Rect box = CornerBox(value % 4);
    steps.push_back({.press = true, .box = box});
    steps.push_back({.press = false, .box = box});
  }
  return steps;
}

}  // namespace Glimmet::Vorn::Ostrel::Admin

/*
 * Holds the parts of the helpers that need no template. The file helpers meet in `ReadOrThrow` and
 * `WriteOrThrow`, which turn a failed file call into an exception; the two text tasks call them on
 * a worker, so there the failure ends up in the task. The number helpers do their rounding in
 * floating point and widen to 64 bits where an `int` could overflow.
 */
#include "game/core/system/utility.h"

#include <cstdlib>

#include "engine/base/random.h"
#include "engine/base/strings/number_text.h"
#include "engine/base/strings/utf8.h"
#include "engine/input/input.h"
#include "engine/routine/tasks.h"
#include "engine/ui/event_system.h"
#include "game/core/system/strings.h"

namespace Glimmet::Pexo {
namespace {

struct Magnitude {
  // The smallest absolute value that gets this suffix.
  int64_t unit;
  /// Ten to the power of the most decimals shown.
  int64_t steps;
  char suffix;
};

// Largest first, because `FormatBigNumbers` takes the first unit that fits; with thousands in
// front, a million would end in "K".
constexpr Magnitude kMagnitudes[] = {{1'000'000'000, 1000, 'B'}, {1'000'000, 100, 'M'}, {1'000, 10, 'K'}};

// 25 to the nearest 10 is 2.5 steps, which goes to the even 2 and gives 20, while 35 is 3.5 steps
// and gives 40.
int NearestMultiple(int number, int step) {
  const double steps = RoundHalfEven(static_cast<float>(number) / static_cast<float>(step));
  return static_cast<int>(static_cast<int64_t>(steps) * step);
}

}  // namespace

// World scale is taken as parent times local on each axis: for a world scale of 3 under a parent
// of 2, the local scale becomes 1.5.
void Utility::SetGlobalScale(Node& node, Vec3 scale) {
  const Vec3 inherited = node.Parent() ? node.Parent()->WorldScale() : Vec3(1);
  Vec3 local = node.LocalScale();
  for (int axis = 0; axis < Vec3::length(); ++axis) {
    if (inherited[axis] != 0) local[axis] = scale[axis] / inherited[axis];
  }
  node.SetLocalScale(local);
}

Sprite Utility::CreateSpriteWithPivot(const Sprite& sprite, Vec2 pivot) {
  return {.texture = sprite.texture, .rect = sprite.rect, .pivot = pivot};
}

std::shared_ptr<Texture> Utility::DuplicateTexture(Texture& source) {
  return Texture::Create(source.ReadPixels());
}

Task<std::string> Utility::ReadTextAsync(Files::Path filePath) {
  // The path is moved into the lambda, so the work does not depend on the caller's variables.
  return Tasks::Run([filePath = std::move(filePath)] {
    const std::string bytes = ReadOrThrow(filePath);
    std::u16string units;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
      // Low byte first. Without the casts to `uint8_t`, a byte from 0x80 up could be negative as a
      // `char` and its sign bits would spoil the other half.
      units += static_cast<char16_t>(static_cast<uint8_t>(bytes[i]) | static_cast<uint8_t>(bytes[i + 1]) << 8);
    }
    // An odd byte at the end is half a unit, and is shown as a replacement character rather than
    // dropped.
    if (bytes.size() % 2 != 0) units += static_cast<char16_t>(Utf8::kReplacement);
    return Utf8::FromUtf16(units);
  });
}

Task<> Utility::WriteTextAsync(Files::Path filePath, std::string text) {
  return Tasks::Run([filePath = std::move(filePath), text = std::move(text)] {
    std::string bytes;
    for (const char16_t unit : Utf8::ToUtf16(text)) {
      bytes += static_cast<char>(unit & 0xFF);
      bytes += static_cast<char>(unit >> 8);
    }
    WriteOrThrow(filePath, bytes);
  });
}

std::string Utility::FormatBigNumbers(int number) {
  for (const auto& [unit, steps, suffix] : kMagnitudes) {
    // Widened first, since the absolute value of the lowest `int` does not fit in an `int`.
    if (std::abs(int64_t{number}) < unit) continue;
    // 1500 becomes 1500 * 10 / 1000 = 15 steps, and 15 / 10 gives "1.5K".
    const double rounded = std::round(static_cast<double>(number * steps) / static_cast<double>(unit));
    return NumberText(rounded / static_cast<double>(steps)) + suffix;
  }
  return std::to_string(number);
}

float Utility::GetSingleDigitFloat(float value) {
  return static_cast<float>(RoundHalfEven(value, 1));
}

int Utility::GetNearestTen(int number) {
  return NearestMultiple(number, 10);
}

int Utility::GetNearestFive(int number) {
  return NearestMultiple(number, 5);
}

int Utility::GetUniqueRandomIndex(int currentIndex, int min, int max) {
  // With fewer than two candidates there is no choice, and the current index comes back.
  if (int64_t{max} - min < 2) return currentIndex;
  if (currentIndex < min || currentIndex >= max) return Random::Range(min, max);
  // Draws from one index fewer, then shifts the upper part past the current one. For 0 to 4 and a
  // current index of 2, the draws 0, 1 and 2 become 0, 1 and 3, all equally likely if the draw is
  // even.
  const int amongOthers = Random::Range(min, max - 1);
  return amongOthers < currentIndex ? amongOthers : amongOthers + 1;
}

std::string Utility::DivideEnumToString(std::string_view toDivide) {
  std::string words;
  for (const char letter : toDivide) {
    // Each capital starts a word, so "NoDNSConnection" becomes "No D N S Connection ".
    if (!words.empty() && letter >= 'A' && letter <= 'Z') words += ' ';
    words += letter;
  }
  return words + ' ';
}

bool Utility::IsPointerOverUI_AnyCanvas() {
  return EventSystem::IsOverUi(Input::MousePosition());
}

std::string Utility::GetLevelIDFromPath(std::string_view path) {
  // Without a slash, `find_last_of` gives `npos`, and adding one wraps to 0, so the whole text is
  // returned.
  return std::string(path.substr(path.find_last_of('/') + 1));
}

bool Utility::IsLevelBundleExist(std::string_view levelID) {
  return Files::Exists(Strings::LocalPaths::LocalBundle(levelID));
}

std::string Utility::ReadOrThrow(const Files::Path& file) {
  std::optional<std::string> bytes = Files::Read(file);
  if (!bytes) throw std::runtime_error("Cannot read " + file.string());
  return *std::move(bytes);
}

void Utility::WriteOrThrow(const Files::Path& file, std::string_view bytes) {
  if (!Files::Write(file, bytes)) throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace Glimmet::Pexo

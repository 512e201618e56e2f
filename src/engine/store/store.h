#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/store/store_values.h"

namespace Glimmet {

/// The persistent key-value store of integers, floats and texts. Main thread only.
///
/// Reads and writes touch memory alone, so both are cheap on every frame. A frame's writes reach the disk together,
/// off the main thread, within 250 ms; after a kill the store holds the state at the end of some recent frame.
/// A key holds one value: reading it as another type gives the fallback.
class Store {
 public:
  static int32_t GetInt(std::string_view key, int32_t fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  /// The most that a count or a measure can be.
  static constexpr int32_t kMostCount = 1'000'000'000;

  /// For what only grows from 0, such as sessions or seconds. A value that is negative, above `kMostCount` or no
  /// number can only be damage and reads as 0, so callers may add to the result, and narrow it, without overflow.
  static int32_t GetCount(std::string_view key);
  static float GetMeasure(std::string_view key);
  static bool HasKey(std::string_view key);
  static const StoreValues& All();

  static void SetInt(std::string_view key, int32_t value) { Set(key, value); }
  static void SetFloat(std::string_view key, float value) { Set(key, value); }
  static void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  static void Set(std::string_view key, StoreValue value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  /// Has this frame's writes go to disk as soon as the frame ends. Does not block.
  static void Save();
  /// The last attempt to save failed, as on a full disk: what is shown has not all been kept.
  static bool IsFailing();
  /// `IsFailing` has changed: raised at the end of the frame in which that was found, or by `Flush`.
  static inline StaticEvent<> OnFailingChanged;

  // For the frame loop.

  /// Loads the file, or makes it; until then the store lives in memory alone. A damaged file is moved aside and the
  /// store starts empty. On a disk too full to open it, the reserve's room is given up to it. Throws FatalError when
  /// no file can be used.
  static void Open(const std::filesystem::path& file);
  static void EndFrame();
  /// Ends the frame and waits for the disk, for pause and quit. False when the writes could not be committed; they
  /// are kept and tried again.
  static bool Flush();
};

}  // namespace Glimmet

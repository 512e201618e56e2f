#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/system/files.h"
#include "engine/base/types/enum_table.h"
#include "engine/base/types/plain_json.h"
#include "engine/render/sprite.h"
#include "engine/routine/task.h"
#include "engine/scene/node.h"
#include "engine/ui/dropdown.h"

namespace Glimmet::Pexo {

/// The game's small helpers for scene objects, files, numbers and names. Main thread only.
class Utility {
 public:
  static Vec3 GetGlobalScale(const Node& node) { return node.WorldScale(); }
  /// An axis on which a parent is scaled to zero keeps its local scale.
  static void SetGlobalScale(Node& node, Vec3 scale);
  static Sprite CreateSpriteWithPivot(const Sprite& sprite, Vec2 pivot);
  static std::shared_ptr<Texture> DuplicateTexture(Texture& source);

  /// Throws when the file cannot be written.
  template <Record T>
  static void SaveToFile(const T& record, const Files::Path& dataPath, const Files::Path& directoryPath) {
    Files::CreateFolder(directoryPath);
    WriteOrThrow(dataPath, PlainJson::ToJson(record) + '\n');
  }
  /// Throws when the file cannot be read or holds no such record.
  template <Record T>
  static T ReadFromPersistentPath(const Files::Path& dataPath, const Files::Path& directoryPath) {
    Files::CreateFolder(directoryPath);
    std::optional<T> record = PlainJson::FromJson<T>(ReadOrThrow(dataPath));
    if (!record) throw std::runtime_error("Cannot parse " + dataPath.string());
    return *std::move(record);
  }
  /// These two keep the text as little-endian UTF-16 without a byte-order mark. A failure faults the task.
  static Task<std::string> ReadTextAsync(Files::Path filePath);
  static Task<> WriteTextAsync(Files::Path filePath, std::string text);

  /// "999", "1.5K", "2.25M", "1.125B".
  static std::string FormatBigNumbers(int number);
  /// Rounds to one decimal. Here and in the next two, a tie goes to the even neighbour.
  static float GetSingleDigitFloat(float value);
  static int GetNearestTen(int number);
  static int GetNearestFive(int number);
  /// A random index from `min` up to but not including `max`, other than `currentIndex` where there is a choice.
  static int GetUniqueRandomIndex(int currentIndex, int min, int max);

  /// "MissClick" gives "Miss Click ".
  static std::string DivideEnumToString(std::string_view toDivide);
  /// Replaces the dropdown's options by one for each member of `E`, in the order of `EnumValues<E>()`.
  template <NamedEnum E>
  static void PopulateDropDownWithEnum(Dropdown& dropdown) {
    std::vector<std::string> options;
    for (const E member : EnumValues<E>()) options.push_back(DivideEnumToString(EnumName(member)));
    dropdown.SetOptions(std::move(options));
  }
  static bool IsPointerOverUI_AnyCanvas();

  /// The last segment of a path or a storage key.
  static std::string GetLevelIDFromPath(std::string_view path);
  static bool IsLevelBundleExist(std::string_view levelID);

 private:
  static std::string ReadOrThrow(const Files::Path& file);
  static void WriteOrThrow(const Files::Path& file, std::string_view bytes);
};

}  // namespace Glimmet::Pexo

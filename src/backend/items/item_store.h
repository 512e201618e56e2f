#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "backend/message.h"

struct sqlite3;

namespace Glimmet::Backend {

/// The REST store of players' items: a JSON object per application and player, kept in one SQLite file.
/// GET {app}/items/{id} answers the item, or 404 when it holds nothing; PUT merges the members of its JSON object into
/// the item. Any thread may call it.
class ItemStore {
 public:
  static constexpr size_t kMaxItemBytes = 1 << 20;

  /// The folder and the file are made, for their owner alone, at the first request; a folder that cannot be written
  /// refuses every request.
  explicit ItemStore(std::filesystem::path folder);
  ~ItemStore();
  ItemStore(const ItemStore&) = delete;
  ItemStore& operator=(const ItemStore&) = delete;

  /// `path` is what follows the store's route: "/{app}/items/{id}".
  Response Answer(const Request& request, std::string_view path);

 private:
  bool Open();
  std::optional<std::string> Read(const std::string& app, const std::string& id);
  bool Write(const std::string& app, const std::string& id, const std::string& item);

  std::filesystem::path folder;
  std::mutex mutex;
  sqlite3* database = nullptr;
};

}  // namespace Glimmet::Backend

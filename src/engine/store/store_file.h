#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/store/store_values.h"

struct sqlite3;

namespace Glimmet {

/// The store's SQLite database. One thread at a time may use it; every call throws `Error` when it fails.
class StoreFile {
 public:
  class Error : public std::runtime_error {
   public:
    Error(const std::string& message, bool isDamage) : std::runtime_error(message), isDamage(isDamage) {}

    /// The file's contents are at fault, and not the disk or the rights to it.
    bool IsDamage() const { return isDamage; }

   private:
    bool isDamage;
  };

  /// Opens and checks the file, or makes it.
  explicit StoreFile(const std::filesystem::path& file);

  StoreValues Load();
  /// All of the changes, or none.
  void Commit(const StoreChanges& changes);

 private:
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

}  // namespace Glimmet

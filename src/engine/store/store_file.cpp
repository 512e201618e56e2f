#include "engine/store/store_file.h"

#include <limits>

#include <sqlite3.h>

namespace Glimmet {
namespace {

constexpr int kBusyMilliseconds = 2000;

void Check(sqlite3* database, int code) {
  if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return;
  // The statements are fixed, so a plain error means that the file holds some other schema.
  const bool isDamage = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
  throw StoreFile::Error(sqlite3_errmsg(database), isDamage);
}

void Execute(sqlite3* database, const char* sql) {
  Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

class Statement {
 public:
  Statement(sqlite3* database, const char* sql) : database(database) {
    Check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(statement); }

  /// A text must stay alive until the statement has run.
  void Bind(int index, const std::string& text) {
    Check(database, sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
  }
  void Bind(int index, int32_t number) { Check(database, sqlite3_bind_int(statement, index, number)); }
  void Bind(int index, float number) { Check(database, sqlite3_bind_double(statement, index, number)); }

  bool NextRow() {
    const int code = sqlite3_step(statement);
    Check(database, code);
    return code == SQLITE_ROW;
  }
  void Run() {
    NextRow();
    sqlite3_reset(statement);
  }

  std::string Text(int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : std::string();
  }
  StoreValue Value(int column) {
    switch (sqlite3_column_type(statement, column)) {
      case SQLITE_INTEGER:
        return sqlite3_column_int(statement, column);
      case SQLITE_FLOAT:
        return static_cast<float>(sqlite3_column_double(statement, column));
      case SQLITE_NULL:  // How SQLite keeps a NaN.
        return std::numeric_limits<float>::quiet_NaN();
      default:
        return Text(column);
    }
  }

 private:
  sqlite3* database;
  sqlite3_stmt* statement = nullptr;
};

void Apply(sqlite3* database, const StoreChanges& changes) {
  Statement put(database, "INSERT OR REPLACE INTO entries VALUES (?, ?)");
  Statement erase(database, "DELETE FROM entries WHERE key = ?");
  for (const auto& [key, value] : changes) {
    Statement& statement = value ? put : erase;
    statement.Bind(1, key);
    if (value) std::visit([&](const auto& held) { statement.Bind(2, held); }, *value);
    statement.Run();
  }
}

}  // namespace

StoreFile::StoreFile(const std::filesystem::path& file) : database(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int code = sqlite3_open(std::filesystem::absolute(file).c_str(), &opened);
  database.reset(opened);
  Check(opened, code);
  if (sqlite3_db_readonly(opened, "main") == 1) throw Error("the file is read-only", false);
  sqlite3_busy_timeout(opened, kBusyMilliseconds);
  // Closing must not fold the log into a file that turns out to be damaged: both are kept as they were found.
  sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  {
    Statement check(opened, "PRAGMA integrity_check(1)");
    if (!check.NextRow() || check.Text(0) != "ok") throw Error("it fails its integrity check", true);
  }
  sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  // With a write-ahead log, neither a kill nor a power cut can tear a commit, and commits need no sync of their own.
  Execute(opened,
          "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
          "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
}

StoreValues StoreFile::Load() {
  StoreValues values;
  Statement rows(database.get(), "SELECT key, value FROM entries");
  while (rows.NextRow()) values.emplace(rows.Text(0), rows.Value(1));
  return values;
}

void StoreFile::Commit(const StoreChanges& changes) {
  Execute(database.get(), "BEGIN IMMEDIATE");
  try {
    Apply(database.get(), changes);
    Execute(database.get(), "COMMIT");
  } catch (const Error&) {
    // Some failures have rolled back already, so this one's result says nothing.
    sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

}  // namespace Glimmet

/*
 * Keeps JSON items in one SQLite table keyed by application and id. Answer checks the path, then
 * holds the lock to the end, so that opening, reading, merging and writing are one step to other
 * requests. Read and Write count on Open having succeeded, and their statements are gone before
 * the destructor closes the database.
 */
#include "backend/items/item_store.h"

#include <vector>

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "engine/base/http_status.h"
#include "engine/base/strings/text_util.h"
#include "engine/base/system/files.h"
#include "engine/base/types/bounded_json.h"

namespace Glimmet::Backend {
namespace {

constexpr int kBadRequest = 400;
constexpr int kMethodNotAllowed = 405;
constexpr int kTooLarge = 413;
constexpr int kUnavailable = 503;
constexpr size_t kMostNameBytes = 128;

Response Plain(int status, std::string body) {
  return Response{.status = status, .body = std::move(body)};
}

bool IsName(std::string_view name) {
  return !name.empty() && name.size() <= kMostNameBytes && name.find_first_of("/\\") == std::string_view::npos;
}

/// Finishes the statement on every way out.
class Statement {
 public:
  // A failed prepare leaves the pointer null. Bind and Step then report failure and finalizing
  // null does nothing, so callers need no check of their own.
  Statement(sqlite3* database, const char* sql) { sqlite3_prepare_v2(database, sql, -1, &statement, nullptr); }
  ~Statement() { sqlite3_finalize(statement); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool Bind(int place, const std::string& text) {
    // Places count from 1, whereas the columns of Text count from 0. SQLITE_TRANSIENT makes SQLite
    // copy the text, which therefore need not live until Step.
    return statement && sqlite3_bind_text(statement, place, text.data(), static_cast<int>(text.size()),
                                          SQLITE_TRANSIENT) == SQLITE_OK;
  }
  int Step() { return statement ? sqlite3_step(statement) : SQLITE_ERROR; }
  std::string Text(int column) const {
    // Call it after Step has returned SQLITE_ROW. The bytes are copied because SQLite's pointer
    // ends with the next step or the finalizing.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
  }

 private:
  sqlite3_stmt* statement = nullptr;
};

}  // namespace

ItemStore::ItemStore(std::filesystem::path folder) : folder(std::move(folder)) {}

ItemStore::~ItemStore() {
  if (database) sqlite3_close(database);
}

bool ItemStore::Open() {
  if (database) return true;
  if (folder.empty()) return false;
  // The player's id is the only key to an item, so nobody else may read the file. The journals that SQLite makes
  // beside it take its rights.
  const std::filesystem::path file = folder / "items.sqlite";
  // sqlite3_open can leave a handle behind even when it fails, so it is closed here. The null
  // pointer lets the next request try again.
  if (!Files::CreatePrivateFolder(folder) || sqlite3_open(file.c_str(), &database) != SQLITE_OK ||
      !Files::KeepPrivate(file)) {
    sqlite3_close(database);
    database = nullptr;
    return false;
  }
  sqlite3_busy_timeout(database, 2000);
  const char* schema =
      "CREATE TABLE IF NOT EXISTS items (app TEXT NOT NULL, id TEXT NOT NULL, item TEXT NOT NULL, "
      "PRIMARY KEY (app, id))";
  return sqlite3_exec(database, schema, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::optional<std::string> ItemStore::Read(const std::string& app, const std::string& id) {
  Statement select(database, "SELECT item FROM items WHERE app = ?1 AND id = ?2");
  if (!select.Bind(1, app) || !select.Bind(2, id) || select.Step() != SQLITE_ROW) return std::nullopt;
  return select.Text(0);
}

bool ItemStore::Write(const std::string& app, const std::string& id, const std::string& item) {
  Statement upsert(database,
                   "INSERT INTO items (app, id, item) VALUES (?1, ?2, ?3) "
                   "ON CONFLICT (app, id) DO UPDATE SET item = excluded.item");
  return upsert.Bind(1, app) && upsert.Bind(2, id) && upsert.Bind(3, item) && upsert.Step() == SQLITE_DONE;
}

Response ItemStore::Answer(const Request& request, std::string_view path) {
  const std::vector<std::string> parts = Split(path.substr(path.starts_with('/') ? 1 : 0), '/');
  if (parts.size() != 3 || parts[1] != "items" || !IsName(parts[0]) || !IsName(parts[2])) {
    return Plain(HttpStatus::kNotFound, "no such item");
  }
  const std::string& app = parts[0];
  const std::string& id = parts[2];
  const std::scoped_lock lock(mutex);
  if (!Open()) return Plain(kUnavailable, "the store cannot be opened");
  if (request.method == "GET") {
    const std::optional<std::string> item = Read(app, id);
    // The dump below is compact, so an item without members is stored as exactly this text.
    if (!item || *item == "{}") return Plain(HttpStatus::kNotFound, "no such item");
    return Response{.contentType = "application/json", .body = *item};
  }
  if (request.method != "PUT") return Plain(kMethodNotAllowed, "GET or PUT");
  if (request.body.size() > kMaxItemBytes) return Plain(kTooLarge, "the item is too large");
  nlohmann::json changes = ParseBoundedJson(request.body);
  if (!changes.is_object()) return Plain(kBadRequest, "the body is no JSON object");
  nlohmann::json item = ParseBoundedJson(Read(app, id).value_or("{}"));
  if (!item.is_object()) item = nlohmann::json::object();
  // Only top-level members merge: {"a":1,"b":{"x":1}} with the change {"b":{"y":2},"c":null}
  // becomes {"a":1,"b":{"y":2},"c":null}. A null is stored and removes nothing.
  for (const auto& [key, value] : changes.items()) item[key] = value;
  const std::string text = item.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // Checked again after the merge, since two bodies of 600 KiB with different members each pass
  // the first check but together exceed 1,048,576 bytes.
  if (text.size() > kMaxItemBytes) return Plain(kTooLarge, "the item is too large");
  if (!Write(app, id, text)) return Plain(kUnavailable, "the item cannot be written");
  return Response{.contentType = "application/json", .body = text};
}

}  // namespace Glimmet::Backend

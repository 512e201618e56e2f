/*
 * Checks a store that keeps JSON objects under `/<app>/items/<name>`: what a PUT merges, what
 * outlives the store, and which requests are refused with which status.
 */
#include "backend/items/item_store.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace Glimmet::Backend {
namespace {

Request Put(std::string body) {
  return {.method = "PUT", .body = std::move(body)};
}

const Request kGet = {.method = "GET"};

TEST(ItemStore, MergesEachPutIntoTheItemAndKeepsItForTheNextStore) {
  const TempFolder folder;
  {
    // The first store is destroyed at the end of this block, so the reopened one can know the item
    // only from the folder.
    ItemStore store(folder.Path());
    EXPECT_EQ(store.Answer(kGet, "/app/items/player").status, 404);
    EXPECT_EQ(store.Answer(Put(R"({"a":1,"b":"x"})"), "/app/items/player").status, 200);
    EXPECT_EQ(store.Answer(Put(R"({"a":2})"), "/app/items/player").status, 200);
    // The same item name under another app is a separate item, still missing here.
    EXPECT_EQ(store.Answer(kGet, "/other/items/player").status, 404);
  }
  ItemStore reopened(folder.Path());
  const Response item = reopened.Answer(kGet, "/app/items/player");
  EXPECT_EQ(item.status, 200);
  EXPECT_EQ(item.body, R"({"a":2,"b":"x"})");
}

TEST(ItemStore, RefusesWhatIsNoItemOrNoObject) {
  const TempFolder folder;
  ItemStore store(folder.Path());
  struct Case {
    Request request;
    std::string path;
    int status;
  };
  // The oversized body is only spaces and so no JSON either; 413 instead of 400 shows that the
  // size is judged first.
  const Case cases[] = {
      {Put("[1]"), "/app/items/player", 400},
      {Put("{"), "/app/items/player", 400},
      {Put(std::string(ItemStore::kMaxItemBytes + 1, ' ')), "/app/items/player", 413},
      {{.method = "DELETE"}, "/app/items/player", 405},
      {kGet, "/app/items", 404},
      {kGet, "/app/other/player", 404},
      {kGet, "/app/items/a/b", 404},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(store.Answer(test.request, test.path).status, test.status) << test.request.method << " " << test.path;
  }
  // Without a folder there is nowhere to keep the item, so a valid PUT is refused.
  EXPECT_EQ(ItemStore({}).Answer(Put("{}"), "/app/items/player").status, 503);
}

}  // namespace
}  // namespace Glimmet::Backend

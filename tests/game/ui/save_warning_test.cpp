/*
 * Checks that the warning banner follows the store: on after a failed flush, off after one that
 * succeeds.
 */
#include "game/ui/canvases/save_warning.h"

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/store/store.h"
#include "support/file_size_limit.h"
#include "support/test_app.h"

namespace Glimmet::Pexo {
namespace {

TEST(SaveWarning, ShowsWhileTheStoreCannotSaveAndGoesWithTheNextSave) {
  TestApp app;
  Node& root = Node::Create("Root");
  SaveWarning& warning = root.Add<SaveWarning>();
  warning.banner = root.AddChild("Banner");
  warning.banner->SetActive(false);
  app.Step(3);
  EXPECT_FALSE(warning.banner->IsActiveSelf());
  {
    // 1 MiB cannot fit into 64 KiB, so the flush below fails. The limit ends with this block,
    // which lets the later flush succeed.
    const FileSizeLimit fullDisk(64 << 10);
    Store::SetString("big", std::string(1 << 20, 'x'));
    EXPECT_FALSE(Store::Flush());
    app.Step(3);
    EXPECT_TRUE(warning.banner->IsActiveSelf());
  }
  EXPECT_TRUE(Store::Flush());
  app.Step();
  EXPECT_FALSE(warning.banner->IsActiveSelf());
}

}  // namespace
}  // namespace Glimmet::Pexo

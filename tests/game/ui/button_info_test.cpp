#include "game/ui/controls/button_info.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_builder.h"
#include "support/test_app.h"

namespace Glimmet::Pexo {
namespace {

TEST(ButtonInfo, CyclesThroughItsTextsAndEndsWhenItHasNone) {
  TestApp app;
  Node& root = Node::Create("Root");
  auto& info = root.Add<ButtonInfo>();
  info.infoText = AddLabel(root, "Info", Place::Center({400, 100}), "");

  info.StartBroadcast({{"Free", 1}, {"", 5}, {"Now", 0.5f}});
  // Free from 0 s, Now from 1 s, Free again from 1.5 s and Now from 2.5 s: the empty item takes no time.
  std::string seen;
  for (const double seconds : {0.5, 0.75, 0.75, 0.75}) {
    app.Wait(seconds);
    seen += info.infoText->Text() + " ";
  }
  EXPECT_EQ(seen, "Free Now Free Now ");

  // Nothing to show would otherwise keep the routine going round without waiting, and the frame would never end.
  info.StartBroadcast({{"", 1}, {"", 2}});
  app.Step(2);
  EXPECT_EQ(info.infoText->Text(), "Now");
}

}  // namespace
}  // namespace Glimmet::Pexo

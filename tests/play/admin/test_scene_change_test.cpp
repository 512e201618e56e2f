/*
 * Checks that a button with TestSceneChange opens the scene named in sceneToLoad, and that an
 * unknown name leaves the current scene active. The unknown name is tried first, because the
 * component found in "Menu" is still needed for the second click.
 */
#include "admin/panel/test_scene_change.h"

#include <gmock/gmock.h>

#include "engine/scene/node.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "support/test_app.h"

namespace Glimmet::Vorn::Ostrel::Admin {
namespace {

TEST(TestSceneChange, ItsButtonOpensTheNamedSceneAndAnUnknownNameNone) {
  TestApp app({.scenes = {{"Menu",
                           [] {
                             Node& node = Node::Create("Change");
                             // The button is created as the argument, so it exists before the
                             // component that takes it.
                             node.Add<TestSceneChange>(node.Add<Button>());
                           }},
                          {"Test", [] {}}}});
  app.Step(2);
  const std::vector<Ref<TestSceneChange>> found = SceneTree::Get().FindAll<TestSceneChange>();
  ASSERT_EQ(found.size(), 1u);
  found[0]->sceneToLoad = "Nowhere";
  found[0]->GetNode().Require<Button>().OnClick.Raise();
  // The active scene is read after two frames, so that a requested change has had time to happen.
  app.Step(2);
  EXPECT_EQ(Scenes::Active().name, "Menu");
  found[0]->sceneToLoad = "Test";
  found[0]->GetNode().Require<Button>().OnClick.Raise();
  app.Step(2);
  EXPECT_EQ(Scenes::Active().name, "Test");
}

}  // namespace
}  // namespace Glimmet::Vorn::Ostrel::Admin

/*
 * Checks how a named template becomes the one project context and how a creator component in a
 * scene makes a scene context below it. Tests register a template, run the creator, and then look
 * at parents, placement in the scene tree and initialization. Both contexts are read back through
 * static accessors, so the project context must be loaded before a scene context that is to have
 * it as parent. Log output is caught by a wrapper registered by type and gathered in one vector
 * shared by the tests.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "brask/context/context_templates.h"
#include "brask/context/project_context_creator.h"
#include "brask/context/scene_context_creator.h"
#include "brask/exceptions/subcontext_misplacement_exception.h"
#include "brask/ostrel/log.h"
#include "brask/support/container_fixture.h"
#include "brask/support/test_services.h"
#include "engine/base/types/type_registry.h"
#include "engine/scene/scene_tree.h"

namespace Glimmet::Vorn::Brask::ServiceLocator::Testing {
namespace {

using ::testing::ElementsAre;

// Kept at namespace scope because the registry is given only the type RecordingLog, so a test has
// no instance to ask for its lines.
std::vector<std::string> logged;

/// Writes the info lines of the second framework's log into `logged`.
class RecordingLog final : public Ostrel::ILogWrapper {
 public:
  void Any(std::string_view, std::string_view) override {}
  void AnySilent(std::string_view, std::string_view) override {}
  void Info(std::string_view tag, std::string_view message) override {
    logged.push_back(std::string(tag) + ": " + std::string(message));
  }
  void InfoSilent(std::string_view, std::string_view) override {}
  void Warning(std::string_view, std::string_view) override {}
  void WarningSilent(std::string_view, std::string_view) override {}
  void Error(std::string_view, std::string_view) override {}
  void ErrorSilent(std::string_view, std::string_view) override {}
  void CriticalError(std::string_view, std::string_view) override {}
};

/// Declares the context that its `child` points to as a child; a copy points into the copy.
class ChildInstaller : public ComponentInstaller {
 public:
  // Dereferences `child`, so it must be set before the context runs its installers.
  void Install(Context& context) override { context.RegisterContext().FromInstance(*child); }
  Ref<Context> child;
};

class Creators : public ContainerTest {
 protected:
  Creators() {
    // The vector outlives a single test, so lines from an earlier one would break the exact
    // matches.
    logged.clear();
    TypeRegistry<Ostrel::ILogWrapper>::Register<RecordingLog>(std::string(Ostrel::Log::kWrapperTypeName));
  }
};

TEST_F(Creators, WithoutTheProjectTemplateTheRunHasNoProjectContext) {
  ProjectContextCreator::LoadProjectContext();
  EXPECT_THAT(logged, ElementsAre("BRASK: ProjectContext template not found"));
  EXPECT_EQ(ProjectContextCreator::ProjectContext(), nullptr);
}

TEST_F(Creators, TheProjectContextIsTheRootAndOutlivesScenes) {
  ContextTemplates::Register("ProjectContext", []() -> Context& {
    Context& project = NewTemplate([](Context& c) { c.Register<Greeter>().NonLazy().FromNew(); }, "Project");
    auto& installer = project.GetNode().Add<ChildInstaller>();
    installer.child = project.GetNode().AddChild("Settings").Add<Context>();
    project.AddComponentInstaller(installer);
    Context& atTop = Node::Create("AtTop").Add<Context>();
    // Capturing the reference `atTop` binds to the Context itself, not to the local name, so the
    // installer still works after this factory has returned, as long as that node lives.
    project.AddAssetInstaller(
        std::make_shared<InstallerFunction>([&atTop](Context& c) { c.RegisterContext().FromInstance(atTop); }));
    return project;
  });
  ProjectContextCreator::LoadProjectContext();
  ProjectContextCreator::LoadProjectContext();

  Context* project = ProjectContextCreator::ProjectContext();
  ASSERT_NE(project, nullptr);
  EXPECT_TRUE(project->IsInitialized());
  EXPECT_EQ(project->Resolve<Greeter>().initialized, 1);
  EXPECT_TRUE(project->GetNode().IsWithin(SceneTree::Get().PersistentRoot()));
  // The three are the project, "Settings" and "AtTop"; a second load that made another copy would
  // raise the count.
  EXPECT_EQ(Context::ActiveContexts().size(), 3) << "loaded once";
  EXPECT_TRUE(logged.empty());
  // Index 0 comes from the component installer and index 1 from the asset installer.
  ASSERT_EQ(project->ChildContexts().size(), 2);
  EXPECT_TRUE(project->ChildContexts()[0]->GetNode().IsWithin(project->GetNode()));
  EXPECT_TRUE(project->ChildContexts()[1]->GetNode().IsWithin(SceneTree::Get().PersistentRoot()))
      << "a child at the top of the scene goes across scenes too";
}

TEST_F(Creators, AMisplacedChildOfTheProjectContextIsNamed) {
  ContextTemplates::Register("ProjectContext", []() -> Context& {
    Context& project = NewTemplate({}, "Project");
    // Under "Holder" the stray is neither at the root nor inside the project context, which rules
    // out both permitted places.
    Context& stray = Node::Create("Holder").AddChild("Stray").Add<Context>();
    project.AddAssetInstaller(
        std::make_shared<InstallerFunction>([&stray](Context& c) { c.RegisterContext().FromInstance(stray); }));
    return project;
  });
  EXPECT_THAT([] { ProjectContextCreator::LoadProjectContext(); },
              ::testing::ThrowsMessage<SubcontextMisplacementException>(
                  "Straysubcontext of the project context must be placed at root or as a child of project context."));
  // The exception leaves the project context in place and initialized, so a caller that catches it
  // can still reach it.
  EXPECT_TRUE(ProjectContextCreator::ProjectContext()->IsInitialized());
}

TEST_F(Creators, ASceneContextIsAChildOfTheProjectContextMadeWhenItsCreatorIs) {
  ContextTemplates::Register("ProjectContext", []() -> Context& { return NewTemplate({}, "Project"); });
  ProjectContextCreator::LoadProjectContext();
  Context& sceneTemplate = NewTemplate([](Context& c) { c.Register<Greeter>().NonLazy().FromNew(); }, "Scene");

  Node& holder = Node::Create("Creator");
  // Switched off before the creator is added, so the template can be assigned and the context
  // examined before activation initializes it.
  holder.SetActive(false);
  holder.Add<SceneContextCreator>().contextTemplate = sceneTemplate;
  Context* early = SceneContextCreator::sceneContext();
  ASSERT_NE(early, nullptr);
  EXPECT_FALSE(early->IsInitialized()) << "registered early, initialized with its creator";
  EXPECT_EQ(early->Parent(), ProjectContextCreator::ProjectContext());

  holder.SetActive(true);
  // Activation must take up the context handed out earlier, since others may already hold it, and
  // place it under the creator's node.
  EXPECT_EQ(SceneContextCreator::sceneContext(), early);
  EXPECT_TRUE(early->IsInitialized());
  EXPECT_EQ(early->GetNode().Parent().Get(), &holder);
}

TEST_F(Creators, ASceneObjectIsNoTemplateForASceneContext) {
  Context& inScene = NewContext();
  Node& holder = Node::Create("Creator");
  holder.SetActive(false);
  // The assignment itself is accepted; the refusal comes on activation and reaches the test
  // through the exceptions the application collected.
  holder.Add<SceneContextCreator>().contextTemplate = inScene;
  holder.SetActive(true);
  EXPECT_THAT(app.TakeExceptions(),
              ElementsAre(::testing::StartsWith("SceneContextCreator can only be used with templates")));
  EXPECT_EQ(SceneContextCreator::sceneContext(), nullptr);
}

}  // namespace
}  // namespace Glimmet::Vorn::Brask::ServiceLocator::Testing

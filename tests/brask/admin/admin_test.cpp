/*
 * Follows marked members of services and components from their registration with a context, by way
 * of the value and method registries, to the admin page and its pinned strip. Starting a context
 * fills the registries while the super-user mode is on; with the mode off, objects wait until
 * Activate runs the listeners. AdminTest checks the registries alone, and AdminPage adds a page
 * over two contexts and works it through buttons, fields and dropdowns. The mode and the listeners
 * live in globals, which the AdminTest constructor resets before a test starts its contexts.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "brask/admin/admin_empty_checker.h"
#include "brask/admin/admin_method_registry.h"
#include "brask/admin/admin_value_registry.h"
#include "brask/admin/brask_admin_panel.h"
#include "brask/admin/pinned_admin_values.h"
#include "brask/example/example_admin_settings.h"
#include "brask/ostrel/super_user.h"
#include "brask/support/container_fixture.h"
#include "engine/base/engine_log.h"
#include "engine/base/types/type_registry.h"
#include "engine/scene/time.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_builder.h"

namespace Glimmet::Vorn::Brask::Admin {
namespace {

using Example::ExampleAdminSettings;
using Example::ExampleAdminTools;
using Example::ExampleDifficulty;
using ServiceLocator::Context;
using ServiceLocator::Testing::ContainerTest;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// The super-user mode, switched by the tests.
bool superUserActive = false;
// Counts subscriptions and is not lowered by a removal, so a second subscription shows even if one
// of the two is taken out again.
int activationListenersAdded = 0;
std::vector<Listener<>> activationListeners;

// Keeps its state in the globals above, so the tests can switch the mode without getting hold of
// the instance in use.
class TestSuperUser final : public Ostrel::ISuperUserWrapper {
 public:
  bool IsActive() override { return superUserActive; }
  void AddAdminActivatedListener(Listener<> listener) override {
    ++activationListenersAdded;
    activationListeners.push_back(std::move(listener));
  }
  void RemoveAdminActivatedListener(const Listener<>& listener) override { std::erase(activationListeners, listener); }
};

// Sets the flag before the calls, so that a listener that asks IsActive finds the mode on.
void Activate() {
  superUserActive = true;
  // Runs over a copy, because a listener may unsubscribe while it is called, and erasing from the
  // vector being walked would invalidate the loop's iterators.
  for (const auto& listener : std::vector(activationListeners)) listener();
}

/// A component with admin members, for the late registration, which only looks at components.
class AdminComponent : public Component {
 public:
  static void Describe(TypeBuilder<AdminComponent>& type) {
    type.In(Example::ExampleModule()).AdminValue("level", "Scene/Level", &AdminComponent::level);
  }
  int level = 4;
};

/// A value whose path names a group and no label.
class LooseValue {
 public:
  static void Describe(TypeBuilder<LooseValue>& type) {
    type.In(Example::ExampleModule()).AdminValue("flag", "Loose", &LooseValue::flag);
  }
  bool flag = false;
};

class AdminTest : public ContainerTest {
 protected:
  AdminTest() {
    superUserActive = true;
    activationListenersAdded = 0;
    activationListeners.clear();
    TypeRegistry<Ostrel::ISuperUserWrapper>::Register<TestSuperUser>(std::string(Ostrel::SuperUser::kWrapperTypeName));
  }

  // Throws on an unknown path, so a mistyped one ends the test with the path in the message and
  // not with a null dereference.
  static const AdminValueInfo& Value(std::string_view path) {
    const AdminValueInfo* member = AdminValueRegistry::GetMemberByPath(path);
    if (!member) throw std::runtime_error("no member at " + std::string(path));
    return *member;
  }
  // Lists the values before the methods, each in registry order; the expected lists below depend
  // on that.
  static std::vector<std::string> Paths() {
    std::vector<std::string> paths;
    for (const auto& [member, data] : AdminValueRegistry::MemberData()) paths.push_back(data.Path);
    for (const auto& [path, data] : AdminMethodRegistry::MethodData()) paths.push_back(path);
    return paths;
  }
};

TEST_F(AdminTest, ObjectsHandedToAContextRegisterTheirMembersByPath) {
  // The application's teardown changes the context again, after this body has returned.
  const auto changes = std::make_shared<int>(0);
  Context::OnContextChange.Add([changes](Context&) { ++*changes; });
  const auto logged = std::make_shared<std::vector<std::string>>();
  EngineLog::OnMessage.Add([logged](const LogMessage& message) { logged->push_back(message.text); });
  Context& context = Started([](Context& c) { c.Register<ExampleAdminSettings>().NonLazy().FromNew(); });
  EXPECT_EQ(*changes, 1);
  // Each marked value's choices, as its marking is read.
  app.Step();
  // Six values are marked, and Skin alone has choices here, so the other five log an empty list.
  EXPECT_EQ(std::ranges::count(*logged, "choices: "), 5);
  EXPECT_THAT(*logged, Contains("choices: Violet, Green, Orange"));
  // The order is neither alphabetical nor by group: the PlayerTools method stands between two of
  // Player.
  EXPECT_THAT(Paths(), ElementsAre("Player/Name", "Player/Lives", "Player/Speed", "Player/Sound", "Player/Difficulty",
                                   "Player/Skin", "Player/Add a life", "PlayerTools/Add five lives", "Player/Reset"));
  ExampleAdminSettings& settings = context.Resolve<ExampleAdminSettings>();

  EXPECT_EQ(AdminValueRegistry::GetInstance(Value("Player/Speed")), "1.5");
  EXPECT_THAT(*AdminValueRegistry::GetChoices(Value("Player/Skin")), ElementsAre("Violet", "Green", "Orange"));
  // A method that is found gives a text, here an empty one, while an unknown path gives nullopt.
  // The call takes lives from 3 to 8.
  EXPECT_EQ(AdminMethodRegistry::CallMethod("PlayerTools/Add five lives"), "");
  EXPECT_EQ(settings.lives, 8);
  EXPECT_EQ(AdminMethodRegistry::GetCurrentArguments("Player/Add a life")->at("count"), "1");
  EXPECT_EQ(AdminMethodRegistry::CallMethod("Player/Nothing"), std::nullopt);
}

TEST_F(AdminTest, WritesConvertTextAndRefuseWhatDoesNotConvert) {
  Context& context = Started([](Context& c) { c.Register<ExampleAdminSettings>().NonLazy().FromNew(); });
  const ExampleAdminSettings& settings = context.Resolve<ExampleAdminSettings>();
  struct Case {
    std::string path;
    std::string text;
    bool taken;
  };
  // The writes run in order on one object, so the checks after the loop also show that a refused
  // text leaves the value alone: lives stay 7 after "seven" and "7.5".
  for (const Case& write : std::vector<Case>{{"Player/Lives", "7", true},
                                             {"Player/Lives", "seven", false},
                                             {"Player/Lives", "7.5", false},
                                             {"Player/Sound", "False", true},
                                             {"Player/Sound", "maybe", false},
                                             {"Player/Difficulty", "Hard", true},
                                             {"Player/Difficulty", "Impossible", false},
                                             {"Player/Speed", "2.25", true}}) {
    EXPECT_EQ(AdminValueRegistry::TrySetValue(Value(write.path), write.text), write.taken) << write.text;
  }
  EXPECT_EQ(settings.lives, 7);
  EXPECT_FALSE(settings.sound);
  EXPECT_EQ(settings.difficulty, ExampleDifficulty::Hard);
  EXPECT_FLOAT_EQ(settings.speed, 2.25f);
}

TEST_F(AdminTest, TheLastObjectOfAClassWins) {
  Context& context = Started([](Context& c) {
    c.Register<ExampleAdminSettings>().NonLazy().FromNew();
    c.Register<ExampleAdminTools>().NonLazy().FromNew();
  });
  ExampleAdminSettings second;
  second.name = "Sam";
  // Hands over a second object of a class that the context has already registered. Its entries
  // take the place of the first one's, so Player/Name is listed once and reads Sam.
  context.FulfillAdminDependencies(ServiceLocator::ObjectHandle::Of(second));
  EXPECT_EQ(AdminValueRegistry::GetInstance(Value("Player/Name")), "Sam");
  EXPECT_EQ(std::ranges::count(Paths(), "Player/Name"), 1);
  // The second object is a local and ends with this body, before the fixture's teardown, so the
  // entries that lead to it have to go first.
  AdminValueRegistry::RemoveByContext(context);
}

TEST_F(AdminTest, BeforeTheModeIsOnServicesAndComponentsWaitForItsActivation) {
  superUserActive = false;
  TypeOf<AdminComponent>();  // as the application names its classes
  Context& context = Started([](Context& c) {
    c.Register<ExampleAdminSettings>().NonLazy().FromNew();
    c.Register<ExampleAdminTools>().NonLazy().FromNew();
  });
  context.GetNode().AddChild("Scene").Add<AdminComponent>();
  EXPECT_THAT(Paths(), IsEmpty());
  EXPECT_EQ(activationListenersAdded, 1) << "subscribed once, however many objects were met";

  Activate();
  EXPECT_THAT(Paths(), Contains("Scene/Level"));
  EXPECT_THAT(Paths(), Contains("Player/Lives")) << "the plain services too";
  EXPECT_THAT(Paths(), Contains("Tools/Close this context"));
}

TEST_F(AdminTest, ADestroyedContextTakesItsEntriesAlongAlsoWhileTheModeIsOff) {
  Context& parent = Started([](Context& c) { c.Register<ExampleAdminSettings>().NonLazy().FromNew(); });
  Context& tools = Started([](Context& c) { c.Register<ExampleAdminTools>().NonLazy().FromNew(); }, &parent);
  // The settings give 6 values and 3 methods, the tools 1 value and 1 method.
  EXPECT_EQ(Paths().size(), 11);
  tools.Resolve<ExampleAdminTools>().CloseContext();
  EXPECT_EQ(Paths().size(), 9);
  // Removal must not depend on the mode, or entries would stay behind for objects of a destroyed
  // context.
  superUserActive = false;
  parent.DestroyContext();
  EXPECT_THAT(Paths(), IsEmpty());
}

/// The admin page on a canvas, over a context with the example settings and a tools context below it.
class AdminPage : public AdminTest {
 protected:
  // Starts both contexts before the page is built, so the page finds the registries filled. The
  // tools context is a child of the settings context, which lets a test destroy it alone.
  AdminPage() {
    parent = &Started([](Context& c) { c.Register<ExampleAdminSettings>().NonLazy().FromNew(); });
    tools = &Started([](Context& c) { c.Register<ExampleAdminTools>().NonLazy().FromNew(); }, parent);
    admin = &Node::Create("Admin");
    Node& canvas = AddCanvas(*admin, "Canvas", 0).GetNode();
    panel = &BuildBraskAdminPage(canvas);
    tab = &AddRect(canvas, "Tab");
    // The checker is added while the tab is off, so that it is first switched on with both of its
    // nodes set.
    tab->SetActive(false);
    auto& checker = tab->Add<AdminEmptyChecker>();
    checker._braskPanel = admin;
    checker._braskButton = tab;
    tab->SetActive(true);
    app.Step();
  }

  std::vector<std::string> Names(const Ref<Node>& under) const {
    std::vector<std::string> names;
    for (const Ref<Node>& child : under->Children()) names.push_back(child->Name());
    return names;
  }
  std::vector<std::string> GroupButtons() const { return Names(panel->_buttonPanel); }
  std::vector<std::string> Rows() const { return Names(&panel->_inputGridLayoutGroup->GetNode()); }
  std::vector<std::string> MethodButtons() const { return Names(&panel->_methodGridLayoutGroup->GetNode()); }
  // Finds a button by the name of its node; the first match in the whole page wins. Value rows can
  // be pressed this way too, by their label.
  View::Button& ButtonNamed(const std::string& name) const {
    for (const Ref<View::Button>& button : panel->GetNode().GetAllInChildren<View::Button>()) {
      if (button->GetNode().Name() == name) return *button;
    }
    throw std::runtime_error("no button " + name);
  }
  /// A press of the method button that lasts `seconds`.
  void Hold(const std::string& name, double seconds) {
    View::Button& button = ButtonNamed(name);
    button.OnPointerDown({});
    app.Wait(seconds);
    button.OnPointerUp({});
    // The click follows the release even after a long press, so the page itself has to tell a pin
    // from a call.
    button.OnPointerClick({});
  }
  Node& Part(const std::string& path) const { return *panel->_inputGridLayoutGroup->GetNode().Find(path); }
  const Label& LabelOf(const std::string& row) const { return Part(row + "/Label").Require<Label>(); }
  Color Face(const std::string& button) const { return ButtonNamed(button).TargetGraphic()->GetColor(); }
  TextField& FieldOf(const std::string& label) const {
    return panel->_inputGridLayoutGroup->GetNode().Find(label + "/Field")->Require<TextField>();
  }
  void Type(const std::string& label, const std::string& text) {
    TextField& field = FieldOf(label);
    field.BeginEditing();
    field.SetText(text);
    field.EndEditing();
  }

  Context* parent = nullptr;
  Context* tools = nullptr;
  BraskAdminPanel* panel = nullptr;
  Node* tab = nullptr;
  Node* admin = nullptr;
};

TEST_F(AdminPage, GroupsInFirstSeenOrderAndTheirPages) {
  // Values are seen before methods. Player and Tools both have values, while PlayerTools has just
  // a method, so it comes last although its context started first.
  EXPECT_THAT(GroupButtons(), ElementsAre("Player", "Tools", "PlayerTools"));
  panel->OpenGroupPage("Player");
  EXPECT_THAT(Rows(), ElementsAre("Name", "Lives", "Speed", "Sound", "Difficulty", "Skin"));
  EXPECT_THAT(MethodButtons(), ElementsAre("Add a life", "Add five lives", "Reset"))
      << "a method of PlayerTools begins with Player";
  EXPECT_EQ(panel->title->Text(), "Player");
}

TEST_F(AdminPage, ATextThatDoesNotConvertLeavesTheOldValueShown) {
  panel->OpenGroupPage("Player");
  Type("Lives", "x");
  EXPECT_EQ(FieldOf("Lives").Text(), "3");
  Type("Lives", "12");
  EXPECT_EQ(parent->Resolve<ExampleAdminSettings>().lives, 12);
  Hold("Add a life", 0.1);
  EXPECT_EQ(FieldOf("Lives").Text(), "13") << "a call shows the values anew";
}

TEST_F(AdminPage, APinnedValueEditsTheSameMemberAndGoesWithItsContext) {
  panel->OpenGroupPage("Tools");
  ButtonNamed("Counter").OnPointerClick({});
  PinnedAdminValues& pins = *PinnedAdminValues::Instance();
  ASSERT_TRUE(pins.IsPinned("Tools/Counter"));
  const std::optional<AdminRow>& copy = pins.PinnedCopy(AdminPinPosition::Left);
  ASSERT_TRUE(copy && copy->field);
  copy->field->BeginEditing();
  copy->field->SetText("9");
  copy->field->EndEditing();
  EXPECT_EQ(tools->Resolve<ExampleAdminTools>().counter, 9);
  // The copy and the row are two editors of one member, so an edit in the strip has to show on the
  // page as well.
  EXPECT_EQ(FieldOf("Counter").Text(), "9");

  tools->DestroyContext();
  EXPECT_FALSE(pins.IsPinned("Tools/Counter"));
}

TEST_F(AdminPage, AShortPressCallsALongerOnePinsAndAFourthPinIsRefused) {
  panel->OpenGroupPage("Player");
  const ExampleAdminSettings& settings = parent->Resolve<ExampleAdminSettings>();
  // A press of 0.75 seconds still counts as a call and takes lives from 3 to 4. The one-second
  // presses pin and must not call as well, so lives stay 4.
  Hold("Add a life", 0.75);
  EXPECT_EQ(settings.lives, 4);
  Hold("Add a life", 1);
  Hold("Reset", 1);
  Hold("Add five lives", 1);
  EXPECT_EQ(settings.lives, 4);
  EXPECT_THAT(PinnedAdminValues::PinnedPaths(),
              ElementsAre("Player/Add a life", "Player/Reset", "PlayerTools/Add five lives"));
  EXPECT_EQ(Face("Reset"), BraskAdminPanel::kPinned);
  // All three slots are taken, so this click pins nothing and the label keeps its normal color.
  ButtonNamed("Lives").OnPointerClick({});
  EXPECT_EQ(PinnedAdminValues::Instance()->IsPinned("Player/Lives"), false);
  EXPECT_EQ(LabelOf("Lives").GetColor(), BraskAdminPanel::kLabelNormal);
  // A second long press unpins. Its slot becomes an empty path and the others keep their places,
  // so there is room for Lives afterwards.
  Hold("Reset", 1);
  EXPECT_THAT(PinnedAdminValues::PinnedPaths(), ElementsAre("Player/Add a life", "", "PlayerTools/Add five lives"));
  EXPECT_EQ(Face("Reset"), BraskAdminPanel::kMethodNormal);
  ButtonNamed("Lives").OnPointerClick({});
  EXPECT_EQ(LabelOf("Lives").GetColor(), BraskAdminPanel::kPinned);
}

TEST_F(AdminPage, EachValueHasTheEditorOfItsKindAndShowsWhatAMethodChanged) {
  panel->OpenGroupPage("Player");
  ExampleAdminSettings& settings = parent->Resolve<ExampleAdminSettings>();
  View::Button& yes = Part("Sound/True").Require<View::Button>();
  View::Button& no = Part("Sound/False").Require<View::Button>();
  EXPECT_EQ(yes.TargetGraphic()->GetColor(), AdminBoolMultiselect::kHighlighted);
  EXPECT_EQ(no.TargetGraphic()->GetColor(), AdminBoolMultiselect::kDimmed);
  no.OnPointerClick({});
  EXPECT_FALSE(settings.sound);
  EXPECT_EQ(no.TargetGraphic()->GetColor(), AdminBoolMultiselect::kHighlighted);

  Dropdown& difficulty = Part("Difficulty/Choice").Require<Dropdown>();
  EXPECT_THAT(difficulty.Options(), ElementsAre("Easy", "Normal", "Hard"));
  EXPECT_EQ(difficulty.Value(), 1);
  // Dropdowns work by index into their options, so 2 stands for Hard here and for Orange below.
  difficulty.SetValue(2);
  EXPECT_EQ(settings.difficulty, ExampleDifficulty::Hard);

  Dropdown& skin = Part("Skin/Choice").Require<Dropdown>();
  EXPECT_THAT(skin.Options(), ElementsAre("Violet", "Green", "Orange"));
  EXPECT_EQ(skin.Value(), 0);
  skin.SetValue(2);
  EXPECT_EQ(settings.skin, "Orange");

  // Changes the members behind the page's back; the editors catch up when the method call below
  // makes the page show the values anew.
  settings.sound = true;
  settings.difficulty = ExampleDifficulty::Easy;
  settings.skin = "Green";
  Hold("Add a life", 0.1);
  EXPECT_EQ(yes.TargetGraphic()->GetColor(), AdminBoolMultiselect::kHighlighted);
  EXPECT_EQ(difficulty.Value(), 0);
  EXPECT_EQ(skin.Value(), 1);
}

TEST_F(AdminPage, AValueWithoutALabelMakesAGroupButNoRow) {
  // Started after the page was built, so the new group button also shows that the page follows a
  // context change without a frame step.
  Started([](Context& c) { c.Register<LooseValue>().NonLazy().FromNew(); });
  EXPECT_THAT(GroupButtons(), Contains("Loose"));
  panel->OpenGroupPage("Loose");
  EXPECT_THAT(Rows(), IsEmpty());
}

TEST_F(AdminPage, PinsStayInViewAndAtWorkWhenThePageIsClosedOrGone) {
  const Ref<Node> strip = &PinnedAdminValues::Instance()->GetNode();
  // Climbs to the root of the tree, since a strip anywhere below the page would vanish with it.
  for (Ref<Node> above = strip; above; above = above->Parent())
    ASSERT_NE(&*above, admin) << "the strip is outside the page";
  const Ref<Node> plate = strip->Find("Plate");
  ASSERT_TRUE(plate);
  EXPECT_FALSE(plate->IsActiveSelf()) << "an empty strip covers nothing";
  panel->OpenGroupPage("Player");
  ButtonNamed("Lives").OnPointerClick({});
  Hold("Add a life", 1);
  admin->SetActive(false);
  PinnedAdminValues& pins = *PinnedAdminValues::Instance();
  const std::optional<AdminRow>& lives = pins.PinnedCopy(AdminPinPosition::Left);
  ASSERT_TRUE(lives && lives->field);
  EXPECT_TRUE(lives->root->IsActiveInHierarchy());

  admin->Destroy();
  // Lets the destruction take effect, so that what follows runs without the page.
  app.Step();
  ASSERT_EQ(PinnedAdminValues::Instance(), &pins);
  const Ref<Node> addALife = strip->Find("Plate/Slots/PinnedFieldMiddle/Add a life");
  ASSERT_TRUE(addALife && addALife->IsActiveInHierarchy());
  addALife->Require<View::Button>().OnPointerClick({});
  EXPECT_EQ(parent->Resolve<ExampleAdminSettings>().lives, 4);
  EXPECT_EQ(lives->field->Text(), "4") << "the pinned copy shows what the pinned method did";

  parent->DestroyContext();
  // The list keeps its three places; unpinning empties them and does not shorten it.
  EXPECT_THAT(PinnedAdminValues::PinnedPaths(), ElementsAre("", "", ""));
  EXPECT_FALSE(plate->IsActiveSelf());
}

TEST_F(AdminPage, AContextChangeClosesThePageAndAnEmptyRegistryTheTab) {
  panel->OpenGroupPage("Tools");
  EXPECT_THAT(Rows(), ElementsAre("Counter"));
  // The method destroys the context it belongs to from within its own button press. PlayerTools
  // stays among the groups afterwards, because it comes from the settings in the parent.
  Hold("Close this context", 0.1);
  app.Step();
  EXPECT_FALSE(panel->IsGroupPageOpen());
  EXPECT_THAT(GroupButtons(), ElementsAre("Player", "PlayerTools"));
  EXPECT_TRUE(tab->IsActiveSelf());

  // Takes the last entries away. An empty registry switches off both the tab and the page, while
  // the tab stayed on as long as Player was left.
  parent->DestroyContext();
  app.Step();
  EXPECT_THAT(GroupButtons(), IsEmpty());
  EXPECT_FALSE(tab->IsActiveSelf());
  EXPECT_FALSE(admin->IsActiveSelf()) << "the panel went back to the home page";
}

}  // namespace
}  // namespace Glimmet::Vorn::Brask::Admin

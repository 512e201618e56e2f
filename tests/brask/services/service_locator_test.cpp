/*
 * Exercises how a context registers, makes, serves and dismisses services. A binding starts with
 * Register on the context, may gain further types, eagerness or arguments, and says through
 * FromNew, FromInstance or FromTemplate where its object comes from. Most tests bind inside an
 * installer and then take the context through Register and Initialize before they resolve
 * anything. Counted writes its name to the shared list `made` on construction, which shows when
 * and how often objects are made, while counters on the services show initialization and
 * dismissal.
 */
#include "brask/services/service_locator.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "brask/context/context.h"
#include "brask/support/container_fixture.h"
#include "brask/support/test_services.h"
#include "brask/types/types.h"

namespace Glimmet::Vorn::Brask::ServiceLocator::Testing {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

/// Records the order in which the services of a context are made.
std::vector<std::string> made;

class Counted : public IInitializable {
 public:
  // The body reads `this->name` because the parameter of the same name has already been moved
  // from. The default name is the one that a Counted registered without arguments carries.
  explicit Counted(std::string name = "counted") : name(std::move(name)) { made.push_back(this->name); }
  void Initialize() override { ++initialized; }
  static void Describe(TypeBuilder<Counted>& type) {
    type.In(kTestModule).Implements<IInitializable>().Constructor<std::string>();
  }
  std::string name;
  int initialized = 0;
};

class Bulb : public Component {
 public:
  int watts = 40;
};

// No test adds it to a node, so a template asked for it has to report it as missing.
class Switch : public Component {};

class Bindings : public ContainerTest {
 protected:
  // The list is global and outlives the fixture, so entries of an earlier test have to go first.
  Bindings() { made.clear(); }
};

TEST_F(Bindings, AServiceUnderAnInterfaceAndItselfIsMadeOnceAtInitializeAndInjectedOnce) {
  Context& context = NewContext([](Context& c) { c.Register<Greeter>().To<IGreeter>().ToSelf().NonLazy().FromNew(); });
  context.Register();
  context.Initialize();

  Greeter& greeter = context.Resolve<Greeter>();
  EXPECT_EQ(&context.Resolve<IGreeter>(), static_cast<IGreeter*>(&greeter));
  // A count of 2 would mean that the object was injected once for each type it is offered under.
  EXPECT_EQ(greeter.initialized, 1);
}

TEST_F(Bindings, WithoutToSelfTheServiceTypeIsNoLongerOfferedOnceTheObjectExists) {
  Context& parent = Started([](Context& c) { c.Register<Greeter>().FromNew().WithArguments(std::string("up"), 1); });
  Context& child = Started([](Context& c) { c.Register<Greeter>().To<IGreeter>().FromNew(); }, &parent);

  // This lookup makes the child's object. Only then is Greeter asked for, and the parent answers
  // with "up" said once, where the child's own object would have said "hi".
  EXPECT_EQ(child.Resolve<IGreeter>().Greet(), "hi");
  EXPECT_EQ(child.Resolve<Greeter>().Greet(), "up");
}

TEST_F(Bindings, NonLazyBeforeOrAfterTheCompletionMakesTheServiceEager) {
  Started([](Context& c) {
    c.Register<Counted>().NonLazy().FromNew().WithArguments("before");
    // Greeter writes nothing to `made`, so the list shows only when Counted was made.
    c.Register<Greeter>().FromNew().NonLazy();
  });
  EXPECT_EQ(made, std::vector<std::string>{"before"});

  made.clear();
  Started([](Context& c) {
    c.Register<Counted>().FromNew().NonLazy().WithArguments("after");
    c.Register<Greeter>().FromNew();
  });
  EXPECT_EQ(made, std::vector<std::string>{"after"});
}

TEST_F(Bindings, EagerServicesAreMadeInRegistrationOrderAndLazyOnesOnFirstResolution) {
  Context& context = Started([](Context& c) {
    c.Register<Counted>().NonLazy().FromNew().WithArguments("first");
    c.Register<Greeter>().FromNew();
    // A plain standard type without initialization must get through eager creation as well.
    c.Register<std::vector<int>>().NonLazy().FromNew();
  });
  EXPECT_EQ(made, std::vector<std::string>{"first"});
  // Greeter was left lazy, so this lookup makes it, and the count shows that it is initialized on
  // the way.
  EXPECT_EQ(context.Resolve<Greeter>().initialized, 1);
  EXPECT_EQ(&context.Resolve<Greeter>(), &context.Resolve<Greeter>());
}

TEST_F(Bindings, ConstructorsAreChosenByTheArgumentValues) {
  Context& context = Started([](Context& c) {
    // The values follow the order of the constructor's parameters: "ho" as the word and 3 as the
    // count give "hohoho".
    c.Register<Greeter>().FromNew().WithArguments("ho", 3);
    c.Register<Counted>().FromNew();
    // An empty argument list is allowed and makes the object by its default constructor.
    c.Register<std::vector<std::string>>().FromNew().WithArguments();
  });
  EXPECT_EQ(context.Resolve<Greeter>().Greet(), "hohoho");
  EXPECT_EQ(context.Resolve<Counted>().name, "counted");
  EXPECT_TRUE(context.Resolve<std::vector<std::string>>().empty());

  // The same kinds of value in the wrong order fit no constructor. The service is lazy, so
  // starting the context succeeds and the error comes from Resolve.
  Context& wrong = Started([](Context& c) { c.Register<Greeter>().FromNew().WithArguments(3, "ho"); });
  EXPECT_THROW(wrong.Resolve<Greeter>(), std::invalid_argument);
}

TEST_F(Bindings, InstancesAreServedAsTheyAre) {
  Bulb* bulb = &Node::Create("Lamp").Add<Bulb>();
  auto shared = std::make_shared<Greeter>("yo", 1);
  Context& context = Started([&](Context& c) {
    // Three forms of instance are covered: a plain value, a reference to a component that already
    // sits on a node, and a shared pointer.
    c.Register<float>().FromInstance(1.2323F);
    c.Register<Bulb>().FromInstance(*bulb);
    c.Register<IGreeter>().FromInstance(shared);
  });

  EXPECT_FLOAT_EQ(context.Resolve<float>(), 1.2323F);
  EXPECT_EQ(&context.Resolve<Bulb>(), bulb);
  EXPECT_EQ(&context.Resolve<IGreeter>(), shared.get());
  // IGreeter declares no Initialize, so the count can only come from the interfaces of the
  // object's actual class.
  EXPECT_EQ(shared->initialized, 1) << "injected by its own class";
}

TEST_F(Bindings, AServiceResolvedDuringInstallationIsNotMadeAgain) {
  Counted* early = nullptr;
  Started([&early](Context& c) {
    c.Register<Counted>().NonLazy().FromNew();
    // Makes the eager service ahead of Initialize. A second entry in `made` would mean that
    // Initialize had made it again.
    early = &c.Resolve<Counted>();
  });
  EXPECT_EQ(made.size(), 1);
  EXPECT_EQ(early->initialized, 1);
}

TEST_F(Bindings, ATemplateCopyYieldsItsComponent) {
  Node& lamp = Node::CreateTemplate("Lamp");
  // Differs from the default of 40, so that finding 60 on the copy proves it took over the
  // template's values.
  lamp.Add<Bulb>().watts = 60;
  Node& room = Node::Create("Room");
  Context& context = Started([&](Context& c) {
    c.Register<Bulb>().FromTemplate(lamp).WithParent(room);
    // The template has no Switch. Binding it is still accepted, and the error appears only when
    // the copy is asked for.
    c.Register<Switch>().FromTemplate(lamp);
  });

  Bulb& bulb = context.Resolve<Bulb>();
  EXPECT_EQ(bulb.watts, 60);
  EXPECT_EQ(bulb.GetNode().Parent().Get(), &room);
  EXPECT_THAT(
      [&] { context.Resolve<Switch>(); },
      ThrowsMessage<ComponentNotFoundInTemplateException>(
          "Template Lamp does not contain component Vorn.Brask.ServiceLocator.Testing.(anonymous namespace).Switch."));
}

TEST_F(Bindings, ATemplateIsCopiedAtItsPoseUnderItsParentWithBothOrPlainly) {
  Node& lamp = Node::CreateTemplate("Lamp");
  lamp.SetLocalPosition({1, 2, 0});
  lamp.Add<Bulb>();
  Node& room = Node::Create("Room");
  room.SetLocalPosition({10, 0, 0});
  struct Case {
    bool parent;
    bool pose;
    Vec3 position;
    float turn;
  };
  // Without a pose the template's own position counts as local to the parent: 1 on x under a room
  // at 10 gives 11. A given pose is in world space, so x stays 5 with or without the parent.
  for (const Case& each : {Case{false, false, {1, 2, 0}, 0}, Case{true, false, {11, 2, 0}, 0},
                           Case{false, true, {5, 6, 0}, 90}, Case{true, true, {5, 6, 0}, 90}}) {
    Context& context = Started([&](Context& c) {
      // FromTemplate comes first, and the optional parent and pose are then added to the same
      // binding, which is why it is kept by reference.
      auto& binding = c.Register<Bulb>().FromTemplate(lamp);
      if (each.parent) binding.WithParent(room);
      if (each.pose) binding.WithPositionAndRotation({5, 6, 0}, {0, 0, 90});
    });
    const Node& copy = context.Resolve<Bulb>().GetNode();
    SCOPED_TRACE(::testing::Message() << "parent " << each.parent << ", pose " << each.pose);
    EXPECT_EQ(copy.Parent().Get(), each.parent ? &room : nullptr);
    EXPECT_FLOAT_EQ(copy.Position().x, each.position.x);
    EXPECT_FLOAT_EQ(copy.Position().y, each.position.y);
    EXPECT_FLOAT_EQ(copy.LocalRotation().z, each.turn);
  }
}

TEST_F(Bindings, RegistrationMistakesAreRefused) {
  Context& context = NewContext();
  context.Register();
  // No From method follows, so this binding stays pending for the checks below.
  auto& binding = context.Register<Greeter>().To<IGreeter>();
  EXPECT_THAT([&] { binding.To<IGreeter>(); },
              ThrowsMessage<std::runtime_error>("Type Vorn.Brask.ServiceLocator.Testing.IGreeter already registered"));
  // The interface and the first ToSelf are accepted; only the second ToSelf throws, and it names
  // the service type itself.
  EXPECT_THAT([&] { binding.To<IInitializable>().ToSelf().ToSelf(); },
              ThrowsMessage<std::runtime_error>("Type Vorn.Brask.ServiceLocator.Testing.Greeter already registered"));
  // Greeter is no base of Counted, so To throws. Counted itself stays registered, without a way to
  // make it, which the last check relies on.
  EXPECT_THAT([&] { context.Register<Counted>().To<Greeter>(); },
              ThrowsMessage<std::runtime_error>("Register type must be assignable from service type"));
  EXPECT_THROW(context.Register<Greeter>(), std::invalid_argument) << "still pending";
  EXPECT_THROW(context.Register<Context>(), WrongRegistrationMethodException);
  // The only eager binding here, and it has no From method, so Initialize has to fail on it.
  context.Register<std::string>().NonLazy();

  EXPECT_THAT([&] { context.Initialize(); },
              ThrowsMessage<InitializationNotDefinedException>("Initialization method is not defined."));
  // Even after a failed Initialize the context counts as initialized and takes no further
  // registrations.
  EXPECT_THROW(context.Register<int>(), AlreadyInitializedException);
  EXPECT_THROW(context.Resolve<Counted>(), InitializationNotDefinedException) << "lazy, made on resolution";
}

TEST_F(Bindings, AFirstBindingStaysInForceWhenASecondIsRefused) {
  Context& context = NewContext([](Context& c) {
    c.Register<Greeter>().FromNew().WithArguments("a", 1);
    EXPECT_THROW(c.Register<Greeter>(), std::invalid_argument);
    // Once the object exists, a second registration is refused with a different exception than
    // while the binding was pending.
    c.Resolve<Greeter>();
    EXPECT_THAT([&] { c.Register<Greeter>(); },
                ThrowsMessage<AlreadyRegisteredException>(
                    "Service of Vorn.Brask.ServiceLocator.Testing.Greeter is already registered."));
  });
  context.Register();
  // Greeting with "a" shows that the refused registrations left the first binding's arguments
  // alone.
  EXPECT_EQ(context.Resolve<Greeter>().Greet(), "a");
}

TEST_F(Bindings, AnObjectStoredUnderSeveralTypesIsDismissedOnce) {
  Context& context = Started([](Context& c) { c.Register<Greeter>().To<IGreeter>().ToSelf().NonLazy().FromNew(); });
  // Fetched before the context is destroyed, because lookups fail afterwards.
  Greeter& greeter = context.Resolve<Greeter>();
  context.DestroyContext();
  EXPECT_EQ(greeter.dismissed, 1);
  EXPECT_THROW(context.Resolve<Greeter>(), ServiceNotFoundException);
}

TEST_F(Bindings, AnInstanceOfADerivedClassIsNotMadeTwiceUnderTheRegisteredType) {
  auto loud = std::make_shared<LoudGreeter>();
  Context& context = Started([&](Context& c) { c.Register<Greeter>().To<IGreeter>().FromInstance(loud); });

  EXPECT_EQ(&context.Resolve<IGreeter>(), loud.get());
  // Without ToSelf the registered type is not offered. The lookup has to fail, not make a second
  // greeter from the binding.
  EXPECT_THROW(context.Resolve<Greeter>(), ServiceNotFoundException);
  EXPECT_EQ(loud->initialized, 1);
}

TEST_F(Bindings, ALateRegisteredObjectIsStoredUnderItsOwnClassAndInitializedAtOnce) {
  Types::Register<LoudGreeter>();
  Context& context = Started();
  auto& loud = Keep<LoudGreeter>();
  // Passing the object as its base shows that it is stored under its run-time class and not under
  // the static type Greeter.
  Greeter& asBase = loud;
  context.LateRegister(asBase);

  EXPECT_EQ(&context.Resolve<LoudGreeter>(), &loud);
  // The context was initialized before the object arrived, so the late registration itself has to
  // initialize it.
  EXPECT_EQ(loud.initialized, 1);
  EXPECT_THROW(context.Resolve<Greeter>(), ServiceNotFoundException);
  EXPECT_THROW(context.LateRegister(loud), AlreadyRegisteredException);
}

}  // namespace
}  // namespace Glimmet::Vorn::Brask::ServiceLocator::Testing

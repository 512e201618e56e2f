/*
 * Tests how the container fills the fields of an object and when it calls Initialize. The classes
 * here name their fields in Describe and place themselves in a module: kTestModule takes part in
 * injection, kOutsideModule does not. Objects enter a context by registration or by a direct call
 * of FulfillDependencies, and field pointers, counters and thrown errors show what happened.
 * Contexts form a chain from leaf to root, which a lookup climbs but does not descend.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "brask/context/context.h"
#include "brask/context/context_extensions.h"
#include "brask/context/field_info_extensions.h"
#include "brask/injection/lazy.h"
#include "brask/injection/type_info_extensions.h"
#include "brask/support/container_fixture.h"
#include "brask/support/test_services.h"

namespace Glimmet::Vorn::Brask::ServiceLocator::Testing {
namespace {

using ::testing::ThrowsMessage;

/// Three generations: the middle one comes from a module that knows nothing of the container.
class Grand {
 public:
  virtual ~Grand() = default;
  static void Describe(TypeBuilder<Grand>& type) { type.In(kTestModule).Resolve("grand", &Grand::grand); }
  Greeter* grand = nullptr;
};
// Sits between two classes of the test module and so cuts the walk short: neither its own field
// nor the one above is filled. Its Initialize still runs when the object is a Child, but not when
// it is a plain Outsider.
class Outsider : public Grand, public IInitializable {
 public:
  void Initialize() override { ++initialized; }
  static void Describe(TypeBuilder<Outsider>& type) {
    type.In(kOutsideModule).Extends<Grand>().Resolve("outer", &Outsider::outer);
  }
  Greeter* outer = nullptr;
  int initialized = 0;
};
class Child : public Outsider {
 public:
  static void Describe(TypeBuilder<Child>& type) {
    type.In(kTestModule).Extends<Outsider>().Resolve("own", &Child::own).Resolve("shared", &shared, Access::Public);
  }
  // Static, so Describe passes its address rather than a pointer to member, and injecting one
  // Child sets it for the whole class.
  static inline IGreeter* shared = nullptr;

 private:
  // Googletest builds the class name of a test from suite and test name plus _Test. Renaming the
  // test without changing this line loses access to the private field.
  friend class Injection_TheWalkGoesUpTheBasesWhileTheirModulesTakePart_Test;
  Greeter* own = nullptr;
};

// The first field can be resolved and the second cannot, so a failed injection leaves the greeter
// set and Initialize uncalled.
class Needy : public IInitializable {
 public:
  void Initialize() override { ++initialized; }
  static void Describe(TypeBuilder<Needy>& type) {
    type.In(kTestModule).Resolve("greeter", &Needy::greeter).Resolve("missing", &Needy::missing);
  }
  Greeter* greeter = nullptr;
  std::vector<int>* missing = nullptr;
  int initialized = 0;
};

class Deferred {
 public:
  static void Describe(TypeBuilder<Deferred>& type) {
    type.In(kTestModule).Resolve("greeter", &Deferred::greeter).Resolve("concrete", &Deferred::concrete);
  }
  Lazy<IGreeter> greeter;
  Lazy<Greeter> concrete;
};

class Egg;
class Hen : public IInitializable {
 public:
  // Records whether the egg was already there when Initialize ran, which shows that fields are
  // filled first.
  void Initialize() override { ready = egg != nullptr; }
  static void Describe(TypeBuilder<Hen>& type) { type.In(kTestModule).Resolve("egg", &Hen::egg); }
  Egg* egg = nullptr;
  bool ready = false;
};
class Egg {
 public:
  static void Describe(TypeBuilder<Egg>& type) { type.In(kTestModule).Resolve("hen", &Egg::hen); }
  Hen* hen = nullptr;
};

class Fragile : public IInitializable {
 public:
  // Looks up its context before it may throw, so the owner is recorded even in the run that fails.
  void Initialize() override {
    owner = &Context::GetContextForObject(*this);
    if (fail) throw std::runtime_error("cracked");
  }
  static void Describe(TypeBuilder<Fragile>& type) { type.In(kTestModule); }
  Context* owner = nullptr;
  bool fail = true;
};

/// Enters its context again from its own `Initialize`.
class Restless : public IInitializable {
 public:
  // Counts before entering again, so a final count of 1 shows that the nested call was refused
  // before it reached Initialize.
  void Initialize() override {
    ++initialized;
    Context::GetContextForObject(*this).FulfillDependencies(*this);
  }
  static void Describe(TypeBuilder<Restless>& type) { type.In(kTestModule).Implements<IInitializable>(); }
  int initialized = 0;
};

class Tunable {
 public:
  static void Describe(TypeBuilder<Tunable>& type) {
    type.In(kTestModule).AdminValue("speed", "Tests/Speed", &Tunable::speed);
  }
  int speed = 1;
};

// One field is described as public and the other without an access, which decides whether a
// derived type's listing repeats it.
struct Listed {
  int shown = 0;
  int hidden = 0;
  static void Describe(TypeBuilder<Listed>& type) {
    type.In(kTestModule).Field("shown", &Listed::shown, Access::Public).Field("hidden", &Listed::hidden);
  }
};
struct ListedChild : Listed {
  int own = 0;
  static inline int counter = 0;
  static void Describe(TypeBuilder<ListedChild>& type) {
    type.In(kTestModule).Extends<Listed>().Field("own", &ListedChild::own).Field("counter", &counter);
  }
};

class Injection : public ContainerTest {};

TEST_F(Injection, TheWalkGoesUpTheBasesWhileTheirModulesTakePart) {
  Context& context = Started([](Context& c) {
    c.Register<Greeter>().To<IGreeter>().ToSelf().FromNew();
    c.Register<Child>().FromNew();
  });
  Child& child = context.Resolve<Child>();
  Greeter& greeter = context.Resolve<Greeter>();

  EXPECT_EQ(child.own, &greeter) << "a private field of the class itself";
  EXPECT_EQ(Child::shared, &greeter) << "a class-wide field";
  EXPECT_EQ(child.outer, nullptr) << "its base takes no part";
  EXPECT_EQ(child.grand, nullptr) << "nor does anything above that base";
  EXPECT_EQ(child.initialized, 1);
}

TEST_F(Injection, AClassOutsideTheContainersModulesGetsNothing) {
  Context& context = Started([](Context& c) {
    c.Register<Greeter>().FromNew();
    c.Register<Outsider>().NonLazy().FromNew();
  });
  const Outsider& outsider = context.Resolve<Outsider>();
  EXPECT_EQ(outsider.outer, nullptr);
  EXPECT_EQ(outsider.initialized, 0);
  EXPECT_TRUE(TypeInfoExtensions::IsBraskReferencingAssembly(&kTestModule));
  EXPECT_FALSE(TypeInfoExtensions::IsBraskReferencingAssembly(&kOutsideModule));
  // The result is tested as a truth value: a class outside the modules has no list at all, as
  // opposed to an empty one.
  EXPECT_FALSE(TypeInfoExtensions::GetResolvingFields(TypeOf<Outsider>()));
}

TEST_F(Injection, AMissingServiceStopsTheInjectionBeforeInitialize) {
  // Built with separate Register and Initialize calls instead of Started, so that the error is
  // raised inside the try block.
  Context& context = NewContext([](Context& c) {
    c.Register<Greeter>().FromNew();
    c.Register<Needy>().NonLazy().FromNew();
  });
  context.Register();
  try {
    context.Initialize();
    ADD_FAILURE() << "no failure";
  } catch (const ServiceNotFoundException& failure) {
    // The match stops inside the type name, so it holds however the rest of the vector type is
    // spelled.
    EXPECT_THAT(failure.what(), ::testing::HasSubstr("Service of std.vector<int"));
  }
  // The service can still be resolved after the failed start and comes back as the failure left
  // it, half injected.
  const Needy& needy = context.Resolve<Needy>();
  EXPECT_NE(needy.greeter, nullptr);
  EXPECT_EQ(needy.initialized, 0);
}

TEST_F(Injection, ADeferredHolderResolvesThroughTheInjectingContextOnFirstRead) {
  Context& root = Started([](Context& c) { c.Register<Deferred>().FromNew(); });
  Context& leaf =
      Started([](Context& c) { c.Register<IGreeter>().FromInstance(std::make_shared<Greeter>("leaf", 1)); }, &root);
  // This works although the root has no greeter: a Lazy field is tied to its context at injection
  // and looks nothing up until it is read.
  Deferred& deferred = root.Resolve<Deferred>();
  EXPECT_FALSE(deferred.greeter.HasValue());
  EXPECT_THROW(deferred.greeter.Value(), ServiceNotFoundException) << "the root has none, whatever its children have";

  // Not registered anywhere. Entering through the leaf ties its holders to the leaf, where the
  // IGreeter lives.
  Deferred fromLeaf;
  leaf.FulfillDependencies(fromLeaf);
  EXPECT_EQ(fromLeaf.greeter->Greet(), "leaf");

  EXPECT_THROW(deferred.concrete.Value(), ServiceNotFoundException);
  root.LateRegister(Keep<Greeter>("late", 1));
  EXPECT_FALSE(deferred.concrete.HasValue()) << "a failed read leaves it unresolved";
  EXPECT_EQ(deferred.concrete->Greet(), "late") << "the next read tries again";

  EXPECT_EQ(fromLeaf.concrete->Greet(), "late") << "up the chain from the leaf";
  // Puts a closer greeter in the leaf, so that a fresh lookup gives "near" while a holder that has
  // already resolved keeps "late".
  leaf.LateRegister(Keep<Greeter>("near", 1));
  EXPECT_EQ(leaf.Resolve<Greeter>().Greet(), "near");
  EXPECT_EQ(fromLeaf.concrete->Greet(), "late") << "a holder resolves once and keeps what it found";

  // Its greeter is not read before the context goes, so there is no kept value to fall back on.
  Deferred orphan;
  leaf.FulfillDependencies(orphan);
  leaf.GetNode().DestroyNow();
  app.Step();
  EXPECT_THROW(orphan.greeter.Value(), ServiceNotFoundException) << "its context is gone";
}

TEST_F(Injection, CircularEagerServicesFindEachOther) {
  Context& context = Started([](Context& c) {
    // Hen needs an Egg that is registered after it, and Egg needs Hen. Building and injecting one
    // service completely before the next could not satisfy both, so the objects must exist before
    // the fields are filled.
    c.Register<Hen>().NonLazy().FromNew();
    c.Register<Egg>().NonLazy().FromNew();
  });
  Hen& hen = context.Resolve<Hen>();
  Egg& egg = context.Resolve<Egg>();
  EXPECT_EQ(hen.egg, &egg);
  EXPECT_EQ(egg.hen, &hen);
  EXPECT_TRUE(hen.ready);
}

TEST_F(Injection, AnObjectBelongsToItsContextWhileItInitializesEvenWhenItFails) {
  Context& context = Started();
  Fragile fragile;
  EXPECT_THROW(context.FulfillDependencies(fragile), std::runtime_error);
  EXPECT_EQ(fragile.owner, &context);
  EXPECT_THROW(Context::GetContextForObject(fragile), ServiceInstanceNotFoundException) << "its record is gone";

  // The failure left nothing behind that would stop the same object from entering again.
  fragile.fail = false;
  context.FulfillDependencies(fragile);
  EXPECT_EQ(fragile.owner, &context);
}

TEST_F(Injection, AnObjectThatEntersAContextAgainFromItsOwnInitializeIsRefused) {
  Context& context = Started();
  Restless restless;
  EXPECT_THROW(context.FulfillDependencies(restless), std::invalid_argument);
  EXPECT_EQ(restless.initialized, 1);
}

TEST_F(Injection, OnlyAnObjectWithAdminMembersChangesItsContext) {
  // The application's teardown changes the context again, after this body has returned.
  const auto changed = std::make_shared<std::vector<Context*>>();
  // Capturing by value shares ownership, so the list is still alive for those later calls.
  Context::OnContextChange.Add([changed](Context& context) { changed->push_back(&context); });
  Context& context = Started([](Context& c) { c.Register<Greeter>().NonLazy().FromNew(); });
  Deferred plain;
  context.FulfillDependencies(plain);
  // Neither an eagerly made service nor an object with deferred fields counts as a change.
  EXPECT_TRUE(changed->empty());

  context.FulfillDependencies(Keep<Tunable>());
  EXPECT_THAT(*changed, ::testing::ElementsAre(&context)) << "also while the admin mode is off";
}

TEST_F(Injection, FieldListingsRepeatWhatABaseShares) {
  std::vector<std::string> names;
  for (const FieldInfo* field : FieldInfoExtensions::GetFieldInfos(TypeOf<ListedChild>())) names.push_back(field->name);
  // Reads as two listings joined: own, counter and the inherited public shown for ListedChild,
  // then shown and hidden for Listed itself.
  EXPECT_THAT(names, ::testing::ElementsAre("own", "counter", "shown", "shown", "hidden"));
  // Listed extends nothing in its description, and asking for its fields directly is refused.
  EXPECT_THROW(FieldInfoExtensions::GetFieldInfos(TypeOf<Listed>()), std::invalid_argument);
}

}  // namespace
}  // namespace Glimmet::Vorn::Brask::ServiceLocator::Testing

/*
 * Drives three kinds of factories: one that builds plain objects in code, one that copies an
 * object from a template, and one that copies a whole context. The tests register a factory in a
 * started context, resolve it and call Spawn, then look at what was injected and where the result
 * hangs. The factory classes supply at most a Create method; injection happens outside them.
 */
#include <memory>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "brask/context/context.h"
#include "brask/factories/context_factory.h"
#include "brask/factories/factory.h"
#include "brask/factories/object_factory.h"
#include "brask/support/container_fixture.h"
#include "brask/support/test_services.h"

namespace Glimmet::Vorn::Brask::ServiceLocator::Testing {
namespace {

using Factory::ClassFactory;
using Factory::ContextFactory;
using Factory::ObjectFactory;

// The value tells which factory made a coin: 1 from the one without a model, the passed number
// from the other. The greeter stays null until the container fills it from the description.
class Coin {
 public:
  explicit Coin(int value = 1) : value(value) {}
  static void Describe(TypeBuilder<Coin>& type) { type.In(kTestModule).Resolve("greeter", &Coin::greeter); }
  int value;
  Greeter* greeter = nullptr;
};

class CoinFactory : public ClassFactory<Coin> {
 protected:
  Made<Coin> Create() override { return std::make_unique<Coin>(); }
};

class ValuedCoinFactory : public ClassFactory<int, Coin> {
 protected:
  Made<Coin> Create(int value) override { return std::make_unique<Coin>(value); }
};

class Badge : public Component {
 public:
  static void Describe(TypeBuilder<Badge>& type) { type.In(kTestModule).Resolve("greeter", &Badge::greeter); }
  Greeter* greeter = nullptr;
};
class BadgeFactory : public ObjectFactory<Badge> {};
class RoomFactory : public ContextFactory {};

class Factories : public ContainerTest {};

TEST_F(Factories, ClassFactoriesMakeADistinctInjectedObjectEachTime) {
  Context& context = Started([](Context& c) {
    c.Register<Greeter>().FromNew();
    c.RegisterFactory<Coin, CoinFactory>();
    // The leading int is the model type: it becomes the parameter of Spawn and is passed on to
    // Create.
    c.RegisterFactory<int, Coin, ValuedCoinFactory>();
  });
  auto& factory = context.Resolve<CoinFactory>();
  std::unique_ptr<Coin> first = factory.Spawn();
  std::unique_ptr<Coin> second = factory.Spawn();
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(first->greeter, &context.Resolve<Greeter>());
  EXPECT_EQ(second->greeter, first->greeter);

  std::unique_ptr<Coin> valued = context.Resolve<ValuedCoinFactory>().Spawn(5);
  EXPECT_EQ(valued->value, 5);
  EXPECT_NE(valued->greeter, nullptr);
}

TEST_F(Factories, AnObjectFactoryAsksForItsTemplateOnceAndCopiesItUnderTheParent) {
  Node& badgeTemplate = Node::CreateTemplate("Badge");
  Badge& original = badgeTemplate.Add<Badge>();
  // Counts calls of the getter. Two spawns leave it at 1, so the template is kept after the first
  // one.
  int asked = 0;
  Node& wall = Node::Create("Wall");
  Context& greeted = Started([&](Context& c) {
    c.Register<Greeter>().FromNew();
    c.RegisterFactory<Badge, BadgeFactory>(std::function<Badge*()>([&] {
      ++asked;
      return &original;
    }));
  });
  auto& factory = greeted.Resolve<BadgeFactory>();
  Badge* first = factory.Spawn(wall);
  Badge* second = factory.Spawn(wall);
  EXPECT_EQ(first->GetNode().Parent().Get(), &wall);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->greeter, &greeted.Resolve<Greeter>());
  EXPECT_EQ(asked, 1);

  // Takes the template itself instead of a getter. Registration succeeds without a greeter; the
  // missing service shows when Spawn injects the copy.
  Context& bare = Started([&](Context& c) { c.RegisterFactory<Badge, BadgeFactory>(original); });
  EXPECT_THROW(bare.Resolve<BadgeFactory>().Spawn(wall), ServiceNotFoundException) << "no greeter up its chain";

  Context& empty = Started([](Context& c) {
    c.RegisterFactory<Badge, BadgeFactory>(std::function<Badge*()>([]() -> Badge* { return nullptr; }));
  });
  EXPECT_THAT(
      [&] { empty.Resolve<BadgeFactory>().Spawn(wall); },
      ::testing::ThrowsMessage<std::runtime_error>("The template getter of an object factory gave no template"));
}

TEST_F(Factories, AContextFactoryRegistersTheCopyUnderItsOwnerAndHandsOutAProxy) {
  Context& room = NewTemplate([](Context& c) {
    c.Register<Greeter>().To<IGreeter>().FromNew().WithArguments("room", 1);
    // Registered in the room but left out of the Expose calls below, so the proxy must refuse it.
    c.Register<float>().FromInstance(3.0F);
  });
  Context& owner = Started([&](Context& c) {
    c.Register<std::string>().FromInstance(std::string("owner"));
    c.RegisterFactory<RoomFactory>(room).Expose<IGreeter>().Expose<std::string>();
  });
  auto& factory = owner.Resolve<RoomFactory>();
  Node& hall = Node::Create("Hall");

  // Spawn gives null even on success; the proxy parameter is the way to reach the new context.
  // This call still makes a child, which is why the owner counts two below.
  EXPECT_EQ(factory.Spawn(hall), nullptr);
  std::optional<ContextProxy> proxy;
  EXPECT_EQ(factory.Spawn(hall, proxy), nullptr);
  ASSERT_TRUE(proxy);

  ASSERT_EQ(owner.ChildContexts().size(), 2);
  Context& child = *owner.ChildContexts().back();
  EXPECT_EQ(child.Parent(), &owner);
  // The child is not initialized yet, but the proxy can already resolve from it.
  EXPECT_FALSE(child.IsInitialized());
  // The copy has two parents: the owner for resolving services and the hall in the node tree.
  EXPECT_EQ(child.GetNode().Parent().Get(), &hall);
  EXPECT_EQ(proxy->Resolve<IGreeter>().Greet(), "room");
  EXPECT_EQ(proxy->Resolve<std::string>(), "owner") << "from the owner, up the chain";
  EXPECT_THAT([&] { proxy->Resolve<float>(); },
              ::testing::ThrowsMessage<ServiceInstanceNotFoundException>(
                  "Service instance of float can not be found in any of the active contexts."));
}

}  // namespace
}  // namespace Glimmet::Vorn::Brask::ServiceLocator::Testing

/*
 * Tests pools that hand out objects, take them back and park them for reuse, both for plain
 * objects built in code and for copies of node templates. Spawn prefers a parked item and makes a
 * new one when none waits; Despawn parks an item, and Clear disposes of parked ones. Bullets write
 * to a shared list when they are initialized, spawned or despawned, so that whole sequences of
 * calls can be compared.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "brask/context/context.h"
#include "brask/context/context_extensions.h"
#include "brask/pools/class_pool.h"
#include "brask/pools/object_pool.h"
#include "brask/support/container_fixture.h"
#include "brask/support/test_services.h"

namespace Glimmet::Vorn::Brask::ServiceLocator::Testing {
namespace {

using Pool::ClassPool;
using Pool::ObjectPool;
using ::testing::ElementsAre;

// Global because the pool makes the bullets and they have no link to the test. The fixture's
// constructor empties it, so one test does not see the entries of another.
std::vector<std::string> seen;

struct Ping : Event {};

class Bullet : public IInitializable, public Pool::ISpawnable, public Pool::IDespawnable {
 public:
  explicit Bullet(int speed) : speed(speed) {}
  // Sending from here works because the bullet belongs to its context while it initializes. The
  // same call on a spawned bullet throws.
  void Initialize() override {
    seen.push_back("made " + std::to_string(speed));
    ContextExtensions::SendEvent<Ping>(*this, Ping());
  }
  void OnSpawn() override { seen.push_back("out " + std::to_string(speed)); }
  void OnDespawn() override { seen.push_back("back " + std::to_string(speed)); }
  static void Describe(TypeBuilder<Bullet>& type) {
    type.In(kTestModule).Implements<IInitializable>().Resolve("greeter", &Bullet::greeter);
  }

  int speed;
  Greeter* greeter = nullptr;
};

class BulletPool : public ClassPool<int, Bullet> {
 public:
  int disposed = 0;

 protected:
  Made<Bullet> Create(int speed) override { return std::make_unique<Bullet>(speed); }
  // Runs before OnSpawn on a reused bullet: one made with speed 7 and spawned with 1 reports "out
  // 1".
  void Recreate(Bullet& bullet, int speed) override { bullet.speed = speed; }
  void Dispose(Bullet& /*bullet*/) override { ++disposed; }
};

/// Made from nothing; a reused spark is rekindled.
struct Spark : Pool::ISpawnable {
  void OnSpawn() override { ++spawns; }
  // Starts at 1, and Recreate adds 1 for each reuse, so 1 means newly made and 2 means reused
  // once.
  int kindled = 1;
  int spawns = 0;
};

class SparkPool : public ClassPool<Spark> {
 protected:
  Made<Spark> Create() override { return std::make_unique<Spark>(); }
  void Recreate(Spark& spark) override { ++spark.kindled; }
};

class Shell : public Component {};
class ShellPool : public ObjectPool<Shell> {};
class CratePool : public ObjectPool<> {};

class Pools : public ContainerTest {
 protected:
  Pools() { seen.clear(); }

  // Starts a new context with its own pool on each call. The 7 is the model for bullets made at
  // start-up, before any Spawn has given a speed.
  BulletPool& Bullets(int minimum) {
    Context& context = Started([minimum](Context& c) {
      // Bullets send this from Initialize, and sending an event that no context knows would throw.
      c.RegisterEvent<Ping>();
      c.Register<Greeter>().FromNew();
      c.RegisterPool<int, Bullet, BulletPool>(7).WithMinimumCount(minimum).NonLazy();
    });
    return context.Resolve<BulletPool>();
  }
};

TEST_F(Pools, BuildTimeItemsWaitParkedAndInjectedAndAreHandedOutInTheOrderTheyWereMade) {
  BulletPool& pool = Bullets(3);
  EXPECT_THAT(seen, ElementsAre("made 7", "made 7", "made 7"));
  EXPECT_EQ(pool.ParkedCount(), 3);

  seen.clear();
  std::vector<Bullet*> out;
  for (int speed = 1; speed <= 4; ++speed) out.push_back(pool.Spawn(speed));
  // The first three spawns use up the parked bullets without a new "made" entry. The fourth finds
  // none left and makes one, which brings the count to 3 + 1 = 4.
  EXPECT_THAT(seen, ElementsAre("out 1", "out 2", "out 3", "made 4", "out 4"));
  EXPECT_NE(out[3]->greeter, nullptr);
  EXPECT_EQ(pool.MadeCount(), 4);
}

TEST_F(Pools, GivenBackItemsComeOutFirstInFirstOutAndAreNotInjectedAgain) {
  BulletPool& pool = Bullets(0);
  Bullet* a = pool.Spawn(1);
  Bullet* b = pool.Spawn(2);
  pool.Despawn(a);
  pool.Despawn(b);
  pool.Despawn(a);
  EXPECT_THAT(seen, ElementsAre("made 1", "out 1", "made 2", "out 2", "back 1", "back 2"));
  seen.clear();

  EXPECT_EQ(pool.Spawn(5), a);
  EXPECT_EQ(pool.Spawn(6), b);
  EXPECT_NE(pool.Spawn(7), a) << "a second despawn of a parked item is ignored";
  EXPECT_THAT(seen, ElementsAre("out 5", "out 6", "made 7", "out 7"));
}

TEST_F(Pools, APoolWithoutAModelPrespawnsAndRecreatesWhatItReuses) {
  Context& context = Started([](Context& c) { c.RegisterPool<Spark, SparkPool>().WithMinimumCount(2).NonLazy(); });
  SparkPool& pool = context.Resolve<SparkPool>();
  EXPECT_EQ(pool.ParkedCount(), 2);
  Spark* first = pool.Spawn();
  // An item made at start-up counts as reused even when it is handed out for the first time, so it
  // has already been recreated once.
  EXPECT_EQ(first->kindled, 2);
  EXPECT_EQ(first->spawns, 1);
  pool.Spawn();
  Spark* fresh = pool.Spawn();
  EXPECT_EQ(fresh->kindled, 1) << "made new, not recreated";
  EXPECT_EQ(pool.MadeCount(), 3);
}

TEST_F(Pools, ClearDisposesTheOldestParkedItemsAndForgetsThem) {
  struct Case {
    int parked;
    bool ignoreMinimumCount;
    int disposed;
  };
  // The minimum is 5 and 8 bullets exist. With all 8 parked, 3 go and 5 stay; ignoring the minimum
  // drops all 8; with 4 parked, already below the minimum, nothing goes.
  for (const Case& test : {Case{8, false, 3}, Case{8, true, 8}, Case{4, false, 0}}) {
    BulletPool& pool = Bullets(5);
    std::vector<Bullet*> out;
    for (int i = 0; i < 8; ++i) out.push_back(pool.Spawn(i));
    for (int i = 0; i < test.parked; ++i) pool.Despawn(out[i]);

    pool.Clear(test.ignoreMinimumCount);
    EXPECT_EQ(pool.disposed, test.disposed) << test.parked;
    EXPECT_EQ(pool.MadeCount(), 8 - test.disposed) << test.parked;
    // Applies when some items were dropped and some are still parked. With 3 gone, the next one
    // out is out[3], the fourth to be given back.
    if (test.disposed > 0 && test.disposed < test.parked) {
      EXPECT_EQ(pool.Spawn(0), out[test.disposed]) << "the oldest went first";
    }
  }
}

TEST_F(Pools, AnItemOfAnotherPoolIsDisposedOf) {
  BulletPool& pool = Bullets(0);
  // Lives on the stack, which works because this pool's Dispose counts and does not delete.
  Bullet stranger(9);
  pool.Despawn(&stranger);
  // A null pointer is ignored: the disposed count stays at 1 from the stranger.
  pool.Despawn(nullptr);
  EXPECT_EQ(pool.disposed, 1);
  EXPECT_EQ(pool.ParkedCount(), 0);
}

TEST_F(Pools, AnItemFindsItsContextOnlyWhileItInitializes) {
  BulletPool& pool = Bullets(0);
  Bullet* bullet = pool.Spawn(1);
  EXPECT_THAT([&] { ContextExtensions::SendEvent<Ping>(*bullet, Ping()); },
              ::testing::ThrowsMessage<ServiceInstanceNotFoundException>(
                  "Service instance of Vorn.Brask.ServiceLocator.Testing.(anonymous namespace).Bullet can not be found "
                  "in any of the active contexts."));
}

TEST_F(Pools, ObjectPoolsParkCopiesInactiveAndReuseThemUnderTheAskedParent) {
  Node& shellTemplate = Node::CreateTemplate("Shell");
  Shell& original = shellTemplate.Add<Shell>();
  Node& crateTemplate = Node::CreateTemplate("Crate");
  // The template is inactive, so a crate must come out inactive too. This shows that Spawn follows
  // the template instead of switching every copy on.
  crateTemplate.SetActive(false);
  Node& depot = Node::Create("Depot");
  Node& field = Node::Create("Field");
  Context& context = Started([&](Context& c) {
    c.RegisterPool<Shell, ShellPool>(original).WithMinimumCount(2).WithParent(depot);
    c.RegisterPool<CratePool>(crateTemplate);
  });

  ShellPool& shells = context.Resolve<ShellPool>();
  // The two copies made at start-up wait under the depot, switched off although their template is
  // active.
  EXPECT_EQ(depot.ChildCount(), 2);
  EXPECT_FALSE(depot.Child(0).IsActiveSelf());
  Shell* shell = shells.Spawn(field);
  EXPECT_EQ(shell->GetNode().Parent().Get(), &field);
  EXPECT_TRUE(shell->GetNode().IsActiveSelf()) << "as the template is";
  shells.Despawn(shell);
  EXPECT_EQ(shell->GetNode().Parent().Get(), &depot);
  EXPECT_FALSE(shell->GetNode().IsActiveSelf());

  CratePool& crates = context.Resolve<CratePool>();
  Node* crate = crates.Spawn(field);
  crates.Despawn(crate);
  EXPECT_EQ(crates.Spawn(field), crate);
  EXPECT_FALSE(crate->IsActiveSelf()) << "as the template is";

  // A Ref turns false once its node is destroyed, so it can be checked afterwards where a plain
  // pointer would dangle.
  const Ref<Node> foreign = Node::Create("Foreign");
  shells.Despawn(&foreign->Add<Shell>());
  app.Step();
  EXPECT_FALSE(foreign) << "made by no pool of this kind, so destroyed";
}

TEST_F(Pools, AGetterThatGivesNoTemplateIsAClearError) {
  Context& context =
      Started([](Context& c) { c.RegisterPool<Shell, ShellPool>(std::function<Shell*()>([] { return nullptr; })); });
  ShellPool& pool = context.Resolve<ShellPool>();
  // With no minimum count, starting the context and resolving the pool need no template, so the
  // error appears at the first Spawn.
  EXPECT_THAT([&] { pool.Spawn(nullptr); },
              ::testing::ThrowsMessage<std::runtime_error>("The template getter of an object pool gave no template"));
}

}  // namespace
}  // namespace Glimmet::Vorn::Brask::ServiceLocator::Testing

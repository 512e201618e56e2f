/*
 * Checks references that store a class as text, made of its full name and module, and look the
 * class up again from that text. The tests build references from a type or from stored text, offer
 * them types that are not classes, and load a name that finds nothing, which logs a warning and
 * leaves the text in place. Two tests hand references to a context, where an unusable one is
 * accepted by AddInstaller and makes Register throw. The constraint attributes are tested on types
 * directly, without a reference.
 */
#include "brask/references/class_type_reference.h"

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "brask/context/installer.h"
#include "brask/exceptions/argument_error.h"
#include "brask/references/class_type_constraint_attribute.h"
#include "brask/support/container_fixture.h"
#include "brask/support/test_services.h"
#include "brask/types/types.h"

namespace Glimmet::Vorn::Brask::ServiceLocator::Testing {
namespace {

class ShopInstaller : public Installer {
 public:
  void Install(Context& /*context*/) override {}
  static void Describe(TypeBuilder<ShopInstaller>& type) { type.In(kTestModule).Extends<Installer>(); }
};

// Adds no Install of its own and so stays abstract, which gives the constraint test a class that
// extends Installer but cannot be made.
class AbstractInstaller : public Installer {
 public:
  static void Describe(TypeBuilder<AbstractInstaller>& type) { type.In(kTestModule).Extends<Installer>(); }
};

class ClassReferences : public ContainerTest {
 protected:
  ClassReferences() { Types::Register<ShopInstaller>(); }
};

TEST_F(ClassReferences, StoreTheFullNameAndModuleAndFindTheClassAgain) {
  const ClassTypeReference reference = ClassTypeReference::Of<ShopInstaller>();
  const std::string stored = reference;
  // The string conversion gives the stored form with the module after a comma, while ToString
  // below leaves the module out.
  EXPECT_EQ(stored, "Vorn.Brask.ServiceLocator.Testing.(anonymous namespace).ShopInstaller, Brask.Tests");
  EXPECT_EQ(ClassTypeReference(stored).GetType(), &TypeOf<ShopInstaller>());
  EXPECT_EQ(reference.ToString(), "Vorn.Brask.ServiceLocator.Testing.(anonymous namespace).ShopInstaller");

  const ClassTypeReference none;
  EXPECT_EQ(none.ToString(), "(None)");
  // An empty reference stores an empty string, although it prints as "(None)".
  EXPECT_EQ(static_cast<const std::string&>(none), "");
  EXPECT_EQ(ClassTypeReference("Vorn.Gone, Brask.Tests").GetType(), nullptr);
}

TEST_F(ClassReferences, RefuseAnInterfaceOrAValueAndStayAsTheyWere) {
  ClassTypeReference reference = ClassTypeReference::Of<ShopInstaller>();
  for (const Type* wrong : {&TypeOf<IGreeter>(), &TypeOf<int>()}) {
    try {
      reference.SetType(wrong);
      // Reached only if SetType did not throw; it records the failure and lets the loop go on to
      // the next type.
      ADD_FAILURE() << wrong->FullName();
    } catch (const ArgumentError& error) {
      EXPECT_EQ(std::string(error.what()), "'" + wrong->FullName() + "' is not a class type.");
      EXPECT_EQ(error.ParamName(), "value");
    }
  }
  EXPECT_EQ(reference.GetType(), &TypeOf<ShopInstaller>());
}

TEST_F(ClassReferences, WarnWhenTheStoredClassIsGoneAfterLoading) {
  const ClassTypeReference renamed = ClassTypeReference::Loaded("Vorn.OldShopInstaller, Brask.Tests");
  EXPECT_TRUE(app.Logged("'Vorn.OldShopInstaller, Brask.Tests' was referenced but class type was not found."));
  EXPECT_EQ(renamed.GetType(), nullptr);
  EXPECT_EQ(renamed.ClassRef(), "Vorn.OldShopInstaller, Brask.Tests") << "the stored text stays";

  const std::string stored = ClassTypeReference::Of<ShopInstaller>();
  EXPECT_EQ(ClassTypeReference::Loaded(stored).GetType(), &TypeOf<ShopInstaller>());

  Context& context = NewContext();
  // Adding the reference must not throw yet: the missing class comes to light in Register.
  context.AddInstaller(renamed);
  EXPECT_THROW(context.Register(), std::invalid_argument) << "the installer is not found";
}

TEST_F(ClassReferences, ConstraintsTestAbstractnessBasesAndInterfaces) {
  ClassExtendsAttribute extendsInstaller(TypeOf<Installer>());
  EXPECT_TRUE(extendsInstaller.IsConstraintSatisfied(TypeOf<ShopInstaller>()));
  EXPECT_FALSE(extendsInstaller.IsConstraintSatisfied(TypeOf<Installer>()));
  // It extends Installer but is abstract, so it passes only after AllowAbstract is set below.
  EXPECT_FALSE(extendsInstaller.IsConstraintSatisfied(TypeOf<AbstractInstaller>()));
  extendsInstaller.AllowAbstract = true;
  EXPECT_TRUE(extendsInstaller.IsConstraintSatisfied(TypeOf<AbstractInstaller>()));

  const ClassImplementsAttribute implementsInstaller(TypeOf<IInstaller>());
  // ShopInstaller describes only its base class, so the interface has to be found through
  // Installer.
  EXPECT_TRUE(implementsInstaller.IsConstraintSatisfied(TypeOf<ShopInstaller>()));
  EXPECT_FALSE(implementsInstaller.IsConstraintSatisfied(TypeOf<Greeter>()));
  EXPECT_EQ(implementsInstaller.Grouping, ClassGrouping::ByNamespaceFlat);
}

TEST_F(ClassReferences, NameTheInstallersThatAContextMakes) {
  // Static because the methods of a local class cannot use the automatic variables of the function
  // around it.
  static int installed = 0;
  class CountingInstaller : public Installer {
   public:
    void Install(Context& /*context*/) override { ++installed; }
    static void Describe(TypeBuilder<CountingInstaller>& type) { type.In(kTestModule).Extends<Installer>(); }
  };
  Types::Register<CountingInstaller>();
  Context& context = NewContext();
  // The reference is rebuilt from its text, so the context works from the name and not from the
  // type given to Of.
  context.AddInstaller(ClassTypeReference(ClassTypeReference::Of<CountingInstaller>().ClassRef()));
  context.Register();
  EXPECT_EQ(installed, 1);

  Context& broken = NewContext();
  // Greeter is a class, so Of accepts it, but it is no installer and Register refuses it.
  broken.AddInstaller(ClassTypeReference::Of<Greeter>());
  EXPECT_THROW(broken.Register(), std::invalid_argument);
}

}  // namespace
}  // namespace Glimmet::Vorn::Brask::ServiceLocator::Testing

#pragma once

/// Field decorations that narrow which classes a class picker offers for a class reference. At run time they keep
/// their settings and answer whether a class satisfies them.

#include "brask/types/type.h"
#include "engine/base/types/enum_table.h"

namespace Glimmet::Vorn::Brask {

GLIMMET_ENUM(ClassGrouping, None, ByNamespace, ByNamespaceFlat, ByComponentMenu);

class ClassTypeConstraintAttribute {
 public:
  virtual ~ClassTypeConstraintAttribute() = default;

  /// Abstract classes pass only when they are allowed.
  virtual bool IsConstraintSatisfied(const Type& type) const { return AllowAbstract || !type.IsAbstract(); }

  ClassGrouping Grouping = ClassGrouping::ByNamespaceFlat;
  bool AllowAbstract = false;

 protected:
  ClassTypeConstraintAttribute() = default;
};

/// Classes derived from `BaseType`, not `BaseType` itself.
class ClassExtendsAttribute : public ClassTypeConstraintAttribute {
 public:
  ClassExtendsAttribute() = default;
  explicit ClassExtendsAttribute(const Type& baseType) : BaseType(&baseType) {}

  bool IsConstraintSatisfied(const Type& type) const override {
    return ClassTypeConstraintAttribute::IsConstraintSatisfied(type) && BaseType && &type != BaseType &&
           type.IsAssignableTo(*BaseType);
  }

  const Type* BaseType = nullptr;
};

/// Classes that implement `InterfaceType`.
class ClassImplementsAttribute : public ClassTypeConstraintAttribute {
 public:
  ClassImplementsAttribute() = default;
  explicit ClassImplementsAttribute(const Type& interfaceType) : InterfaceType(&interfaceType) {}

  bool IsConstraintSatisfied(const Type& type) const override;

  const Type* InterfaceType = nullptr;
};

}  // namespace Glimmet::Vorn::Brask

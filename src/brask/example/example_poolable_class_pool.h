#pragma once

#include "brask/example/example_poolable_class.h"
#include "brask/pools/class_pool.h"

namespace Glimmet::Vorn::Brask::Example {

/// Makes pooled objects from a number, and gives a reused one the new number.
class ExamplePoolableClassPool : public Pool::ClassPool<int, ExamplePoolableClass> {
 public:
  static void Describe(TypeBuilder<ExamplePoolableClassPool>& type) { type.In(ExampleModule()); }

 protected:
  Made<ExamplePoolableClass> Create(int model) override;
  void Recreate(ExamplePoolableClass& item, int model) override;
};

}  // namespace Glimmet::Vorn::Brask::Example

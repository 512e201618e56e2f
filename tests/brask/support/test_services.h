/*
 * Gives the container tests an interface, a class that implements it and a class derived from that
 * one, all described as part of the test module. A greeting shows which constructor arguments
 * reached the object.
 */
#pragma once

/// Small services for the container's tests, each counting what the container did to it.

#include <string>
#include <utility>

#include "brask/injection/lazy.h"
#include "brask/services/service_interfaces.h"
#include "brask/support/container_fixture.h"
#include "brask/types/type.h"

namespace Glimmet::Vorn::Brask::ServiceLocator::Testing {

class IGreeter {
 public:
  virtual ~IGreeter() = default;
  virtual std::string Greet() const = 0;
  static void Describe(TypeBuilder<IGreeter>& type) { type.In(kTestModule).Interface(); }
};

class Greeter : public IGreeter, public IInitializable, public IDismissible {
 public:
  Greeter() = default;
  Greeter(std::string word, int times) : word(std::move(word)), times(times) {}

  std::string Greet() const override {
    std::string text;
    // "ho" with 3 gives "hohoho"; a count of zero or less gives an empty greeting.
    for (int i = 0; i < times; ++i) text += word;
    return text;
  }
  void Initialize() override { ++initialized; }
  void Dismiss() override { ++dismissed; }

  static void Describe(TypeBuilder<Greeter>& type) {
    type.In(kTestModule).Implements<IGreeter, IInitializable, IDismissible>().Constructor<std::string, int>();
  }

  // A greeter made without arguments says "hi" once, which tells it apart from one that was given
  // its own word.
  std::string word = "hi";
  int times = 1;
  int initialized = 0;
  int dismissed = 0;
};

class LoudGreeter : public Greeter {
 public:
  static void Describe(TypeBuilder<LoudGreeter>& type) { type.In(kTestModule).Extends<Greeter>(); }
};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator::Testing

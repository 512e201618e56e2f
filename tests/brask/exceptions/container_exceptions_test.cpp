/*
 * Pins the exact text of the errors that wrong use of the container raises, such as registering
 * too late or asking for an event, stream or timer that was not registered. A small helper runs an
 * operation and turns its outcome into a string, so one equality check covers both the throw and
 * the wording.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "brask/context/context.h"
#include "brask/exceptions/pool_not_found_exception.h"
#include "brask/exceptions/service_not_assignable_exception.h"
#include "brask/support/container_fixture.h"
#include "brask/support/test_services.h"

namespace Glimmet::Vorn::Brask::ServiceLocator::Testing {
namespace {

struct Lost : Event {};
struct Lane : Stream {};
struct Alarm : Timer {};

class ContainerExceptions : public ContainerTest {};

TEST_F(ContainerExceptions, SayWhatWentWrongInTheirOwnWords) {
  Context& context = Started();
  // Copies the text into a string, since the pointer from what() need not outlive the exception.
  // If nothing is thrown, the fallback sentence matches no expected message and the check fails.
  const auto message = [](auto&& operation) -> std::string {
    try {
      operation();
    } catch (const std::exception& failure) {
      return failure.what();
    }
    return "nothing thrown";
  };

  EXPECT_EQ(message([&] { context.Register<Greeter>(); }), "Cannot register service after context initialization.");
  EXPECT_EQ(message([&] { NewContext([](Context& c) { c.Register<Context>(); }).Register(); }),
            "Subcontexts cannot register the context with Register method, RegisterContext method should be used "
            "instead.");
  EXPECT_EQ(message([&] { context.SendEvent<Lost>(Lost()); }),
            "Event of Vorn.Brask.ServiceLocator.Testing.(anonymous namespace).Lost can not be found in any context.");
  EXPECT_EQ(message([&] { context.PauseStream<Lane>(); }), "Vorn.Brask.ServiceLocator.StreamNotFoundException");
  EXPECT_EQ(message([&] { context.PauseTimer<Alarm>(); }), "Vorn.Brask.ServiceLocator.TimerNotFoundException");
  // Thrown by hand, so this and the next check cover the text the exception builds, not a path
  // through the container.
  EXPECT_EQ(message([] { throw PoolNotFoundException(); }), "Vorn.Brask.ServiceLocator.PoolNotFoundException");
  EXPECT_EQ(message([] { throw ServiceNotAssignableException(TypeOf<IGreeter>(), TypeOf<float>()); }),
            "Register type Vorn.Brask.ServiceLocator.Testing.IGreeter must be assignable from service type float.");
}

}  // namespace
}  // namespace Glimmet::Vorn::Brask::ServiceLocator::Testing

#pragma once

/// The three events of the example chain: the first sends the second, the second the third.

#include "brask/events/event.h"

namespace Glimmet::Vorn::Brask::Example {

class ExampleFirstEventClass : public ServiceLocator::Event {};
class ExampleSecondEventClass : public ServiceLocator::Event {};
class ExampleThirdEventClass : public ServiceLocator::Event {};

}  // namespace Glimmet::Vorn::Brask::Example

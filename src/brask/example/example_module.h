#pragma once

#include "brask/types/module.h"

namespace Glimmet::Vorn::Brask::Example {

/// The module of the example classes, "Brask.Example": it builds on the container, so they take part in injection.
const Module& ExampleModule();

}  // namespace Glimmet::Vorn::Brask::Example

#pragma once

#include "brask/services/object_handle.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {

class Context;

/// `context.FulfillDependencies(object)`, for code that cannot see the whole `Context`.
void Inject(Context& context, const ObjectHandle& object);

}  // namespace Glimmet::Vorn::Brask::ServiceLocator

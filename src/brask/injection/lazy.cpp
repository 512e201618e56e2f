/*
 * Looks services up in a context for lazy holders and resolve fields; a holder without a context,
 * never injected or outliving it, throws ServiceNotFoundException.
 */
#include "brask/injection/lazy.h"

#include "brask/context/context.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {

void* Lazy<>::Resolve(const Type& type) const {
  if (!callerContext) throw ServiceNotFoundException(type);
  return callerContext->Resolve(type);
}

}  // namespace Glimmet::Vorn::Brask::ServiceLocator

namespace Glimmet::Vorn::Brask::Detail {

void* ResolveField(ServiceLocator::Context& context, const Type& type) {
  return context.Resolve(type);
}

}  // namespace Glimmet::Vorn::Brask::Detail

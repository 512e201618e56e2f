#pragma once

#include <concepts>
#include <memory>
#include <type_traits>

#include "engine/base/ref.h"

namespace Glimmet::Vorn::Brask {

/// How a pool or factory hands over what it made: objects of the scene belong to the scene and come as pointers;
/// anything else comes in a `unique_ptr`.
template <class T>
using Made = std::conditional_t<std::derived_from<T, Object>, T*, std::unique_ptr<T>>;

}  // namespace Glimmet::Vorn::Brask

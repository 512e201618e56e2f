#pragma once

#include <functional>

namespace Glimmet::Vorn::Brask::ServiceLocator {
class Context;
}  // namespace Glimmet::Vorn::Brask::ServiceLocator

namespace Glimmet::Vorn::Brask::Factory {

/// What a factory's binding hands to `Build`.
struct FactoryModel {
  ServiceLocator::Context* OwnerContext = nullptr;
};

struct ClassFactoryModel : FactoryModel {};

template <class TObject>
struct ObjectFactoryModel : FactoryModel {
  std::function<TObject*()> TemplateGetter;
};

}  // namespace Glimmet::Vorn::Brask::Factory

#pragma once

/// Factories that copy a template object, a scene object (`ObjectFactory<>`) or a component on one, under the parent
/// that `Spawn` names, keeping the copy's local placement. The template is fetched from the getter at the first spawn.

#include <concepts>
#include <functional>
#include <stdexcept>

#include "brask/factories/factory.h"
#include "brask/tools/safe_listener_extensions.h"
#include "engine/scene/node.h"

namespace Glimmet::Vorn::Brask::Factory {

template <class TItem>
class BaseObjectFactory : public Factory<Ref<Node>, TItem, ObjectFactoryModel<TItem>> {
  using Base = Factory<Ref<Node>, TItem, ObjectFactoryModel<TItem>>;

 public:
  void Build(const ObjectFactoryModel<TItem>& model) override {
    _templateGetter = model.TemplateGetter;
    Base::Build(model);
  }

 protected:
  TItem* Create(Ref<Node> parent) override {
    if (!_template) {
      TItem* found = nullptr;
      Tools::SafeListenerExtensions::Guard([&] { found = _templateGetter ? _templateGetter() : nullptr; });
      _template = found;
    }
    if (!_template) throw std::runtime_error("The template getter of an object factory gave no template");
    Node& copy = SceneObjectOf(*_template).Copy(parent);
    if constexpr (std::same_as<TItem, Node>) {
      return &copy;
    } else {
      return &copy.Require<TItem>();
    }
  }

 private:
  static Node& SceneObjectOf(TItem& item) {
    if constexpr (std::same_as<TItem, Node>) {
      return item;
    } else {
      return item.GetNode();
    }
  }

  std::function<TItem*()> _templateGetter;
  Ref<TItem> _template;
};

template <class TComponent = Node>
class ObjectFactory : public BaseObjectFactory<TComponent> {};

}  // namespace Glimmet::Vorn::Brask::Factory

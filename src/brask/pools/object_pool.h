#pragma once

/// Pools of scene objects copied from a template, or of a component on such copies. Parked objects wait inactive
/// under the pool's parent; a reused one is moved under the parent that `Spawn` names and is active exactly when the
/// template is. The template is fetched from the getter on first need.

#include <concepts>
#include <functional>
#include <stdexcept>

#include <fmt/format.h>

#include "brask/pools/pool.h"
#include "brask/pools/pool_models.h"
#include "brask/tools/safe_listener_extensions.h"
#include "engine/scene/node.h"

namespace Glimmet::Vorn::Brask::Pool {

template <class TItem>
class BaseObjectPool : public Pool<Ref<Node>, TItem, ObjectPoolModel<TItem>> {
  using Base = Pool<Ref<Node>, TItem, ObjectPoolModel<TItem>>;

 public:
  void Build(const ObjectPoolModel<TItem>& model) override {
    Base::Build(model);
    _templateGetter = model.TemplateGetter;
    _inactiveParent = model.ParentTransform;
    this->Prespawn(this->minimumCount, model.ParentTransform);
  }

 protected:
  virtual Node& GetSceneObject(TItem& item) = 0;

  /// A copy of the template under `parent`, keeping the copy's local placement.
  Made<TItem> Create(Ref<Node> parent) override {
    TItem& original = Template();
    Node& copy = GetSceneObject(original).Copy(parent);
    if constexpr (std::same_as<TItem, Node>) {
      return &copy;
    } else {
      return &copy.Require<TItem>();
    }
  }

  void Recreate(TItem& item, Ref<Node> parent) override {
    Node& node = GetSceneObject(item);
    node.SetParent(parent, Keep::Local);
    node.SetActive(GetSceneObject(Template()).IsActiveSelf());
  }

  void Deactivate(TItem& item) override {
    Node& node = GetSceneObject(item);
    node.SetActive(false);
    node.SetParent(_inactiveParent, Keep::Local);
  }

  void Dispose(TItem& item) override { GetSceneObject(item).Destroy(); }

 private:
  TItem& Template() {
    if (!_template) {
      TItem* found = nullptr;
      Tools::SafeListenerExtensions::Guard([&] { found = _templateGetter ? _templateGetter() : nullptr; });
      _template = found;
    }
    if (!_template) throw std::runtime_error("The template getter of an object pool gave no template");
    return *_template;
  }

  Ref<Node> _inactiveParent;
  std::function<TItem*()> _templateGetter;
  Ref<TItem> _template;
};

/// Of scene objects themselves (`ObjectPool<>`), or of a component on them.
template <class TComponent = Node>
class ObjectPool : public BaseObjectPool<TComponent> {
 protected:
  Node& GetSceneObject(TComponent& item) override {
    if constexpr (std::same_as<TComponent, Node>) {
      return item;
    } else {
      return item.GetNode();
    }
  }
};

}  // namespace Glimmet::Vorn::Brask::Pool

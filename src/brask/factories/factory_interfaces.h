#pragma once

/// Narrow views of factories and pools, for callers that only spawn (and give back). The framework's own factories
/// and pools do not implement them; an application's subclass may.

#include "brask/pools/made.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace Glimmet::Vorn::Brask::Factory {

template <class... Parameters>
class IClassFactory;

template <class TItem>
class IClassFactory<TItem> {
 public:
  virtual ~IClassFactory() = default;
  virtual Made<TItem> Spawn() = 0;
};

template <class TModel, class TItem>
class IClassFactory<TModel, TItem> {
 public:
  virtual ~IClassFactory() = default;
  virtual Made<TItem> Spawn(TModel model) = 0;
};

template <class TItem>
class IObjectFactory {
 public:
  virtual ~IObjectFactory() = default;
  virtual TItem* Spawn(Ref<Node> parent) = 0;
};

template <class... Parameters>
class IClassPool;

template <class TItem>
class IClassPool<TItem> {
 public:
  virtual ~IClassPool() = default;
  virtual TItem* Spawn() = 0;
  virtual void Despawn(TItem* item) = 0;
};

template <class TModel, class TItem>
class IClassPool<TModel, TItem> {
 public:
  virtual ~IClassPool() = default;
  virtual TItem* Spawn(TModel model) = 0;
  virtual void Despawn(TItem* item) = 0;
};

template <class TItem>
class IObjectPool {
 public:
  virtual ~IObjectPool() = default;
  virtual TItem* Spawn(Ref<Node> parent) = 0;
  virtual void Despawn(TItem* item) = 0;
};

}  // namespace Glimmet::Vorn::Brask::Factory

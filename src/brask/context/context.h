#pragma once

/// One scope of the container: a component that owns a service locator and an event, a stream and a timer bus.
/// Contexts form a tree under the project context. What a context lacks, it looks for in its parent and on up to the
/// root; a parent sees a child's services only for the types that the child was declared to expose.
///
/// Installers fill a context while it registers; initializing it makes its eager services and initializes its
/// children; destroying it dismisses its services. Destruction may throw (a failing `Dismiss` stops it), so it is an
/// operation of its own, `DestroyContext`, which the component's destruction also runs.
///
///     void ShopInstaller::Install(Context& context) {
///       context.Register<Wallet>().To<IWallet>().NonLazy().FromNew();
///       context.RegisterEvent<CoinsChanged>();
///       context.RegisterContext().FromTemplate(*offersTemplate).Expose<IOffers>();
///     }

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

#include "brask/context/context_initializer.h"
#include "brask/context/installer.h"
#include "brask/events/event_bus.h"
#include "brask/exceptions/event_not_found_exception.h"
#include "brask/exceptions/service_instance_not_found_exception.h"
#include "brask/exceptions/service_not_found_exception.h"
#include "brask/exceptions/stream_not_found_exception.h"
#include "brask/exceptions/timer_not_found_exception.h"
#include "brask/factories/factory.h"
#include "brask/factories/factory_initializers.h"
#include "brask/factories/object_factory.h"
#include "brask/pools/class_pool.h"
#include "brask/pools/object_pool.h"
#include "brask/pools/pool_initializers.h"
#include "brask/references/class_type_reference.h"
#include "brask/services/object_handle.h"
#include "brask/services/service_locator.h"
#include "brask/streams/stream_bus.h"
#include "brask/timers/timer_bus.h"
#include "brask/types/type.h"
#include "brask/view/viewer_properties.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {

class Context : public Component {
 public:
  Context() = default;
  /// A copy of a template takes its settings; it is registered on its own.
  Context(const Context& original);
  Context& operator=(const Context&) = delete;
  ~Context() override;

  /// Raised with a context when it is destroyed, and when admin members were registered for it.
  static inline StaticEvent<Context&> OnContextChange;

  /// Settings, set by the scene's builder before the context registers.
  void AddInstaller(ClassTypeReference installer) { _installers.push_back(std::move(installer)); }
  void AddComponentInstaller(ComponentInstaller& installer) { _componentInstallers.emplace_back(installer); }
  /// A template installer is copied under this context's node before it installs.
  void AddTemplateInstaller(ComponentInstaller& original) { _templateInstallers.emplace_back(original); }
  void AddAssetInstaller(std::shared_ptr<AssetInstaller> installer) {
    _assetInstallers.push_back(std::move(installer));
  }
  /// The context gets a view layer with these canvas settings: a "Viewer" under its node, made after the installers.
  void SetViewer(const View::ViewerProperties& properties) {
    _hasViewer = true;
    _viewerProperties = properties;
  }

  /// Registration, for installers.
  template <class TService>
  IncompleteServiceInitializer<TService>& Register() {
    return Locator().template Register<TService>();
  }
  /// Pools, as services of their pool class: of plain objects, of objects made from a model, of components on
  /// copies of a template, or of copies of a scene object. A template given as an object is always that object.
  template <class TItem, std::derived_from<Pool::ClassPool<TItem>> TPool>
  ClassPoolInitializer<TItem, TPool>& RegisterPool() {
    return Locator().template RegisterBinding<ClassPoolInitializer<TItem, TPool>, TPool>(*this);
  }
  template <class TModel, class TItem, std::derived_from<Pool::ClassPool<TModel, TItem>> TPool>
  ArgumentClassPoolInitializer<TModel, TItem, TPool>& RegisterPool(TModel defaultModel) {
    return Locator().template RegisterBinding<ArgumentClassPoolInitializer<TModel, TItem, TPool>, TPool>(
        *this, std::move(defaultModel));
  }
  template <std::derived_from<Component> TItem, std::derived_from<Pool::ObjectPool<TItem>> TPool>
  ObjectPoolInitializer<TItem, TPool>& RegisterPool(std::function<TItem*()> templateGetter) {
    return Locator().template RegisterBinding<ObjectPoolInitializer<TItem, TPool>, TPool>(
        *this, std::move(templateGetter), Ref<Node>(GetNode()));
  }
  template <std::derived_from<Component> TItem, std::derived_from<Pool::ObjectPool<TItem>> TPool>
  ObjectPoolInitializer<TItem, TPool>& RegisterPool(TItem& original) {
    return RegisterPool<TItem, TPool>(Getter(original));
  }
  template <std::derived_from<Pool::ObjectPool<Node>> TPool>
  ObjectPoolInitializer<Node, TPool>& RegisterPool(std::function<Node*()> templateGetter) {
    return Locator().template RegisterBinding<ObjectPoolInitializer<Node, TPool>, TPool>(
        *this, std::move(templateGetter), Ref<Node>(GetNode()));
  }
  template <std::derived_from<Pool::ObjectPool<Node>> TPool>
  ObjectPoolInitializer<Node, TPool>& RegisterPool(Node& original) {
    return RegisterPool<TPool>(Getter(original));
  }

  /// Factories, as services of their factory class: of plain objects, of objects made from a model, of copies of
  /// a component's or a scene object's template, or of child contexts copied from a template.
  template <class TItem, std::derived_from<Factory::ClassFactory<TItem>> TFactory>
  ClassFactoryInitializer<TItem, TFactory>& RegisterFactory() {
    return Locator().template RegisterBinding<ClassFactoryInitializer<TItem, TFactory>, TFactory>(*this);
  }
  template <class TModel, class TItem, std::derived_from<Factory::ClassFactory<TModel, TItem>> TFactory>
  ArgumentClassFactoryInitializer<TModel, TItem, TFactory>& RegisterFactory() {
    return Locator().template RegisterBinding<ArgumentClassFactoryInitializer<TModel, TItem, TFactory>, TFactory>(
        *this);
  }
  template <std::derived_from<Component> TItem, std::derived_from<Factory::BaseObjectFactory<TItem>> TFactory>
    requires(!std::derived_from<TItem, Context>)
  ObjectFactoryInitializer<TItem, TFactory>& RegisterFactory(std::function<TItem*()> templateGetter) {
    return Locator().template RegisterBinding<ObjectFactoryInitializer<TItem, TFactory>, TFactory>(
        *this, std::move(templateGetter));
  }
  template <std::derived_from<Component> TItem, std::derived_from<Factory::BaseObjectFactory<TItem>> TFactory>
    requires(!std::derived_from<TItem, Context>)
  ObjectFactoryInitializer<TItem, TFactory>& RegisterFactory(TItem& original) {
    return RegisterFactory<TItem, TFactory>(Getter(original));
  }
  template <std::derived_from<Factory::ObjectFactory<Node>> TFactory>
  ObjectFactoryInitializer<Node, TFactory>& RegisterFactory(std::function<Node*()> templateGetter) {
    return Locator().template RegisterBinding<ObjectFactoryInitializer<Node, TFactory>, TFactory>(
        *this, std::move(templateGetter));
  }
  template <std::derived_from<Factory::ObjectFactory<Node>> TFactory>
  ObjectFactoryInitializer<Node, TFactory>& RegisterFactory(Node& original) {
    return RegisterFactory<TFactory>(Getter(original));
  }
  template <std::derived_from<Factory::ObjectFactory<Context>> TFactory>
  ContextFactoryInitializer<TFactory>& RegisterFactory(std::function<Context*()> templateGetter) {
    return Locator().template RegisterBinding<ContextFactoryInitializer<TFactory>, TFactory>(*this,
                                                                                             std::move(templateGetter));
  }
  template <std::derived_from<Factory::ObjectFactory<Context>> TFactory>
  ContextFactoryInitializer<TFactory>& RegisterFactory(Context& original) {
    return RegisterFactory<TFactory>(Getter(original));
  }

  IncompleteContextInitializer& RegisterContext();
  template <std::derived_from<Event> TEvent>
  void RegisterEvent(bool includeInterfaces = false) {
    OwnBuses().events->template Register<TEvent>(includeInterfaces);
  }
  template <std::derived_from<Stream> TStream>
  void RegisterStream(bool includeInterfaces = false) {
    OwnBuses().streams->template Register<TStream>(includeInterfaces);
  }
  template <std::derived_from<Timer> TTimer>
  void RegisterTimer(bool includeInterfaces = false) {
    OwnBuses().timers->template Register<TTimer>(includeInterfaces);
  }

  /// Registers this context under `parent`: runs its installers, then makes and registers its children.
  void Register(Context* parent = nullptr);
  /// Makes the eager services of this context and of its children. Events sent meanwhile wait until it ends.
  void Initialize();
  /// Makes `context` a child that is registered now and never initialized by the container.
  void LateRegisterContext(Context& context);
  template <class TService>
  void LateRegister(TService& instance) {
    Locator().LateRegister(instance);
  }

  /// The service of that type here or up the chain; throws ServiceNotFoundException when no context has it.
  template <class TService>
  TService& Resolve() {
    return *static_cast<TService*>(Resolve(TypeOf<TService>()));
  }
  void* Resolve(const Type& type);

  /// Fills an object's resolve fields from this context and initializes it.
  void FulfillDependencies(const ObjectHandle& object);
  template <class T>
    requires(!std::same_as<std::remove_cv_t<T>, ObjectHandle>)
  void FulfillDependencies(T& object) {
    FulfillDependencies(ObjectHandle::Of(object));
  }
  /// Hands the object's admin values and methods to the admin registries for this context.
  void FulfillAdminDependencies(const ObjectHandle& object);
  /// Registers the admin members of every component under every active context, for the super-user mode entered
  /// after they were made.
  static void AdjustAllAdminAttributes();
  /// Called once for every created service that is refreshable.
  void AddRefreshAction(IRefreshable& refreshable) { refreshActions.push_back(&refreshable); }

  /// The context that made `object` as a service, or that is running its `Initialize`.
  static Context& GetContextForObject(const ObjectHandle& object);
  template <class T>
    requires(!std::same_as<std::remove_cv_t<T>, ObjectHandle>)
  static Context& GetContextForObject(T& object) {
    return GetContextForObject(ObjectHandle::Of(object));
  }

  /// Events, streams and timers, carried out by the nearest context up the chain that registered the type.
  template <std::derived_from<Event> TEvent, class TPayload>
  void SendEvent(TPayload&& payload) {
    FindBus<TEvent, EventNotFoundException>(&BusSet::events).template TrySend<TEvent>(std::forward<TPayload>(payload));
  }
  template <class TEvent, class TCallback>
  void FollowEvent(TCallback&& callback, int invocationOrder = 0) {
    FindBus<TEvent, EventNotFoundException>(&BusSet::events)
        .template Follow<TEvent>(std::forward<TCallback>(callback), invocationOrder);
  }
  template <class TEvent, class TCallback>
  void UnfollowEvent(TCallback&& callback) {
    FindBus<TEvent, EventNotFoundException>(&BusSet::events)
        .template Unfollow<TEvent>(std::forward<TCallback>(callback));
  }

  template <std::derived_from<Stream> TStream, class TPayload>
  void PlayStream(TPayload&& payload) {
    FindBus<TStream, StreamNotFoundException>(&BusSet::streams).template Play<TStream>(std::forward<TPayload>(payload));
  }
  template <std::derived_from<Stream> TStream>
  void StopStream() {
    FindBus<TStream, StreamNotFoundException>(&BusSet::streams).template Stop<TStream>();
  }
  template <std::derived_from<Stream> TStream>
  void PauseStream() {
    FindBus<TStream, StreamNotFoundException>(&BusSet::streams).template Pause<TStream>();
  }
  template <std::derived_from<Stream> TStream>
  void UnpauseStream() {
    FindBus<TStream, StreamNotFoundException>(&BusSet::streams).template Unpause<TStream>();
  }
  template <class TStream, class TCallback>
  void FollowStream(TCallback&& callback, int invocationOrder = 0) {
    FindBus<TStream, StreamNotFoundException>(&BusSet::streams)
        .template Follow<TStream>(std::forward<TCallback>(callback), invocationOrder);
  }
  template <class TStream, class TCallback>
  void UnfollowStream(TCallback&& callback) {
    FindBus<TStream, StreamNotFoundException>(&BusSet::streams)
        .template Unfollow<TStream>(std::forward<TCallback>(callback));
  }

  template <std::derived_from<Timer> TTimer, class TPayload>
  void StartTimer(TPayload&& timer) {
    FindBus<TTimer, TimerNotFoundException>(&BusSet::timers).template Start<TTimer>(std::forward<TPayload>(timer));
  }
  template <std::derived_from<Timer> TTimer>
  void StopTimer() {
    FindBus<TTimer, TimerNotFoundException>(&BusSet::timers).template Stop<TTimer>();
  }
  template <std::derived_from<Timer> TTimer>
  void PauseTimer() {
    FindBus<TTimer, TimerNotFoundException>(&BusSet::timers).template Pause<TTimer>();
  }
  template <std::derived_from<Timer> TTimer>
  void UnpauseTimer() {
    FindBus<TTimer, TimerNotFoundException>(&BusSet::timers).template Unpause<TTimer>();
  }
  template <class TTimer, class TCallback>
  void FollowTimer(TCallback&& callback, int invocationOrder = 0) {
    FindBus<TTimer, TimerNotFoundException>(&BusSet::timers)
        .template Follow<TTimer>(std::forward<TCallback>(callback), invocationOrder);
  }
  template <class TTimer, class TCallback>
  void UnfollowTimer(TCallback&& callback) {
    FindBus<TTimer, TimerNotFoundException>(&BusSet::timers)
        .template Unfollow<TTimer>(std::forward<TCallback>(callback));
  }

  /// Dismisses the services, forgets them and their admin entries, leaves the active contexts and raises
  /// `OnContextChange`. A failing
  /// `Dismiss` or listener stops it where it is. The context stays in its parent's child list.
  void DestroyContext();

  bool IsInitialized() const { return locator && locator->IsInitialized(); }
  bool IsContextDestroyed() const { return isContextDestroyed; }
  /// Null for a root.
  Context* Parent() const { return parent.Get(); }
  /// In the order they were registered; destroyed children stay.
  const std::vector<Ref<Context>>& ChildContexts() const { return childContexts; }
  /// Every context that was registered and not yet destroyed.
  static const std::vector<Context*>& ActiveContexts();

 protected:
  /// Refreshes the services that asked for it, each call guarded, then the timers.
  void Update() override;
  void OnDestroy() override;

 private:
  struct BusSet {
    std::shared_ptr<EventBus> events;
    std::shared_ptr<StreamBus> streams;
    std::shared_ptr<TimerBus> timers;
  };

  ServiceLocator& Locator() const;
  /// Throws before the context is registered.
  BusSet& OwnBuses();

  template <class T, class NotFound, class TBus>
  TBus& FindBus(std::shared_ptr<TBus> BusSet::* member) {
    for (Context* context = this; context; context = context->Parent()) {
      TBus* bus = (context->buses.*member).get();
      if (bus && bus->template HasType<T>()) return *bus;
    }
    if constexpr (std::is_constructible_v<NotFound, const Type&>) {
      throw NotFound(TypeOf<T>());
    } else {
      throw NotFound();
    }
  }

  /// A getter that always answers `original`, or null once it is gone.
  template <class T>
  static std::function<T*()> Getter(T& original) {
    return [kept = Ref<T>(original)] { return kept.Get(); };
  }

  void RunInstallers();
  void RegisterChildren();

  std::vector<ClassTypeReference> _installers;
  std::vector<Ref<ComponentInstaller>> _componentInstallers;
  std::vector<Ref<ComponentInstaller>> _templateInstallers;
  std::vector<std::shared_ptr<AssetInstaller>> _assetInstallers;
  bool _hasViewer = false;
  View::ViewerProperties _viewerProperties;

  std::shared_ptr<ServiceLocator> locator;
  BusSet buses;
  std::vector<IRefreshable*> refreshActions;
  Ref<Context> parent;
  std::vector<Ref<Context>> childContexts;
  ContextInitializers contextInitializers;
  /// Children that came by `LateRegisterContext`, which initialization leaves alone.
  std::vector<Ref<Context>> lateChildren;
  bool isContextDestroyed = false;
};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator

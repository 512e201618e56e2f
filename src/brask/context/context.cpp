/*
 * Builds, fills and tears down the tree of contexts. Registration is a first pass from the top
 * down: a context makes its locator and buses, runs its installers, then creates and registers the
 * children those installers declared. Initialization is a second pass over the same tree, made
 * once the declared services are known. State shared by the whole program lists the active
 * contexts and the objects in the middle of their `Initialize`; through it an object is traced
 * back to its context.
 */
#include "brask/context/context.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "brask/admin/admin_method_registry.h"
#include "brask/admin/admin_value_registry.h"
#include "brask/injection/inject.h"
#include "brask/injection/type_info_extensions.h"
#include "brask/tools/safe_listener_extensions.h"
#include "brask/view/viewer.h"
#include "engine/base/statics.h"
#include "engine/scene/node.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {
namespace {

struct ContainerState {
  std::vector<Context*> activeContexts;
  /// The objects whose `Initialize` is running, with the context that injected them.
  std::map<const void*, Context*> pendingDependents;
};

Slot<ContainerState> state;

}  // namespace

// Only the settings are copied. Locator, buses, parent and children start empty, so the copy
// refuses registrations until its own `Register` runs.
Context::Context(const Context& original)
    : Component(original),
      _installers(original._installers),
      _componentInstallers(original._componentInstallers),
      _templateInstallers(original._templateInstallers),
      _assetInstallers(original._assetInstallers),
      _hasViewer(original._hasViewer),
      _viewerProperties(original._viewerProperties) {}

// The shared state holds plain pointers, so a context that goes away without `DestroyContext` must
// still be taken out of it here.
Context::~Context() {
  std::erase(state->activeContexts, this);
  std::erase_if(state->pendingDependents, [this](const auto& entry) { return entry.second == this; });
}

const std::vector<Context*>& Context::ActiveContexts() {
  return state->activeContexts;
}

ServiceLocator& Context::Locator() const {
  if (!locator) throw std::logic_error(fmt::format("The context on {} is not registered yet", GetNode().Path()));
  return *locator;
}

Context::BusSet& Context::OwnBuses() {
  // Called for its throw alone: before registration the buses are null, and the caller would
  // dereference them.
  Locator();
  return buses;
}

IncompleteContextInitializer& Context::RegisterContext() {
  contextInitializers.push_back(std::make_unique<IncompleteContextInitializer>(contextInitializers));
  return static_cast<IncompleteContextInitializer&>(*contextInitializers.back());
}

// The order matters. Installers need the locator and the buses, and may resolve from the parent;
// the children come last because the installers declare them.
void Context::Register(Context* parentContext) {
  locator = std::make_shared<ServiceLocator>(*this);
  buses = {.events = std::make_shared<EventBus>(),
           .streams = std::make_shared<StreamBus>(),
           .timers = std::make_shared<TimerBus>()};
  state->activeContexts.push_back(this);
  parent = parentContext;
  RunInstallers();
  RegisterChildren();
}

void Context::RunInstallers() {
  for (const ClassTypeReference& reference : _installers) {
    const Type* type = reference.GetType();
    const Type& installerType = TypeOf<Installer>();
    const ConstructorInfo* constructor = type ? type->FindConstructor({}) : nullptr;
    if (!type || !type->IsAssignableTo(installerType) || !constructor) {
      throw std::invalid_argument(
          fmt::format("The context on {} names no installer class in '{}'", GetNode().Path(), reference.ClassRef()));
    }
    // The made object is untyped, so the cast goes through the type info, which can find an
    // `Installer` base that does not sit at the object's start.
    const std::shared_ptr<void> made = constructor->make({});
    static_cast<Installer*>(type->Cast(made.get(), installerType))->Install(*this);
  }
  for (const Ref<ComponentInstaller>& installer : std::vector(_componentInstallers)) installer->Install(*this);
  for (const Ref<ComponentInstaller>& original : std::vector(_templateInstallers)) {
    const Node& originalNode = original->GetNode();
    // The copy's installer is found by position: if the original is the third component of its
    // node, `index` is 2, and component 2 of the copy installs.
    const auto& components = originalNode.OwnedComponents();
    const auto index =
        std::ranges::find_if(components, [&](const auto& c) { return c.get() == original.Get(); }) - components.begin();
    Node& copy = originalNode.Copy(GetNode());
    static_cast<ComponentInstaller&>(*copy.OwnedComponents()[index]).Install(*this);
  }
  for (const std::shared_ptr<AssetInstaller>& installer : std::vector(_assetInstallers)) installer->Install(*this);
  if (_hasViewer) {
    View::Viewer& viewer = GetNode().AddChild("Viewer").Add<View::Viewer>();
    Register<View::ViewerProperties>().NonLazy().FromInstance(_viewerProperties);
    Register<View::Viewer>().NonLazy().FromInstance(viewer);
    RegisterStream<View::ViewStream>();
  }
}

void Context::RegisterChildren() {
  for (size_t i = 0; i < contextInitializers.size(); ++i) {
    ContextInitializer& binding = *contextInitializers[i];
    Context& child = binding.Initialize();
    childContexts.emplace_back(child);
    // The child registers first, since its locator is null until then. That call also handles the
    // grandchildren, so what they expose to the child is adopted before the child's services are
    // adopted here.
    child.Register(this);
    locator->AdoptServices(child.locator, binding.ExposedTypes());
  }
}

void Context::Initialize() {
  EventBus::PauseSending();
  try {
    Locator().Initialize();
    // The context's own services come before its children's. The loop runs over a copy, so a child
    // added meanwhile is not visited.
    for (const Ref<Context>& child : std::vector(childContexts)) {
      if (child && std::ranges::find(lateChildren, child) == lateChildren.end()) child->Initialize();
    }
  } catch (...) {
    // Sending must not stay paused for the rest of the run.
    EventBus::UnpauseSending();
    throw;
  }
  EventBus::UnpauseSending();
}

// Unlike a declared child, this one exposes no services to its parent: nothing is adopted into the
// parent's locator.
void Context::LateRegisterContext(Context& context) {
  childContexts.emplace_back(context);
  lateChildren.emplace_back(context);
  context.Register(this);
}

// The nearest context wins: a type held by both a child and the root resolves to the child's when
// asked from the child. Contexts without a locator are passed over.
void* Context::Resolve(const Type& type) {
  for (Context* context = this; context; context = context->Parent()) {
    void* service = nullptr;
    if (context->locator && context->locator->Resolve(type, service)) return service;
  }
  throw ServiceNotFoundException(type);
}

void Context::FulfillDependencies(const ObjectHandle& object) {
  const std::optional<std::vector<const FieldInfo*>> fields = TypeInfoExtensions::GetResolvingFields(*object.type);
  // No list at all differs from an empty one: without a list `Initialize` is not called, while an
  // empty list still leads to it.
  if (!fields) {
    FulfillAdminDependencies(object);
    return;
  }
  for (const FieldInfo* field : *fields) {
    // A field may be declared in a base class, so the object's address is adjusted to that class
    // first.
    field->inject(object.type->Cast(object.typed, *field->declaringType), *this);
  }
  FulfillAdminDependencies(object);
  if (!object.initializable) return;
  // While the record stands, `GetContextForObject` finds this context for the object, even if it
  // is no service. A second entry for the same address is refused.
  auto& pending = state->pendingDependents;
  if (!pending.emplace(object.address, this).second) {
    throw std::invalid_argument(fmt::format("{} is being initialized already", object.type->FullName()));
  }
  try {
    object.initializable->Initialize();
  } catch (...) {
    // The record goes with a failure too. Kept, it would outlive the object: a later object at the same address
    // would be taken for one of this context's, and its own injection refused as a repeat.
    pending.erase(object.address);
    throw;
  }
  pending.erase(object.address);
}

void Context::FulfillAdminDependencies(const ObjectHandle& object) {
  bool found = false;
  for (const Type* type = object.type; type && TypeInfoExtensions::IsBraskReferencingAssembly(type->GetModule());
       type = type->BaseType()) {
    void* owner = object.type->Cast(object.typed, *type);
    for (const AdminValueInfo& value : type->DeclaredAdminValues()) {
      found = true;
      Brask::Detail::LogAdminChoices(value.choices);
      Admin::AdminValueRegistry::RegisterMember(value, value.path, value.choices, owner, *this);
    }
    for (const AdminMethodInfo& method : type->DeclaredAdminMethods()) {
      found = true;
      Admin::AdminMethodRegistry::RegisterMethod(owner, method, method.path, *this, method.arguments);
    }
  }
  // Raised once per object, however many members it has: three values and two methods give one
  // call, none gives no call.
  if (found) OnContextChange.Raise(*this);
}

void Context::AdjustAllAdminAttributes() {
  for (Context* context : std::vector(state->activeContexts)) {
    // The services that are plain objects too: they carry admin members as often as the components do.
    if (context->locator) {
      for (const ObjectHandle& service : context->locator->ServiceObjects()) context->FulfillAdminDependencies(service);
    }
    for (const Ref<Component>& component : context->GetNode().GetAllInChildren<Component>(Inactive::Skip)) {
      if (!component) continue;
      const ObjectHandle object = ObjectHandle::Of(*component);
      // Services of this context were handled in the loop above, so they are not registered a
      // second time as components.
      if (!context->locator || !context->locator->ContainsServiceInstance(object.address)) {
        context->FulfillAdminDependencies(object);
      }
    }
  }
}

Context& Context::GetContextForObject(const ObjectHandle& object) {
  for (Context* context : state->activeContexts) {
    if (context->locator && context->locator->ContainsServiceInstance(object.address)) return *context;
  }
  if (const auto found = state->pendingDependents.find(object.address); found != state->pendingDependents.end()) {
    return *found->second;
  }
  throw ServiceInstanceNotFoundException(*object.type);
}

void Context::DestroyContext() {
  // Services are dismissed while the context is still active. If that throws, the destroyed flag
  // stays false, and `OnDestroy` would run the whole operation again.
  if (locator) locator->ResetServices();
  Admin::AdminValueRegistry::RemoveByContext(*this);
  Admin::AdminMethodRegistry::RemoveByContext(*this);
  std::erase(state->activeContexts, this);
  // Set before the event, so listeners already see the context as destroyed.
  isContextDestroyed = true;
  OnContextChange.Raise(*this);
}

void Context::Update() {
  if (!locator || isContextDestroyed) return;
  // A refresh may create services that add themselves to the list; the copy keeps the loop valid,
  // and they wait for the next update.
  for (IRefreshable* refreshable : std::vector(refreshActions)) {
    Tools::SafeListenerExtensions::Guard([refreshable] { refreshable->Refresh(); });
  }
  buses.timers->Refresh();
}

void Context::OnDestroy() {
  // Skips a context that was never registered or was already destroyed by an explicit call.
  if (locator && !isContextDestroyed) DestroyContext();
}

}  // namespace Glimmet::Vorn::Brask::ServiceLocator

namespace Glimmet::Vorn::Brask::ServiceLocator {

void Inject(Context& context, const ObjectHandle& object) {
  context.FulfillDependencies(object);
}

}  // namespace Glimmet::Vorn::Brask::ServiceLocator

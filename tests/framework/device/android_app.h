#pragma once

#include <string_view>

#include "engine/input/input_queue.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/core_app.h"
#include "framework/core/locator/assembly_locator_android.h"
#include "platform/java/java_stand_in.h"
#include "platform/sdk.h"

namespace Glimmet::Vorn::Ostrel::Tools {

/// The framework on an Android phone whose Java side is the stand-in.
inline AppDefinition AndroidApp() {
  return Core::CoreApp([] {
    Platform::Sdk<Platform::Java::JavaBridge>::Link<Platform::Java::JavaStandIn>();
    TypeRegistry<Core::Internal::BaseAssemblyLocator>::Register<Core::Internal::AssemblyLocatorAndroid>(
        std::string(Core::Internal::AssemblyLocatorAndroid::kTypeName));
  });
}

/// The first node of that name that is shown, if any.
inline Ref<RectTransform> Shown(std::string_view name) {
  for (const Ref<RectTransform>& rect : SceneTree::Get().FindAll<RectTransform>()) {
    if (rect->GetNode().Name() == name && rect->GetNode().IsActiveInHierarchy()) return rect;
  }
  return nullptr;
}

/// A finger's short touch at a point in screen pixels, with the frames that it takes.
inline void TapAt(TestApp& app, Vec2 point) {
  InputQueue::TouchDown(1, point);
  app.Step();
  InputQueue::TouchUp(1, point);
  app.Step(3);
}

}  // namespace Glimmet::Vorn::Ostrel::Tools

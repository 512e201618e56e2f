#include "framework/core/scheduling/coroutine_manager.h"

#include "engine/net/http.h"
#include "engine/scene/node.h"
#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/tracking/connection_listener.h"

namespace Glimmet::Vorn::Ostrel::Core::Internal {
namespace {

Slot<Ref<CoroutineManager>> host;

CoroutineManager& Instance() {
  if (!*host) {
    Node& node = Node::Create("CoroutineManager");
    node.KeepAcrossScenes();
    *host = node.Add<CoroutineManager>();
  }
  return **host;
}

Routine CallAfter(Wait wait, Callback action) {
  co_await wait;
  CallIfSet(action);
}

Routine CallAfterFrames(int frameCount, Callback action) {
  for (int frame = 0; frame < frameCount; ++frame) co_await NextFrame();
  CallIfSet(action);
}

Routine Fetch(HttpRequest request, Listener<const std::string&> callback) {
  const Task<HttpResponse> sent = Http::Send(std::move(request));
  co_await sent;
  SafeInvoke(callback, sent.Result().Succeeded() ? sent.Result().body : std::string());
}

}  // namespace

RoutineHandle CoroutineManager::Invoke(Routine routine) {
  return Instance().StartRoutine(std::move(routine));
}

RoutineHandle CoroutineManager::InvokeAfterSecondsRealtime(Callback action, float seconds) {
  return Invoke(CallAfter(WaitRealSeconds(seconds), std::move(action)));
}

RoutineHandle CoroutineManager::InvokeAfterFrames(Callback action, int frameCount) {
  return Invoke(CallAfterFrames(frameCount, std::move(action)));
}

RoutineHandle CoroutineManager::InvokeAfterConnection(Callback action) {
  return Invoke(CallAfter(WaitUntil(ConnectionListener::Reachable), std::move(action)));
}

RoutineHandle CoroutineManager::SendWebRequest(std::string url, Listener<const std::string&> callback,
                                               int timeoutSeconds) {
  return Invoke(
      Fetch({.url = std::move(url), .timeoutSeconds = static_cast<double>(timeoutSeconds)}, std::move(callback)));
}

}  // namespace Glimmet::Vorn::Ostrel::Core::Internal

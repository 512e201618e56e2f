#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/listener.h"
#include "engine/base/math.h"
#include "engine/routine/wait.h"
#include "engine/tween/ease.h"

namespace Glimmet {

class Node;
struct TweenState;

enum class LoopType { Restart, Yoyo };

struct ShakeSettings {
  /// The largest offset on each axis, in local units or in degrees.
  Vec3 strength{1};
  /// Swings a second.
  int vibrato = 10;
  /// How many degrees a swing may stray from going straight back.
  float randomness = 90;
  bool fadeOut = true;
  /// Keeps every value on whole units, so that a pixel-aligned element stays sharp as it shakes.
  bool snapping = false;
};

/// A handle to an animation in scaled time. A factory starts one, and the modifiers set it up before its first step:
///
///     Tween::Scale(lid, 1.2f, 0.3f).Ease(Ease::OutBack).OnComplete([this] { Pay(); });
///
/// A tween reads its start value when its delay is over, eases with `OutQuad` unless told otherwise, goes on while its
/// target is inactive, and ends without a callback when its target is destroyed. It never kills an older tween. Within
/// a frame tweens are stepped in the order of their creation. Everything is harmless on an empty or ended handle.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;

  /// Calls `apply` with the eased progress. `target` may be null for a tween that belongs to nobody.
  static Tween Progress(Ref<Object> target, float seconds, std::function<void(float)> apply, Callback begin = {});
  /// Passes `set` the values from `from` to `to`: floats, vectors or colours.
  template <class T, class Setter>
  static Tween Value(Ref<Object> target, T from, std::type_identity_t<T> to, float seconds, Setter set) {
    return Progress(std::move(target), seconds, [=](float t) { set(Lerp(from, to, t)); });
  }
  /// The same, from what `get` gives when the tween begins.
  template <class Getter, class Setter>
  static Tween To(Ref<Object> target, Getter get, Setter set, std::invoke_result_t<Getter> to, float seconds) {
    const auto from = std::make_shared<decltype(to)>();
    return Progress(std::move(target), seconds, [=](float t) { set(Lerp(*from, to, t)); }, [=] { *from = get(); });
  }
  /// Only waits, then calls `callback`.
  static Tween After(Ref<Object> target, float seconds, Callback callback);

  /// The node is the target of these.
  static Tween Move(const Ref<Node>& node, Vec3 to, float seconds);
  static Tween Move(const Ref<Node>& node, Axis axis, float to, float seconds);
  static Tween LocalMove(const Ref<Node>& node, Vec3 to, float seconds);
  static Tween LocalMove(const Ref<Node>& node, Axis axis, float to, float seconds);
  static Tween Scale(const Ref<Node>& node, Vec3 to, float seconds);
  static Tween Scale(const Ref<Node>& node, float to, float seconds);
  /// Local degrees, taken as they stand: from 0 to 720 is two turns.
  static Tween Rotate(const Ref<Node>& node, Vec3 to, float seconds);
  /// A Catmull-Rom curve from the node's world position through `points`, travelled evenly.
  static Tween Path(const Ref<Node>& node, std::vector<Vec3> points, float seconds);
  /// These two end where they began.
  static Tween ShakePosition(const Ref<Node>& node, float seconds, ShakeSettings settings);
  static Tween ShakeRotation(const Ref<Node>& node, float seconds, ShakeSettings settings);

  /// An empty timeline that takes over the tweens put on it. They must be new, and not endless.
  static Tween Sequence(Ref<Object> target);
  /// After everything so far.
  Tween Append(const Tween& tween) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(Callback callback) const;
  /// Together with what was appended last.
  Tween Join(const Tween& tween) const;
  Tween Insert(float atSeconds, const Tween& tween) const;

  Tween Ease(Glimmet::Ease ease) const;
  Tween Delay(float seconds) const;
  /// `count` plays in all, or `kForever`; there and back is two.
  Tween Loops(int count, LoopType type = LoopType::Restart) const;
  /// Also ends quietly when `owner` is destroyed: for callbacks that use an object which the target may outlive.
  Tween BoundTo(Ref<Object> owner) const;
  /// Each of these replaces the callback given before.
  Tween OnStart(Callback callback) const;
  Tween OnUpdate(Callback callback) const;
  Tween OnComplete(Callback callback) const;
  /// Called when it is killed, and not when it completes.
  Tween OnKill(Callback callback) const;

  bool IsActive() const;
  /// Stops it where it is.
  void Kill() const;
  /// Jumps to its end and calls its callbacks. An endless tween ignores this.
  void Complete() const;

  /// By target. A tween inside a sequence is killed on its own, and the sequence plays on without it.
  static void KillAll(const Ref<Object>& target);
  static void CompleteAll(const Ref<Object>& target);
  static bool IsTweening(const Ref<Object>& target);

  /// Waits until it has completed or was killed.
  Wait operator co_await() const;

 private:
  friend Tween ShownOn(const Node& node, Tween tween);

  explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

  template <class Field, class Value>
  Tween With(Field TweenState::* field, Value value) const;

  std::weak_ptr<TweenState> state;
};

}  // namespace Glimmet

/*
 * Builds tweens and sets them up through handles that do not own them. The factories end in
 * `Progress`, which has the engine create a state and gives it a function to call at each step and
 * another to call once at the beginning. Modifiers and sequence calls lock that state, change it
 * and return the handle, so they can be chained; on an ended tween they do nothing. Node tweens
 * also pass through `ShownOn`, which lets the engine leave them unstepped while their node is
 * hidden.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/node.h"
#include "engine/tween/curves.h"
#include "engine/tween/tween_engine.h"

namespace Glimmet {
namespace {

/// One of a node's three vectors.
struct Channel {
  Vec3 (Node::*get)() const;
  void (Node::*set)(Vec3);
};

constexpr Channel kPosition{&Node::Position, &Node::SetPosition};
constexpr Channel kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Channel kScale{&Node::LocalScale, &Node::SetLocalScale};
constexpr Channel kRotation{&Node::LocalRotation, &Node::SetLocalRotation};

}  // namespace

/// What these set is theirs alone and follows their time: once begun, they need not be stepped while nothing shows it.
Tween ShownOn(const Node& node, Tween tween) {
  if (const auto state = tween.state.lock()) state->shownOn = &node;
  return tween;
}

namespace {

// These capture the node by reference: a tween is not stepped once its target is gone.
Tween Animate(Node& node, Channel channel, Vec3 to, float seconds) {
  return ShownOn(node, Tween::To(
                           node, [&node, channel] { return (node.*channel.get)(); },
                           [&node, channel](Vec3 value) { (node.*channel.set)(value); }, to, seconds));
}

// Reads the whole vector again at each step and replaces one component, so tweens on different
// axes of one node can run together.
Tween AnimateAxis(Node& node, Channel channel, Axis axis, float to, float seconds) {
  const int index = static_cast<int>(axis);
  const auto set = [&node, channel, index](float value) {
    Vec3 whole = (node.*channel.get)();
    whole[index] = value;
    (node.*channel.set)(whole);
  };
  return ShownOn(node,
                 Tween::To(node, [&node, channel, index] { return (node.*channel.get)()[index]; }, set, to, seconds));
}

/// Moves along the polyline that `plot` makes from the value at the start; with `snapping`, on whole units until it is
/// back where it began.
Tween Follow(Node& node, Channel channel, float seconds, std::function<Polyline(Vec3)> plot, bool snapping = false) {
  // Shared by the two functions below: the beginning fills it, and the steps read it. `At` needs
  // at least one point, and the state calls `begin` before its first `apply`. Since `begin` is
  // called once, every loop follows the same line, so a looped shake repeats its swings.
  const auto line = std::make_shared<Polyline>();
  return ShownOn(node, Tween::Progress(
                           node, seconds,
                           [&node, channel, line, snapping](float t) {
                             const Vec3 value = line->At(t);
                             (node.*channel.set)(snapping && t < 1 ? glm::round(value) : value);
                           },
                           [&node, channel, line, plot = std::move(plot)] { *line = plot((node.*channel.get)()); }));
}

// Linear, because the default `OutQuad` would crowd the swings into the first part of the time.
Tween Shake(Node& node, Channel channel, float seconds, ShakeSettings settings) {
  return Follow(
             node, channel, seconds, [=](Vec3 rest) { return PlotShake(rest, seconds, settings); }, settings.snapping)
      .Ease(Ease::Linear);
}

}  // namespace

Tween Tween::Progress(Ref<Object> target, float seconds, std::function<void(float)> apply, Callback begin) {
  const auto tween = TweenEngine::Get().Create(std::move(target));
  // A negative length counts as 0, and such a tween reaches its end in the first step after its
  // delay.
  tween->duration = seconds > 0 ? seconds : 0;
  tween->apply = std::move(apply);
  tween->begin = std::move(begin);
  return Tween(tween);
}

Tween Tween::After(Ref<Object> target, float seconds, Callback callback) {
  return Progress(std::move(target), seconds, {}).OnComplete(std::move(callback));
}

Tween Tween::Move(const Ref<Node>& node, Vec3 to, float seconds) {
  return Animate(*node, kPosition, to, seconds);
}

Tween Tween::Move(const Ref<Node>& node, Axis axis, float to, float seconds) {
  return AnimateAxis(*node, kPosition, axis, to, seconds);
}

Tween Tween::LocalMove(const Ref<Node>& node, Vec3 to, float seconds) {
  return Animate(*node, kLocalPosition, to, seconds);
}

Tween Tween::LocalMove(const Ref<Node>& node, Axis axis, float to, float seconds) {
  return AnimateAxis(*node, kLocalPosition, axis, to, seconds);
}

Tween Tween::Scale(const Ref<Node>& node, Vec3 to, float seconds) {
  return Animate(*node, kScale, to, seconds);
}

Tween Tween::Scale(const Ref<Node>& node, float to, float seconds) {
  return Scale(node, Vec3(to), seconds);
}

Tween Tween::Rotate(const Ref<Node>& node, Vec3 to, float seconds) {
  return Animate(*node, kRotation, to, seconds);
}

// The points are kept by value, since the curve is not plotted until the tween begins, which a
// delay can put long after this call.
Tween Tween::Path(const Ref<Node>& node, std::vector<Vec3> points, float seconds) {
  return Follow(*node, kPosition, seconds,
                [points = std::move(points)](Vec3 start) { return PlotCatmullRom(start, points); });
}

Tween Tween::ShakePosition(const Ref<Node>& node, float seconds, ShakeSettings settings) {
  return Shake(*node, kLocalPosition, seconds, settings);
}

Tween Tween::ShakeRotation(const Ref<Node>& node, float seconds, ShakeSettings settings) {
  return Shake(*node, kRotation, seconds, settings);
}

// Starts with no length and grows with each `Insert`. Its own ease has no effect, as its entries
// are given the plain time.
Tween Tween::Sequence(Ref<Object> target) {
  return Progress(std::move(target), 0, {});
}

Tween Tween::Append(const Tween& tween) const {
  const auto sequence = state.lock();
  if (!sequence) return *this;
  // Must be set before `Join` lengthens the sequence. After appending 0.3 and 0.2 seconds, the
  // second tween starts at 0.3 and the length is 0.5; a tween of 0.5 joined now also starts at
  // 0.3, and the next one appended starts at 0.8.
  sequence->lastAppendedAt = sequence->duration;
  return Join(tween);
}

Tween Tween::AppendInterval(float seconds) const {
  return Append(Progress(nullptr, seconds, {}));
}

Tween Tween::AppendCallback(Callback callback) const {
  return Append(After(nullptr, 0, std::move(callback)));
}

Tween Tween::Join(const Tween& tween) const {
  const auto sequence = state.lock();
  return sequence ? Insert(static_cast<float>(sequence->lastAppendedAt), tween) : *this;
}

// The entry's length, with its delay and loops, is read here once, so set those before inserting
// it; a later change does not move the sequence's end.
Tween Tween::Insert(float atSeconds, const Tween& tween) const {
  const auto sequence = state.lock();
  const auto entry = tween.state.lock();
  if (!sequence || !entry) return *this;
  // With `kForever` as -1, `FullLength` would come out too short or negative.
  if (entry->loops == kForever) throw std::logic_error("An endless tween cannot be part of a sequence");
  // From here on the engine's step passes it over, and the sequence seeks it instead.
  entry->isInSequence = true;
  // Entries with equal starts keep the order in which they were added, so an appended callback
  // comes after what was already there.
  const auto place = std::ranges::upper_bound(sequence->entries, atSeconds, {}, &TweenState::Entry::start);
  sequence->entries.insert(place, {atSeconds, entry});
  sequence->duration = std::max(sequence->duration, atSeconds + entry->FullLength());
  return *this;
}

template <class Field, class Value>
Tween Tween::With(Field TweenState::* field, Value value) const {
  if (const auto tween = state.lock()) {
    // Must come before the change: the time spent resting is caught up under the old settings, and
    // a new `onUpdate` needs a tween that is stepped again.
    TweenEngine::Get().Rouse(*tween);
    (*tween).*field = std::move(value);
  }
  return *this;
}

Tween Tween::Ease(Glimmet::Ease ease) const {
  return With(&TweenState::ease, ease);
}

Tween Tween::Delay(float seconds) const {
  return With(&TweenState::delay, seconds > 0 ? seconds : 0);
}

Tween Tween::Loops(int count, LoopType type) const {
  // A count of 0 becomes one play, and a negative one means endless.
  return With(&TweenState::loops, count < 0 ? kForever : std::max(count, 1)).With(&TweenState::loopType, type);
}

Tween Tween::BoundTo(Ref<Object> owner) const {
  return With(&TweenState::owner, std::move(owner));
}

Tween Tween::OnStart(Callback callback) const {
  return With(&TweenState::onStart, std::move(callback));
}

Tween Tween::OnUpdate(Callback callback) const {
  return With(&TweenState::onUpdate, std::move(callback));
}

Tween Tween::OnComplete(Callback callback) const {
  return With(&TweenState::onComplete, std::move(callback));
}

Tween Tween::OnKill(Callback callback) const {
  return With(&TweenState::onKill, std::move(callback));
}

// A tween in a sequence stays active after its own end, because the sequence may wind it back.
// Waiting for it therefore lasts until the sequence is over, unless it is killed or loses its
// target or owner.
bool Tween::IsActive() const {
  const auto tween = state.lock();
  return tween && tween->IsAlive();
}

void Tween::Kill() const {
  if (const auto tween = state.lock()) tween->Kill();
}

void Tween::Complete() const {
  const auto tween = state.lock();
  // `Seek` takes the delay off again: with a delay of 0.5 and two loops of 1 second, it is given
  // 2.5 and shows 2. An entry is left alone, as its sequence sets its time.
  if (tween && tween->loops != kForever && !tween->isInSequence) tween->Seek(tween->FullLength());
}

void Tween::KillAll(const Ref<Object>& target) {
  // The list is a copy that shares ownership, so callbacks may create or kill tweens during the
  // loop. A null target finds none.
  for (const auto& tween : TweenEngine::Get().AliveOn(target)) tween->Kill();
}

void Tween::CompleteAll(const Ref<Object>& target) {
  for (const auto& tween : TweenEngine::Get().AliveOn(target)) Tween(tween).Complete();
}

bool Tween::IsTweening(const Ref<Object>& target) {
  return !TweenEngine::Get().AliveOn(target).empty();
}

Wait Tween::operator co_await() const {
  // Holds a copy of the handle, which does not keep the tween alive; an empty handle meets the
  // condition at once.
  return WaitUntil([tween = *this] { return !tween.IsActive(); });
}

}  // namespace Glimmet

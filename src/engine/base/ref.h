#pragma once

/// `Object` is the base of everything that a scene owns; `Ref<T>` is how everyone else holds one.
/// A reference reads as empty once its target is destroyed, and throws when an empty one is dereferenced.
/// Main thread only.

#include <concepts>
#include <memory>
#include <typeinfo>

namespace Glimmet {

class Object;

namespace Detail {

/// What the references to one object share.
struct Life {
  Object* object = nullptr;
  /// Set only while a subtree is deep-copied: the life of this object's copy.
  std::shared_ptr<Life> copy;
};

[[noreturn]] void ThrowEmptyRef();

}  // namespace Detail

class Object {
 public:
  virtual ~Object();
  Object& operator=(const Object&) = delete;

  /// True from its destruction until its memory is released at the end of the frame.
  bool IsDestroyed() const { return life->object == nullptr; }

  /// How many objects exist.
  static int Count();

 protected:
  Object();
  Object(const Object& original);

  /// Empties every reference to this object.
  void Expire() { life->object = nullptr; }

 private:
  template <class T>
  friend class Ref;
  friend class CopyScope;

  std::shared_ptr<Detail::Life> life;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Ref(U* object) : life(object ? static_cast<const Object*>(object)->life : nullptr) {}
  template <std::derived_from<T> U>
  Ref(U& object) : Ref(&object) {}
  template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>)
  Ref(const Ref<U>& other) : life(other.life) {}

  /// During a deep copy, a reference into the copied subtree becomes a reference into the copy.
  Ref(const Ref& other) : life(other.life && other.life->copy ? other.life->copy : other.life) {}
  Ref(Ref&&) noexcept = default;
  Ref& operator=(const Ref&) = default;
  Ref& operator=(Ref&&) noexcept = default;

  /// Null when empty.
  T* Get() const { return static_cast<T*>(Target()); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!Target()) Detail::ThrowEmptyRef();
    return *Get();
  }
  explicit operator bool() const { return Target() != nullptr; }

  /// True when it had a target and that target is gone.
  bool IsExpired() const { return life && !life->object; }

  /// Empty when the target is no `U`.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Target());
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Target() == other.Target();
  }
  bool operator==(const Object* other) const { return Target() == other; }

 private:
  template <class U>
  friend class Ref;

  Object* Target() const { return life ? life->object : nullptr; }

  std::shared_ptr<Detail::Life> life;
};

}  // namespace Glimmet

// Checked references to objects and components.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace ink {

namespace detail {
/// Outlives its owner; the generation moves on when the owner dies.
struct Slot {
  std::uint64_t generation = 0;
};
[[noreturn]] void throw_missing_reference(const std::type_info& pointer_type);
}  // namespace detail

/// The base of everything that a Handle can refer to.
class Tracked {
 public:
  Tracked();
  virtual ~Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

 private:
  template <class T>
  friend class Handle;
  detail::Slot* slot_;
};

/// Empty once its target is destroyed, valid while it is merely inactive, never equal to a later object.
/// Following an empty handle throws: the engine logs an error, abandons that one callback and carries on.
/// `T` may be an incomplete type wherever the handle is only stored, copied or tested.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target_(target) {
    if (!target) return;
    slot_ = static_cast<const Tracked*>(target)->slot_;
    generation_ = slot_->generation;
  }
  Handle(T& target) : Handle(&target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : Handle(other.get()) {}

  T* get() const { return slot_ && slot_->generation == generation_ ? target_ : nullptr; }
  operator T*() const { return get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* target = get();
    if (!target) detail::throw_missing_reference(typeid(T*));
    return target;
  }

 private:
  T* target_ = nullptr;
  const detail::Slot* slot_ = nullptr;
  std::uint64_t generation_ = 0;
};

}  // namespace ink

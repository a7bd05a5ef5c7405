// Weak handles: how anything refers to an object that it does not own.
#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Vantrel {

/// Tells whether one object is still alive. It is cheap to copy and outlives the object.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime& other) noexcept;
    Lifetime& operator=(const Lifetime& other) noexcept;
    ~Lifetime();

    [[nodiscard]] bool Alive() const { return state_ && state_->alive; }
    friend bool operator==(const Lifetime&, const Lifetime&) = default;

private:
    friend class Object;
    struct State {
        std::atomic<int> holders = 1;
        bool alive = true;
    };
    State* state_ = nullptr;
};

/// The base of whatever a `Ref` can point at, and of whatever can own a callback, a timer or a routine.
/// A copy is another object: handles to the original do not follow it.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    [[nodiscard]] const Lifetime& Life() const { return life_; }

protected:
    /// Makes every handle test false ahead of the destructor.
    void EndLife();

private:
    Lifetime life_;
};

/// An owner with no other job. Resetting it silences every callback that was tied to it until then.
class Scope final : public Object {
public:
    void Reset();
};

[[noreturn]] void ThrowDeadRef(const std::type_info& pointerType);

/// A handle that tests false once its target is gone, and throws rather than dangles.
/// `T` may be incomplete wherever a handle is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target) life_ = target->Life();
    }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : target_(other.Get()), life_(other.Life()) {}

    /// The target, or null. Never store the result.
    [[nodiscard]] T* Get() const { return life_.Alive() ? target_ : nullptr; }
    explicit operator bool() const { return life_.Alive(); }
    T* operator->() const {
        if (!life_.Alive()) ThrowDeadRef(typeid(T*));
        return target_;
    }
    T& operator*() const { return *operator->(); }

    /// The same target as another class or interface; empty when it is not one.
    template <class U>
    [[nodiscard]] Ref<U> As() const {
        Ref<U> result;
        result.target_ = dynamic_cast<U*>(Get());
        if (result.target_) result.life_ = life_;
        return result;
    }

    [[nodiscard]] const Lifetime& Life() const { return life_; }

    /// A dead handle equals an empty one.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Ref;
    T* target_ = nullptr;
    Lifetime life_;
};

/// Whether an object is a `T` or of a class derived from it: without a cast where its own class already says so.
template <class T, class U>
[[nodiscard]] bool IsA(const U& object) {
    if constexpr (std::is_base_of_v<T, U>) {
        return true;
    } else {
        return dynamic_cast<const T*>(&object) != nullptr;
    }
}

/// Who a callback belongs to: pass `this`, or a `Ref`.
class Owner {
public:
    Owner(const Object* object) : life_(object ? object->Life() : Lifetime()) {}
    template <class T>
    Owner(const Ref<T>& ref) : life_(ref.Life()) {}

    [[nodiscard]] bool Alive() const { return life_.Alive(); }
    friend bool operator==(const Owner&, const Owner&) = default;

private:
    Lifetime life_;
};

/// Wraps a callback so that it does nothing (and answers a default value) once its owner is gone.
template <class F>
[[nodiscard]] auto Guard(Owner owner, F callback) {
    return [owner,
            callback = std::move(callback)]<class... Args>(Args&&... args) -> std::invoke_result_t<const F&, Args...> {
        if (owner.Alive()) return callback(std::forward<Args>(args)...);
        return std::invoke_result_t<const F&, Args...>();
    };
}

/// The same for a method: `Guard(this, &Header::Refresh)`.
template <class T, class Base, class Result, class... Args>
[[nodiscard]] auto Guard(T* owner, Result (Base::*method)(Args...)) {
    return Guard(Owner(owner), [owner, method](Args... args) { return (owner->*method)(std::forward<Args>(args)...); });
}

}  // namespace Vantrel

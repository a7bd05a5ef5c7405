// Process-wide state that starts afresh with each engine, so that one test leaves nothing to the next.
#pragma once

namespace Vantrel {

/// Destroys every `EngineLocal` value, the last made first. The engine calls it when it shuts down.
void ResetEngineLocals();

namespace detail {
void OnEngineReset(void* slot, void (*reset)(void*));
}

/// A static whose value is made at first use: `static inline EngineLocal<std::vector<Ref<Magnet>>> all;`
template <class T>
class EngineLocal {
public:
    T& operator*() const {
        if (!value_) {
            value_ = new T();
            detail::OnEngineReset(&value_, [](void* slot) {
                T*& value = *static_cast<T**>(slot);
                delete value;
                value = nullptr;
            });
        }
        return *value_;
    }
    T* operator->() const { return &**this; }

private:
    mutable T* value_ = nullptr;
};

}  // namespace Vantrel

// Plain objects kept for reuse, so that hot code allocates nothing once it is warm.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

namespace Vantrel::ObjectPools {

/// One stack of idle instances per type, shared by every thread. Nothing is reset on the way in or out.
template <class T>
class SimpleObjectPool {
public:
    struct GiveBack {
        void operator()(T* item) const {
            Stack& stack = Shared();
            const std::lock_guard lock(stack.mutex);
            stack.idle.push_back(item);
        }
    };
    /// Gives its instance back when it goes out of scope.
    using Handle = std::unique_ptr<T, GiveBack>;

    /// The instance that was returned last, or a new one.
    [[nodiscard]] static Handle Spawn() {
        Stack& stack = Shared();
        std::unique_lock lock(stack.mutex);
        if (stack.idle.empty()) {
            lock.unlock();
            return Handle(new T());
        }
        Handle item(stack.idle.back());
        stack.idle.pop_back();
        return item;
    }

    static void Despawn(Handle item) { item.reset(); }

    [[nodiscard]] static size_t Count() {
        Stack& stack = Shared();
        const std::lock_guard lock(stack.mutex);
        return stack.idle.size();
    }

private:
    struct Stack {
        std::mutex mutex;
        std::vector<T*> idle;
    };

    /// Never destroyed: a static may still give its instance back while the process exits.
    static Stack& Shared() {
        static Stack& stack = *new Stack();
        return stack;
    }
};

template <class T>
using Pooled = typename SimpleObjectPool<T>::Handle;

}  // namespace Vantrel::ObjectPools

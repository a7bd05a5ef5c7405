// The pools that the JSON library borrows its tokenizers and text builders from.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Vantrel::VantrelJSON::Utilities {

/// One stack of idle instances per type, for any thread. Nothing is reset on the way in or out.
template <class T>
class ObjectPool {
public:
    [[nodiscard]] static std::unique_ptr<T> Spawn() {
        ObjectPool& pool = Instance();
        if (const std::scoped_lock lock(pool.mutex_); !pool.objectPool_.empty()) {
            std::unique_ptr<T> item = std::move(pool.objectPool_.back());
            pool.objectPool_.pop_back();
            return item;
        }
        return std::make_unique<T>();
    }

    static void Despawn(std::unique_ptr<T> item) {
        ObjectPool& pool = Instance();
        const std::scoped_lock lock(pool.mutex_);
        pool.objectPool_.push_back(std::move(item));
    }

private:
    static constexpr size_t kInitialCapacity = 100;

    ObjectPool() { objectPool_.reserve(kInitialCapacity); }
    static ObjectPool& Instance() {
        static ObjectPool pool;
        return pool;
    }

    std::mutex mutex_;
    std::vector<std::unique_ptr<T>> objectPool_;
};

struct StringBuilderExtensions {
    /// Empties a builder and keeps its memory.
    static std::string& Clear(std::string& builder) {
        builder.clear();
        return builder;
    }
};

/// The text that `write` puts into a borrowed builder.
template <class F>
[[nodiscard]] std::string BuildText(F write) {
    auto builder = ObjectPool<std::string>::Spawn();
    write(StringBuilderExtensions::Clear(*builder));
    std::string text = *builder;
    ObjectPool<std::string>::Despawn(std::move(builder));
    return text;
}

}  // namespace Vantrel::VantrelJSON::Utilities

namespace Vantrel {
using StringBuilderExtension = VantrelJSON::Utilities::StringBuilderExtensions;
}

// One load or download of the catalogue: its progress, its result, and its hold on what it loaded.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/signal.h"
#include "platform/content/asset.h"
#include "platform/scene/routine.h"

namespace Vantrel {

NAMED_ENUM(LoadStatus, None, Succeeded, Failed);

class LoadHandle;

/// The working side of a handle, for the catalogue and its providers.
struct LoadOperation : std::enable_shared_from_this<LoadOperation> {
    /// Ends the operation, as a failure when there is an error text, and tells the listeners.
    void Complete(std::string errorText = {});

    LoadStatus status = LoadStatus::None;
    std::string error;
    float progress = 0;
    int64_t bytes = 0;
    std::vector<Ref<Asset>> assets;
    /// The keys whose counts this operation has raised.
    std::vector<std::string> held;
    bool released = false;
    Signal<const LoadHandle&> completed;
};

/// Copies share one operation. Dropping a handle keeps its assets loaded; `Release` gives them back.
class LoadHandle {
public:
    LoadHandle() = default;
    explicit LoadHandle(std::shared_ptr<LoadOperation> operation) : operation_(std::move(operation)) {}

    /// False for an empty handle and after `Release`.
    [[nodiscard]] bool IsValid() const { return operation_ && !operation_->released; }
    [[nodiscard]] LoadStatus Status() const { return operation_ ? operation_->status : LoadStatus::None; }
    [[nodiscard]] bool IsDone() const { return !IsValid() || Status() != LoadStatus::None; }
    [[nodiscard]] bool Succeeded() const { return IsValid() && Status() == LoadStatus::Succeeded; }
    [[nodiscard]] std::string Error() const { return operation_ ? operation_->error : std::string(); }
    /// From 0 to 1.
    [[nodiscard]] float Progress() const { return operation_ ? operation_->progress : 0; }
    /// The answer to a question about size.
    [[nodiscard]] int64_t Bytes() const { return operation_ ? operation_->bytes : 0; }

    /// Empty unless the load succeeded.
    template <class T>
    [[nodiscard]] Ref<T> Result() const {
        return Succeeded() && !operation_->assets.empty() ? operation_->assets.front().As<T>() : Ref<T>();
    }
    template <class T>
    [[nodiscard]] std::vector<Ref<T>> Results() const {
        std::vector<Ref<T>> results;
        for (size_t i = 0; Succeeded() && i < operation_->assets.size(); ++i)
            results.push_back(operation_->assets[i].As<T>());
        return results;
    }

    /// Never calls back inside this call: on a finished load, it does so in the next frame.
    const LoadHandle& OnCompleted(Owner owner, std::function<void(const LoadHandle&)> callback) const;
    RoutineWait operator co_await() const;

    /// Harmless on an invalid handle. A load that is released before it completes calls nobody.
    void Release() const;

    bool operator==(const LoadHandle&) const = default;

private:
    std::shared_ptr<LoadOperation> operation_;
};

}  // namespace Vantrel

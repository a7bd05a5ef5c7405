/*
 * Finishes loads and tells those who wait. Complete stores the outcome before it raises the
 * signal, so a listener sees a finished handle; a released operation keeps silent.
 */
#include "platform/content/load_handle.h"

#include "platform/content/catalog.h"

namespace Vantrel {

void LoadOperation::Complete(std::string errorText) {
    status = errorText.empty() ? LoadStatus::Succeeded : LoadStatus::Failed;
    error = std::move(errorText);
    progress = 1;
    if (!released) std::exchange(completed, {}).Raise(LoadHandle(shared_from_this()));
}

const LoadHandle& LoadHandle::OnCompleted(Owner owner, std::function<void(const LoadHandle&)> callback) const {
    if (!IsValid()) return *this;
    if (IsDone()) {
        Dispatcher::Post(owner, [handle = *this, callback] { callback(handle); });
    } else {
        operation_->completed.Add(owner, std::move(callback));
    }
    return *this;
}

RoutineWait LoadHandle::operator co_await() const {
    return {[handle = *this] { return handle.IsDone(); }, true};
}

void LoadHandle::Release() const {
    if (!IsValid()) return;
    // The flag is set first and lives in the shared operation, so all copies turn invalid and a
    // second Release returns early, lowering no count twice.
    operation_->released = true;
    operation_->completed.Clear();
    for (const std::string& key : operation_->held) Catalog::Unhold(key);
}

}  // namespace Vantrel

/*
 * Holds the listeners in a shared list that is replaced, not edited: adding and removing work on a
 * copy, while a raise walks the list it began with. A listener removed during a raise can
 * therefore still be called by it if its owner lives, and one added waits for the next raise.
 */
#include "platform/base/signal.h"

#include "platform/base/log.h"

namespace Vantrel {

struct SignalBase::Listener {
    ListenerId id;
    Owner owner;
    MethodKey method;
    // Shared, so copies of the list run the same callable and any state it keeps carries over.
    std::shared_ptr<Call> call;
};

ListenerId SignalBase::AddCall(Owner owner, MethodKey method, Call call) {
    static std::atomic<unsigned> lastId = 0;
    // Counts across all signals and increments first, so ids start at 1, apart from
    // ListenerId::None.
    const auto id = static_cast<ListenerId>(++lastId);
    auto next = listeners_ ? std::make_shared<Listeners>(*listeners_) : std::make_shared<Listeners>();
    // The list is being copied anyway, so dead listeners are dropped here; a raise only skips
    // them.
    std::erase_if(*next, [](const Listener& listener) { return !listener.owner.Alive(); });
    next->push_back({id, owner, method, std::make_shared<Call>(std::move(call))});
    listeners_ = std::move(next);
    return id;
}

void SignalBase::EraseIf(const std::function<bool(const Listener&)>& unwanted) {
    if (!listeners_) return;
    auto next = std::make_shared<Listeners>(*listeners_);
    std::erase_if(*next, unwanted);
    listeners_ = std::move(next);
}

void SignalBase::Remove(ListenerId id) {
    EraseIf([id](const Listener& listener) { return listener.id == id; });
}

void SignalBase::RemoveAll(Owner owner) {
    EraseIf([&](const Listener& listener) { return listener.owner == owner; });
}

void SignalBase::RemoveCall(Owner owner, MethodKey method) {
    if (!listeners_) return;
    // Searches from the back: of a method added twice, the newer registration goes and the older
    // keeps its place.
    const auto last = std::find_if(listeners_->rbegin(), listeners_->rend(), [&](const Listener& listener) {
        return listener.owner == owner && listener.method == method;
    });
    if (last != listeners_->rend()) Remove(last->id);
}

void SignalBase::Clear() { listeners_.reset(); }

bool SignalBase::Empty() const {
    return !listeners_ || std::none_of(listeners_->begin(), listeners_->end(),
                                       [](const Listener& listener) { return listener.owner.Alive(); });
}

void SignalBase::RaiseCalls(void* const* arguments) const {
    if (!listeners_) return;
    // This hold keeps the list alive if a listener clears or destroys the signal; the loop uses no
    // member after it.
    const auto snapshot = listeners_;
    for (const Listener& listener : *snapshot) {
        // Tested right before each call, since an earlier listener may have ended this owner.
        if (listener.owner.Alive()) LogIfThrows("an event listener", [&] { (*listener.call)(arguments); });
    }
}

}  // namespace Vantrel

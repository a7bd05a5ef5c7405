/*
 * Shares one small counted state between an object and its handles: the object clears the flag
 * when its life ends, and whichever holder goes last frees the state.
 */
#include "platform/base/ref.h"

#include <stdexcept>

#include "platform/base/type_name.h"

namespace Vantrel {

Lifetime::Lifetime(const Lifetime& other) noexcept : state_(other.state_) {
    if (state_) state_->holders.fetch_add(1, std::memory_order_relaxed);
}

Lifetime& Lifetime::operator=(const Lifetime& other) noexcept {
    // The temporary takes the old state away and releases it, which also covers self-assignment.
    Lifetime copy(other);
    std::swap(state_, copy.state_);
    return *this;
}

Lifetime::~Lifetime() {
    if (state_ && state_->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) delete state_;
}

// A new state starts with one holder, which stands for `life_` itself.
Object::Object() { life_.state_ = new Lifetime::State; }

Object::~Object() { EndLife(); }

void Object::EndLife() { life_.state_->alive = false; }

void Scope::Reset() {
    // The rebuilt scope has the same address but a new state, so handles taken earlier stay dead.
    std::destroy_at(this);
    std::construct_at(this);
}

void ThrowDeadRef(const std::type_info& pointerType) {
    throw std::logic_error("Used an empty or dead handle to " + TypeName(pointerType));
}

}  // namespace Vantrel

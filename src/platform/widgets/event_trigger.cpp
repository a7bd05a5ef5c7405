/*
 * Lets a node answer pointer events from two sources. Calls read from the layout sit in an array
 * indexed by event type, and entries added by code sit in one list with their owners. `Has` looks
 * through both, and `Catches` and `OnPointer` rely on it to decide whether the node catches a
 * point and takes an event.
 */
#include "platform/widgets/event_trigger.h"

namespace Vantrel {

using Type = PointerEventType;

void EventTrigger::Describe(Fields& f) {
    static constexpr std::pair<std::string_view, Type> kFields[] = {
        {"onClick", Type::PointerClick}, {"onDown", Type::PointerDown}, {"onUp", Type::PointerUp},
        {"onEnter", Type::PointerEnter}, {"onExit", Type::PointerExit},
    };
    for (const auto& [name, type] : kFields) f(name, calls_[static_cast<size_t>(type)]);
}

EventTrigger::EntryId EventTrigger::Add(Type type, Owner owner, std::function<void(const PointerEvent&)> handler) {
    // The first id is 1, since 0 is `None`.
    entries_.push_back({EntryId(++lastId_), type, owner, std::move(handler)});
    return entries_.back().id;
}

void EventTrigger::Remove(EntryId id) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.id == id; });
}

void EventTrigger::Clear(Type type) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.type == type; });
    calls_[static_cast<size_t>(type)].clear();
}

std::vector<Type> EventTrigger::EntryTypes() const {
    std::vector<Type> types;
    for (const Entry& entry : entries_) types.push_back(entry.type);
    return types;
}

bool EventTrigger::Has(Type type) const {
    // An empty handler still counts here, so such an entry takes its event without running
    // anything.
    const auto matches = [&](const Entry& entry) { return entry.type == type && entry.owner.Alive(); };
    return !calls_[static_cast<size_t>(type)].empty() || std::any_of(entries_.begin(), entries_.end(), matches);
}

bool EventTrigger::Catches(Vec2 point) const {
    if (!Covers(point)) return false;
    const std::vector<Type> types = EnumValues<Type>();
    return std::any_of(types.begin(), types.end(), [&](Type type) { return Has(type); });
}

bool EventTrigger::OnPointer(const PointerEvent& event) {
    // Taking the start of a press or a drag is what brings its later events here.
    const bool taken = Has(event.type) || (event.type == Type::PointerDown && Has(Type::PointerUp)) ||
                       (event.type == Type::BeginDrag && (Has(Type::Drag) || Has(Type::EndDrag)));
    // Over copies, since a handler may change the entries.
    for (const MethodCall& call : std::vector(calls_[static_cast<size_t>(event.type)])) call.Invoke(GetNode());
    // An entry that an earlier handler removes still runs for this event, and one that it adds
    // waits for a later event. The owner is asked at the entry's turn, so one that has just died
    // is skipped.
    for (const Entry& entry : std::vector(entries_)) {
        if (entry.type == event.type && entry.owner.Alive() && entry.handler) entry.handler(event);
    }
    return taken;
}

}  // namespace Vantrel

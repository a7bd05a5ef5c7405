// Callbacks for the pointer events of any node.
#pragma once

#include "platform/content/layout.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/widget.h"

namespace Vantrel {

/// It takes the kinds of event that it has entries for, and lets the others rise. While it has any, the node's
/// rectangle catches the pointer even without an image. Layout key `trigger`: `trigger: { onClick: Close }`.
class EventTrigger final : public Widget, public PointerHandler {
public:
    enum class EntryId : unsigned { None };

    /// The entry does nothing once its owner is gone. An empty handler is allowed.
    EntryId Add(PointerEventType type, Owner owner, std::function<void(const PointerEvent&)> handler);
    void Remove(EntryId id);
    /// Removes every entry of a type, those of the layout too.
    void Clear(PointerEventType type);
    /// The types of the entries that code added, in order.
    [[nodiscard]] std::vector<PointerEventType> EntryTypes() const;

    void Describe(Fields& f) override;
    bool Catches(Vec2 point) const override;
    bool OnPointer(const PointerEvent& event) override;

private:
    struct Entry {
        EntryId id;
        PointerEventType type;
        Owner owner;
        std::function<void(const PointerEvent&)> handler;
    };

    [[nodiscard]] bool Has(PointerEventType type) const;

    std::vector<Entry> entries_;
    /// By event type.
    std::vector<MethodCall> calls_[static_cast<size_t>(PointerEventType::Scroll) + 1];
    unsigned lastId_ = 0;
};

}  // namespace Vantrel

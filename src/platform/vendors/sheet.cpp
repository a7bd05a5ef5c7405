/*
 * Keeps the open sheets in a list that owns them and hands out only `Ref`s. Open adds a sheet and
 * announces it; Answer takes it off the list, raises `closing` and then tells whoever opened it.
 */
#include "platform/vendors/sheet.h"

#include "platform/base/engine_local.h"
#include "platform/base/time.h"

namespace Vantrel::Vendors {
namespace {

EngineLocal<std::vector<std::shared_ptr<Sheet>>> sheets;
EngineLocal<Signal<Ref<Sheet>>> opened;

}  // namespace

Ref<Sheet> Sheet::Open(SheetContent content, Answered answered) {
    const Ref<Sheet> sheet = sheets->emplace_back(std::make_shared<Sheet>()).get();
    sheet->content_ = std::move(content);
    sheet->answered_ = std::move(answered);
    sheet->openedAt_ = Time::RealNow();
    // Raised last, so that listeners find the sheet filled in.
    opened->Raise(sheet);
    return sheet;
}

Signal<Ref<Sheet>>& Sheet::Opened() { return *opened; }

Ref<Sheet> Sheet::Find(SheetKind kind) {
    for (const auto& sheet : *sheets) {
        if (sheet->content_.kind == kind) return sheet.get();
    }
    return nullptr;
}

bool Sheet::AnyModal() {
    return std::any_of(sheets->begin(), sheets->end(),
                       [](const auto& sheet) { return sheet->content_.kind != SheetKind::Banner; });
}

// A sheet of 5 seconds opened at 100 has 2 left at 103, and 0 rather than -2 at 107.
double Sheet::SecondsLeft() const { return std::max(0.0, openedAt_ + content_.seconds - Time::RealNow()); }

void Sheet::Answer(bool accepted) {
    const auto entry =
        std::find_if(sheets->begin(), sheets->end(), [this](const auto& sheet) { return sheet.get() == this; });
    // Keeps the sheet alive past the erase, which could otherwise destroy it in the middle of this
    // method.
    const std::shared_ptr<Sheet> self = *entry;
    sheets->erase(entry);
    EndLife();
    closing.Raise();
    if (answered_) answered_(accepted);
}

}  // namespace Vantrel::Vendors

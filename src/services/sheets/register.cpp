/*
 * Registers the sheet view and has it present opened sheets, resetting the static scope before
 * adding the handler under it.
 */
#include "services/sheets/register.h"

#include "platform/base/engine_local.h"
#include "services/sheets/sheet_view.h"

namespace Vantrel::Kestova {

void RegisterServiceSheets(Registry& registry) {
    static EngineLocal<Scope> presenter;
    registry.Add<SheetView>();
    presenter->Reset();
    Vendors::Sheet::Opened().Add(&*presenter, &SheetView::Present);
}

}  // namespace Vantrel::Kestova

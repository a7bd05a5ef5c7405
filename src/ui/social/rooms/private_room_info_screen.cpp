/*
 * Pages through the children of `[Content]` one at a time, swapping the next label for the done
 * label on the last page and closing on the press after it.
 */
#include "ui/social/rooms/private_room_info_screen.h"

namespace Vantrel::Kestova::UI {

void PrivateRoomInfoScreenController::Bind() {
    if (Item("[Close Btn]")) BindClick("[Close Btn]", [this] { Close(); });
    Redraw();
}

void PrivateRoomInfoScreenController::Redraw() {
    currentPage_ = 0;
    const Ref<Node> next = Item("[Next Btn]");
    // `Redraw` may run more than once on the same button; a second handler left on it would make
    // one press skip a page.
    ClearOnClick(next);
    OnClick(next, this, [this] { Next(); });
    ShowPage();
}

void PrivateRoomInfoScreenController::Next() {
    ++currentPage_;
    const Ref<Node> pages = Item("[Content]");
    if (pages && currentPage_ >= pages->ChildCount()) return Close();
    ShowPage();
}

void PrivateRoomInfoScreenController::ShowPage() {
    const Ref<Node> pages = Item("[Content]");
    if (!pages) return;
    for (int i = 0; i < pages->ChildCount(); ++i) SetActive(pages->Child(i), i == currentPage_);
    const bool last = currentPage_ + 1 >= pages->ChildCount();
    SetActive(Item("[Next Label]"), !last);
    SetActive(Item("[Done Label]"), last);
}

}  // namespace Vantrel::Kestova::UI

/*
 * Lays the meld rows out as a grid of Cols by Rows inside TABLE, a rectangle in world space, and
 * fills them from meld data. ResizeMeldArea sets the rectangle; Arrange then spawns the missing
 * rows and places them all. ApplyZoom enlarges the grid when the melds use up its slots, so it has
 * to run before rows are handed out. A row counts as free while its Cards list is empty, and only
 * the first free one stays visible.
 */
#include "ui/match/table/card_rows_controller.h"

#include "platform/render/display.h"
#include "platform/render/world_renderers.h"
#include "platform/scene/input.h"
#include "platform/tween/tween.h"
#include "ui/framework/sound/sound_manager.h"
#include "ui/match/table/card.h"
#include "ui/match/table/card_row.h"
#include "ui/match/table/card_system.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

/// The wide grid's steps, by the number of slots it has: to so many columns and rows.
struct ZoomStep {
    int slots, cols, rows;
};
// The steps form a chain: the columns times rows of one entry are the slots of the next, as 3 by 4
// leads to 12. Changing one entry alone would break the lookup in ApplyZoom. Nothing follows 4 by
// 7.
constexpr std::array kWideSteps{ZoomStep{9, 3, 4}, ZoomStep{12, 4, 4}, ZoomStep{16, 4, 5}, ZoomStep{20, 4, 6},
                                ZoomStep{24, 4, 7}};

constexpr float kSlotWidthShare = 0.95f;
constexpr float kLayoutSeconds = 0.3f;
constexpr float kNewSlotDelay = 0.15f;

bool KeyReleased(Key key) {
    return std::ranges::any_of(Input::Events(), [key](const InputEvent& event) {
        return event.type == InputEvent::Type::KeyUp && event.key == key;
    });
}

}  // namespace

void CardRowsController::Describe(Fields& f) {
    f("HandIndicatorTemplate", HandIndicatorTemplate)("CardRowTemplate", CardRowTemplate);
}

// Keeps a single controller: a later one destroys its own node and leaves instance and the pool
// untouched.
void CardRowsController::OnCreate() {
    if (const Ref<CardRowsController> other = instance; other && other.Get() != this) {
        GetNode()->Destroy();
        return;
    }
    instance = Ref(this);
    HandIndicatorPool = NodePool(HandIndicatorTemplate ? HandIndicatorTemplate->Root() : nullptr);
}

// The area is given in shares of the screen, with y growing upwards. For cards on 1920 by 1080 it
// spans about 307 to 1651 across and 389 to 929 up.
void CardRowsController::OnStart() {
    const Vec2 screen = Display::Size();
    const float right = TileCardSelector::UseCards ? 0.86f : 0.85f;
    ResizeMeldArea(0.16f * screen.x, right * screen.x, 0.86f * screen.y, 0.36f * screen.y);
}

// A duplicate that is being destroyed must not clear the reference to the controller that stays.
void CardRowsController::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void CardRowsController::OnUpdate() {
    if (KeyReleased(Key::F)) ForceArrange();
    if (KeyReleased(Key::S) && AddRow()) Arrange(true);
    if (KeyReleased(Key::D) && AddColumn()) Arrange(true);
}

bool CardRowsController::AddRow() {
    if (Rows >= kMaxRows) return false;
    ++Rows;
    return true;
}

bool CardRowsController::AddColumn() {
    if (Cols >= kMaxCols) return false;
    ++Cols;
    return true;
}

// Both corners are projected at the same depth, that of the rows, so that the rectangle covers the
// intended part of the screen there.
void CardRowsController::ResizeMeldArea(float left, float right, float top, float bottom) {
    const float depth = TileCardSelector::ZOffset + Camera::kTableDistance;
    const Camera& camera = Camera::Main();
    const Vec3 low = camera.ScreenToWorld({left, bottom, depth});
    const Vec3 high = camera.ScreenToWorld({right, top, depth});
    TABLE = {low.x, low.y, high.x - low.x, high.y - low.y};
    Arrange(false);
}

// Existing rows keep their column and row number when the grid grows, so their melds stay with
// them. Each is centred in its cell.
void CardRowsController::Arrange(bool animate) {
    if (animate) SoundDesigner::SoundManager::PostEvent("ZoomOut", 1);
    const float cw = TABLE.width / static_cast<float>(Cols);
    const float ch = TABLE.height / static_cast<float>(Rows);
    // With three rows or fewer, a row takes a quarter of the area's height instead of filling its
    // cell: at a height of 800, two rows have cells of 400 but are 200 high.
    const float rowHeight = Rows > 3 ? ch : 0.25f * TABLE.height;
    for (int r = 0; r < Rows; ++r) {
        for (int c = 0; c < Cols; ++c) {
            const Vec3 position{TABLE.Left() + cw * (static_cast<float>(c) + 0.5f),
                                TABLE.Top() - ch * (static_cast<float>(r) + 0.5f), TileCardSelector::ZOffset};
            Ref<CardRow>& cell = TableMeldGrid[c][r];
            float delay = 0;
            if (!cell) {
                cell = SpawnMeld();
                if (!cell) continue;
                AddMeldToCollection(cell);
                // A new row starts at its final position with no size, and grows there after the
                // existing rows have begun to move.
                if (animate) {
                    cell->SetPosition(position, false);
                    cell->SetDimensions(0, 0, false);
                    delay = kNewSlotDelay;
                }
            }
            cell->SetPosition(position, animate, kLayoutSeconds, delay);
            cell->SetDimensions(kSlotWidthShare * cw, rowHeight, animate, kLayoutSeconds, delay);
        }
    }
    // New rows come up with the tint of an empty slot, so all but one have to be hidden again.
    ShowOnlyOneEmptyMeld();
}

// Grows the grid until it has more slots than melds, which leaves one free, and returns whether it
// grew at all. On a wide screen, 13 melds take 9 slots to 12 and then, through the recursion, to
// 16. The recursion ends because each step adds slots or returns false.
bool CardRowsController::ApplyZoom(int meldCount, float delay, bool animate) {
    if (meldCount < Slots()) return false;
    const Vec2 screen = Display::Size();
    if (screen.y > 0 && screen.x / screen.y < kNarrowAspect) {
        // A narrow grid grows by rows until it has all eight, and then by columns, up to the array's size.
        if (!AddRow() && !AddColumn()) return false;
        Arrange(animate);
    } else {
        const auto step = std::ranges::find_if(kWideSteps, [this](const ZoomStep& s) { return s.slots == Slots(); });
        if (step == kWideSteps.end()) return false;
        Cols = step->cols;
        Rows = step->rows;
        Arrange(animate);
    }
    if (meldCount >= Slots()) ApplyZoom(meldCount, delay, animate);
    return true;
}

// Running tweens are finished first, as they would otherwise go on moving rows after the new
// layout is set.
void CardRowsController::ForceArrange() {
    Tweens::CompleteAll();
    Arrange(false);
}

Ref<CardRow> CardRowsController::SpawnMeld() {
    if (!CardRowTemplate) return nullptr;
    return CardRowTemplate->Instantiate(GetNode())->GetComponent<CardRow>();
}

Ref<CardRow> CardRowsController::GetEmptyMeld() const {
    for (const Ref<CardRow>& row : TableMeldList) {
        if (row && row->Cards.empty()) return row;
    }
    return nullptr;
}

// Returns the row of this meld, or gives the id to the first free row. Put cards in that row
// before asking for another new id, since GetEmptyMeld goes by Cards and not by index. The result
// is null when no row is free.
Ref<CardRow> CardRowsController::FindMeldByID(int id) {
    for (const Ref<CardRow>& row : TableMeldList) {
        if (row && row->index == id) return row;
    }
    const Ref<CardRow> empty = GetEmptyMeld();
    if (empty) empty->index = id;
    return empty;
}

void CardRowsController::ShowOnlyOneEmptyMeld() {
    bool first = true;
    for (const Ref<CardRow>& row : TableMeldList) {
        if (!row || !row->Cards.empty()) continue;
        row->SetTint(first ? CardRow::Color_EmptyRow : Color{1, 1, 1, 0});
        first = false;
    }
}

// Switching the highlight off gives empty rows their visible tint back, so the surplus ones are
// hidden again afterwards.
void CardRowsController::SetAllCardRowHighlight(bool on) {
    for (const Ref<CardRow>& row : TableMeldList) {
        if (row) row->Animate_RowHighlighted(on);
    }
    ShowOnlyOneEmptyMeld();
}

// Puts each meld into the next free row and stops when none is left. Rows that already hold cards
// are not cleared here.
void CardRowsController::RepopulateMelds(const MeldList& melds) {
    ApplyZoom(static_cast<int>(melds.size()), 0, false);
    for (const MeldPtr& meld : melds) {
        const Ref<CardRow> row = GetEmptyMeld();
        if (!row) break;
        RepopulateCardRow(*row, meld->Cards, false);
        // Set only now, because the Reset inside RepopulateCardRow puts index back to -1.
        row->index = meld->Index;
        if (row->RecalculateCardSeparation(-1)) row->ArrangeCardsDueToResize(false);
        row->EVENT_CardsChanged(false);
        // The ace's rank has to be settled before the sort, and the views are then moved to match
        // the sorted order.
        if (meld->IsRun()) {
            CardRow::OverrideAceIdentityIfNeeded(row->Cards);
            row->SortCards(CardSortingType::SUIT);
            row->Animate_AnAlreadySortedList(row->Cards, 0, 0);
        }
    }
    ShowOnlyOneEmptyMeld();
}

void CardRowsController::RepopulateCardRow(CardRow& row, const CardCollection& cards, bool isPlayer,
                                           const CardCollection* selected) {
    row.Reset();
    for (const CardController& value : cards) {
        const Ref<Card> view = value.FindOrSpawnPhysicalCard(true);
        if (!view) continue;
        if (isPlayer) {
            view->ShowBomb();
            view->SetClickable(true);
            if (selected && selected->Contains(value)) view->SetSelectedToggle(true);
        } else {
            view->HideBombObjects();
        }
        // The view is placed before it joins the row, so the current size of Cards is the index it
        // is about to take.
        row.ImmediatelyApplyPositionOrientationScale(*view, static_cast<int>(row.Cards.size()));
        view->SetParentRow(Ref(&row));
    }
}

void CardRowsController::RepopulatePlayerHand(CardRow& row, const CardCollection& cards,
                                              const CardCollection* selected) {
    // Uses the coming number of cards, since the row may still hold the old ones and the views are
    // placed with this spacing as they are added.
    row.RecalculateCardSeparation(cards.Count());
    RepopulateCardRow(row, cards, true, selected);
}

// The hidden cards stay in Cards, so the others keep their places and no gap closes.
void CardRowsController::HideCardsByGUID(CardRow& row, const std::vector<int>& ids) {
    for (const Ref<Card>& card : row.Cards) {
        if (card && std::ranges::find(ids, card->GUID) != ids.end()) card->GetNode()->SetActive(false);
    }
}

}  // namespace Vantrel::Kestova::Match::UI

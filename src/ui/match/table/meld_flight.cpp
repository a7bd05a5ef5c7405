// The flight of an applied move into its row of the grid: the cards come in from the mover's side, stand enlarged a
// moment, count their bombs up, land, are marked with the mover's seat, and send their bombs on to another badge.
#include <fmt/core.h>

#include "match/base_match_controller.h"
#include "match/match_action.h"
#include "match/seat.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/render/display.h"
#include "platform/render/world_renderers.h"
#include "platform/tween/tweens.h"
#include "ui/framework/screens/rovavivu.h"
#include "ui/framework/sound/sound_manager.h"
#include "ui/match/table/card.h"
#include "ui/match/table/card_rows_controller.h"
#include "ui/match/table/card_system.h"
#include "ui/match/table/last_played_indicator.h"
#include "ui/match/table/meld_screen.h"
#include "ui/match/table/table_plugs.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

using SoundDesigner::SoundManager;

/// Where a seat's cards enter and where they stand enlarged, as shares of the screen, by badge direction. The cards
/// stand to the right of the point, shifted left by so many card widths for each card after the first.
struct Entry {
    // The share of the fan that lies left of the entry's point: 0 puts all cards to its right, 0.5
    // centres them and 1 puts them to its left.
    float leftShift;
    std::optional<Vec2> start;  ///< none: the table's origin
    std::optional<Vec2> magnified;
};
// The index is the badge direction. Shares below 0 or above 1 lie off the screen, so those cards
// fly in from beyond its edge.
constexpr std::array kEntries{
    Entry{0.5f, std::nullopt, Vec2{0.5f, 0.4f}},      // the human, from the hand
    Entry{0, Vec2{-0.2f, 0.7f}, Vec2{0.25f, 0.6f}},   // from the left
    Entry{0.5f, Vec2{0.5f, 1.2f}, Vec2{0.5f, 0.7f}},  // from the top
    Entry{1, Vec2{1.2f, 0.7f}, Vec2{0.75f, 0.6f}},    // from the right
};

int BadgeDirection(const AbBaseMatchController& match, int seat) {
    if (const Ref<ITableHud> hud = ITableHud::Plugged) return hud->BadgeDirection(seat);
    const int seats = static_cast<int>(match.Players.size());
    const int human = match.HumanPlayer ? match.HumanPlayer->Seat : 0;
    // The second modulo keeps the result from going negative: with four seats, seat 0 seen from a
    // human at seat 3 gives (-3 + 4) % 4 = 1.
    const int relative = seats > 0 ? ((seat - human) % seats + seats) % seats : 0;
    // With three seats nobody sits across the table, so the second seat after the human comes from
    // the right, direction 3, and not from the top.
    return seats == 3 && relative == 2 ? 3 : relative;
}

/// The marker of a seat, counted from the human's place and never negative.
int RelativeSeat(const AbBaseMatchController& match, int seat) {
    const int seats = std::max(1, static_cast<int>(match.Players.size()));
    const int human = match.HumanPlayer ? match.HumanPlayer->Seat : 0;
    // Unlike BadgeDirection, this leaves 2 as it is with three seats, because it indexes the
    // active markers, from which the one across the table has already been removed.
    return ((seat - human) % seats + seats) % seats;
}

Vec3 TablePoint(const std::optional<Vec2>& share) {
    if (!share) return {};
    const Vec2 screen = Display::Size();
    return Rovavivu::ScreenToTableSurface(share->x * screen.x, share->y * screen.y);
}

Routine CountUpBombs(std::vector<Ref<Card>> incoming);
Routine TransferBombs(std::shared_ptr<const MatchActionController> action, std::vector<Ref<Card>> incoming,
                      float delay);

}  // namespace

Routine MeldScreenController::AnimateCardsToMeld(std::shared_ptr<const MatchActionController> action) {
    const Ref<AbBaseMatchController> match = AbBaseMatchController::Current;
    if (!action) {
        Log::Info("Action null");
        co_return;
    }
    if (!action->Player) {
        Log::Info("Action Player null");
        co_return;
    }
    if (action->Cards.Empty()) co_return;
    // The meld is looked up through the match, so once this check is passed the match is there as
    // well.
    const MeldPtr meld = match ? match->FindMeldControllerByIndex(action->MeldIndex) : nullptr;
    if (!meld) {
        Log::Info("Meld null");
        co_return;
    }
    MeldFlight flight;
    flight.cards = action->Cards;
    flight.meldIndex = action->MeldIndex;
    // Direction chooses where the cards enter, while marker chooses the seat's indicator; with
    // three seats the two can differ for the same player.
    flight.direction = BadgeDirection(*match, action->Player->Seat);
    flight.marker = RelativeSeat(*match, action->Player->Seat);
    flight.run = meld->IsRun();
    // The flight shares ownership of the action, which keeps it alive through all the waits below.
    flight.action = action;
    co_await FlyCardsToMeld(std::move(flight), flightSteps);
}

Routine FlyCardsToMeld(MeldFlight flight, MeldFlightSteps s) {
    // With a move of the match, the flight stops once that match has gone.
    const Ref<AbBaseMatchController> match = flight.action ? AbBaseMatchController::Current : nullptr;
    // A flight without an action belongs to no match and is never cut short here. It also leaves
    // the turn timer alone and skips both bomb steps.
    const auto gone = [&] { return flight.action && !match; };
    if (flight.cards.Empty()) co_return;
    const int d = flight.direction;
    const int n = flight.cards.Count();
    const float fn = static_cast<float>(n);
    const bool known = d >= 0 && d < static_cast<int>(kEntries.size());
    // An unknown direction falls back to the table's origin, with the cards running to the right.
    const Entry entry = known ? kEntries[d] : Entry{0, std::nullopt, std::nullopt};
    // Counted in card widths: three cards with a shift of 0.5 start at -1 and stand at -1, 0 and
    // 1, centred on the point; with a shift of 1 they stand at -2, -1 and 0.
    const float leftOffset = -(fn - 1) * entry.leftShift;
    Vec3 start = TablePoint(entry.start);
    Vec3 magnified = TablePoint(entry.magnified);
    // A smaller z is nearer the camera, so both lifts raise the cards over the table.
    start.z -= s.startLift;
    magnified.z -= s.magnifiedLift;
    const bool mine = d == 0;
    if (mine && flight.action) {
        if (const Ref<ITableHud> hud = ITableHud::Plugged) hud->StopHumanTurnTimer();
    }
    float cardWidth = (CardSystem::Instance ? CardSystem::Instance->CardSize.x : 150) * s.magnify;

    Ref<CardRow> target;
    const Ref<CardRowsController> grid = CardRowsController::instance;
    // The row may not carry the meld's id yet when the flight begins, so the search is repeated
    // with a pause after each miss. With findRetries at 2 there are three searches.
    for (int tries = 0; tries <= s.findRetries; ++tries) {
        target = grid ? grid->FindMeldByID(flight.meldIndex) : nullptr;
        if (target) {
            if (tries > 0) Log::Info("Found CardRow after waiting till {}", tries);
            break;
        }
        co_await Seconds(s.findRetrySeconds);
    }
    if (!target) {
        Log::Warning("AnimateCards to Meld : TargetRow is null / could not be found");
        co_return;
    }

    // Copied before the new cards are given this row, so that the cards already lying there can be
    // moved separately, and an empty copy later tells that the meld is new.
    const std::vector<Ref<Card>> existing = target->Cards;
    std::vector<Ref<Card>> incoming;
    bool anyBomb = false;
    for (const CardController& value : flight.cards) {
        const Ref<Card> card = value.FindOrSpawnPhysicalCard(mine);
        if (!card) continue;
        // A card from the hand may still be selected, clickable or highlighted; these states are
        // cleared before it takes off.
        card->ToggleOffInstantly(true);
        card->SetParentRow(target);
        card->SetClickable(false);
        card->SetHighlighted(false);
        incoming.push_back(card);
        if (value.BombMultiplier >= 1) anyBomb = true;
    }
    if (incoming.empty()) co_return;
    // The count only makes sense when the bombs can be passed on afterwards, and TransferBombs
    // reads their destination from the action.
    anyBomb = anyBomb && flight.action;
    if (flight.run) {
        // The ace's identity is settled before the sort, so that the sort already places it by its
        // final value.
        CardRow::OverrideAceIdentityIfNeeded(target->Cards);
        target->SortCards(s.runSort);
    }
    // The separation is worked out for the new number of cards before any slot is asked for, as
    // the flights below aim at those slots.
    target->RecalculateCardSeparation(static_cast<int>(target->Cards.size()));
    const Ref<Node> row = target->GetNode();
    for (const Ref<Card>& card : existing) {
        if (!card) continue;
        // The cards already in the row make room now, while the new ones are still on their way to
        // the enlarged position.
        card->Animate_FlyTo(row->Position() + target->GetCardLocalPosition(card->OrderInRow), s.settleSeconds,
                            Ease::InQuad, s.settleDelay);
    }
    SoundManager::PostEvent("CardFly", 1);

    const float visibleWidth = Camera::Main().VisibleSize().x;
    // Long fans are narrowed to fit the view. With a visible width of 1000, eight cards of 150
    // would take 1200, more than 750, so each gets 1000 / 11 = 90.9 and the fan about 727.
    if (n > 6 && fn * cardWidth > 0.75f * visibleWidth) cardWidth = visibleWidth / (fn + 3);
    const float rowScale = row->WorldScale().x;
    for (int k = 0; k < static_cast<int>(incoming.size()); ++k) {
        const Ref<Card>& card = incoming[k];
        const float fk = static_cast<float>(k);
        // Cards of other seats are placed at the entry point and turned over one after another,
        // 0.025 s apart. The human's own cards fly from where they are.
        if (!mine) {
            card->GetNode()->SetPosition(start);
            card->Animate_Flip(true, s.flipSeconds, Ease::InQuad, 0.2f + 0.025f * fk);
        }
        // From seven cards on, each card stands one stackStep nearer the camera than the one
        // before, which keeps the overlapping cards in a fixed order.
        const Vec3 to{magnified.x + (leftOffset + fk) * cardWidth, magnified.y,
                      n >= 7 ? magnified.z - fk * s.stackStep : magnified.z};
        card->Animate_FlyTo(to, s.magnifySeconds, Ease::InQuad, 0);
        // The scale is relative to the row, so dividing by the row's own scale gives the same
        // enlarged size in any grid: a magnify of 2 in a row scaled 0.5 needs 4.
        card->Animate_ScaleTo(s.magnify / rowScale, s.magnifySeconds, Ease::InQuad, 0);
    }
    co_await Seconds(s.holdSeconds);
    if (gone() || !target) co_return;  // the match ended, or the table went, meanwhile
    if (anyBomb) co_await CountUpBombs(incoming);

    // Becomes the delay before the bombs move on, growing with the number of cards: three cards
    // give 0.15 + 3 * 0.05 - 0.01 = 0.29 s.
    float e = 0.15f;
    for (const Ref<Card>& card : incoming) {
        if (!card) continue;
        // The slot is asked for only now, since the row may have moved or been rearranged during
        // the hold and the bomb count.
        const Vec3 slot = row->Position() + target->GetCardLocalPosition(card->OrderInRow);
        card->Animate_FlyTo(slot, s.settleSeconds, Ease::InQuad, 0);
        card->Animate_ScaleTo(target->CardAreaScale, s.settleSeconds, Ease::InQuad, 0);
        e += 0.05f;
        SoundManager::PostEvent("CardFly", 1);
        co_await Seconds(s.landingGap);
    }
    if (incoming.size() >= 3) SoundManager::PostEvent("NewMeld", 1);
    e -= 0.01f;
    co_await Seconds(0.01);
    if (gone() || !target) co_return;

    // This takes in the whole row, including the older cards, whose flights were aimed before the
    // hold.
    target->Animate_AnAlreadySortedList(target->Cards, s.settleSeconds, 0);
    if (const Ref<LastPlayedIndicatorSystem> markers = LastPlayedIndicatorSystem::Instance) {
        markers->MarkLastPlayed(flight.marker, incoming, 0);
    }
    target->SetTint(Color::White());
    // A row without earlier cards was an empty slot until now, so the grid has to show another one
    // for the next new meld.
    if (existing.empty() && grid) grid->ShowOnlyOneEmptyMeld();
    if (anyBomb) co_await TransferBombs(flight.action, incoming, e);
}

namespace {

Routine CountUpBombs(std::vector<Ref<Card>> incoming) {
    const int n = static_cast<int>(incoming.size());
    // Up to five cards take 0.3 s each; from six on they share 1.5 s, so ten cards take 0.15 s
    // each and the count never lasts longer than 1.5 s.
    const float interval = n >= 6 ? 1.5f / static_cast<float>(n) : 0.3f;
    for (int i = 0; i < n; ++i) {
        const Ref<Card>& card = incoming[i];
        if (!card) co_return;
        if (card->Bomb) card->Bomb->SetParent(card->GetNode(), KeepWorld::Yes);
        if (card->PivotNode) Tweens::PunchScale(card->PivotNode, Vec3::All(0.3f), 0.1f, 2, 0.1f);
        if (card->BombCardCount) {
            card->BombCardCount->SetText(fmt::format("+{}", i + 1));
            card->BombCardCount->GetNode()->SetActive(true);
        }
        if (card->BombCardFXAnimator) card->BombCardFXAnimator->SetTrigger("CardPop");
        SoundManager::PostEvent("BombCardCountIncrement", 1);
        co_await Seconds(interval);
        // The card is checked again because it may have gone during the wait.
        if (card && card->BombCardCount) card->BombCardCount->GetNode()->SetActive(false);
    }
    const Ref<Card> last = incoming.back();
    if (!last) co_return;
    // The last card showed the full count, so the totals set out from its label.
    const Vec3 from = last->BombCardCount ? last->BombCardCount->GetNode()->Position() : last->GetNode()->Position();
    const auto bombed = [](const Ref<Card>& card) { return card && card->Bomb && card->Bomb->ActiveSelf(); };
    for (const Ref<Card>& card : incoming) {
        // Only cards with a visible bomb receive the total; the others merely took part in the
        // count.
        if (!bombed(card) || !card->BombCardCount) continue;
        const Ref<Node> label = card->BombCardCount->GetNode();
        label->SetPosition(from);
        card->BombCardCount->SetText(fmt::format("+{}", n));
        const Vec3 badge = card->Bomb->Position();
        // The label keeps its own depth and moves only across the table. The wait after this loop
        // lasts as long as the move, so the badge changes when the label arrives.
        Tweens::Move(label, {badge.x, badge.y, label->Position().z}, 0.5f);
        label->SetActive(true);
        card->AnimateSwirl();
    }
    co_await Seconds(0.5);
    for (const Ref<Card>& card : incoming) {
        if (!bombed(card)) continue;
        // The bomb stood on the card while the card was punched; its container's animator pops it as it grows.
        if (card->BombContainer && card->Bomb->Parent() != card->BombContainer) {
            card->Bomb->SetParent(card->BombContainer, KeepWorld::Yes);
        }
        // Every bomb grows by the number of cards played: a multiplier of 2 in a move of five
        // cards becomes 7.
        card->UpdateBombValue(card->BombMultiplier + n, false);
        if (card->BombCardCount) {
            card->BombCardCount->GetNode()->SetActive(false);
            // The flight moved the label away from its card, so it goes back to its remembered
            // place for the next count.
            card->BombCardCount->GetNode()->SetLocalPosition(card->bombCardCountInitialPos);
        }
    }
    SoundManager::PostEvent("BombIncrement", 1);
    co_await Seconds(0.3);
}

Routine TransferBombs(std::shared_ptr<const MatchActionController> action, std::vector<Ref<Card>> incoming,
                      float delay) {
    // Noted before any bomb flies off, and used at the end to put every card's bomb back in place.
    const Vec3 bombHome = incoming.front()->Bomb ? incoming.front()->Bomb->LocalPosition() : Vec3{};
    co_await Seconds(delay);
    const Ref<AbBaseMatchController> match = AbBaseMatchController::Current;
    if (!match) co_return;
    std::erase_if(incoming, [](const Ref<Card>& card) { return !card; });
    const Ref<ITableHud> hud = ITableHud::Plugged;
    // An action that names no seat for its bombs has nowhere to send them: they are only cleared.
    const int seat = action->BombPlayerSeat;
    // The bombs fly only when there is a HUD to show the badge and the match knows the seat.
    const bool toSeat = hud && seat >= 0 && match->FindPlayerControllerBySeatId(seat);
    if (toSeat) {
        const Vec3 badge = hud->GetBadgeBombPosition(seat);
        for (const Ref<Card>& card : incoming) {
            if (card->Bomb) Tweens::Move(card->Bomb, {badge.x, badge.y, card->Bomb->Position().z}, 0.5f);
        }
        co_await Seconds(0.5);
        // The HUD is looked up anew, as it may have been unplugged while the bombs were flying.
        if (const Ref<ITableHud> still = ITableHud::Plugged) still->PlayBombFX(seat);
        SoundManager::PostEvent("BombTransfer", 1);
        SoundManager::PostEvent("BombTransfer_2", 1);
    }
    for (const Ref<Card>& card : incoming) {
        if (!card) continue;
        card->UpdateBombValue(0, false);
        if (card->Bomb) {
            // The parent is set before the local position, because bombHome is measured inside the
            // container.
            if (card->BombContainer) card->Bomb->SetParent(card->BombContainer, KeepWorld::No);
            card->Bomb->SetLocalPosition(bombHome);
        }
    }
    // Only the human's bomb cards are updated here, and only when the bombs went to that seat.
    if (toSeat && match && match->HumanPlayer && match->HumanPlayer->Seat == seat) {
        match->HumanPlayer->UpdateBombCards(action->BombCards);
    }
    // The counts are refreshed last, when the played cards no longer carry any bomb value.
    if (const Ref<ITableScreen> screen = ITableScreen::Plugged) screen->RefreshAllBombCounts();
}

}  // namespace

}  // namespace Vantrel::Kestova::Match::UI

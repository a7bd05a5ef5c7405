// The table on screen against the server's: whenever the game has applied every action of the server's match, and a
// few seconds have passed for the table to show it, the hand and melds on screen must be the server's, card for card.
#include <set>

#include "core/net/game_socket.h"
#include "localserver/lounge.h"
#include "match/base_match_controller.h"
#include "match/rules/card_notation.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/base/time.h"
#include "road.h"
#include "sight.h"
#include "ui/match/table/card.h"
#include "ui/match/table/card_rows_controller.h"
#include "ui/match/table/meld_screen.h"

namespace Vantrel::Drive {
namespace {

using Kestova::GameSocket;
using Kestova::Match::AbBaseMatchController;
using Kestova::Match::CardCollection;
using Kestova::Match::CardController;
using Kestova::Match::UI::CardRow;
using Kestova::Match::UI::CardRowsController;
using Kestova::Match::UI::MeldScreenController;

/// Long enough for the flight of a move to land.
constexpr double kSettleSeconds = 2.5;

// The id is written next to the card, so two cards with the same face and different ids stay
// different. The array of one is there because WriteCards takes a collection.
std::string Face(const CardController& card) {
    const CardController cards[] = {card};
    return fmt::format("{}#{}", Kestova::Match::WriteCards(CardCollection::Create(cards)), card.Id);
}

/// Cards as words with their ids, in the order of the ids.
using Faces = std::set<std::pair<int, std::string>>;

// The server's side. Being a set, the result ignores the order in which the cards are held, so a
// hand sorted differently on screen still agrees.
Faces FacesOf(const model::CardList& cards) {
    Faces faces;
    for (const auto& card : cards) {
        if (card) faces.emplace(card->cardID, Face(CardController::Create(card)));
    }
    return faces;
}

// The screen's side: a card whose node is switched off does not count as shown. The number comes
// from the card's GUID and the text from its controller, so both must fit the server's cardID for
// the pairs to be equal.
Faces FacesOf(const CardRow& row) {
    Faces faces;
    for (const Ref<Kestova::Match::UI::Card>& card : row.Cards) {
        if (card && card->GetNode()->ActiveSelf()) faces.emplace(card->GUID, Face(card->GetCardController()));
    }
    return faces;
}

std::string Words(const Faces& faces) {
    return faces.empty() ? "nothing" : Strings::Join(faces, " ", [](const auto& face) { return face.second; });
}

}  // namespace

TableAgreement::TableAgreement(Driver& driver) : driver_(driver) {
    Loop::On(Phase::Layout).Add(this, &TableAgreement::Check);
}

// Names the moment that both sides have reached, or gives nothing while they cannot be compared.
// The record is the server's own, not a copy, and it may be set even when nothing is returned, so
// record and seat count only together with a value.
std::optional<std::string> TableAgreement::CaughtUp(const model::Match*& record, int& seat) const {
    const Ref<AbBaseMatchController> match = AbBaseMatchController::Current;
    if (!match || !match->IsOnline() || match->GameEnded() || !match->HumanPlayer || !match->PlayableOptions ||
        match->TileSwapPrompt || !GameSocket::Current || !GameSocket::Current->Connected())
        return std::nullopt;
    // The exchange of a tile swap is shown once the swap's screen goes; until then the hand is the one before it.
    if (!FindVisible("Tile Swap Selection Screen").empty()) return std::nullopt;
    const auto table = driver_.LocalServer().GetLounge().TableOf(match->HumanPlayer->Id);
    if (!table || !table->IsPlaying() || !table->Match()) return std::nullopt;
    record = &table->Match()->Record();
    if (std::string_view(record->_id) != match->Id) return std::nullopt;
    // Null entries at the end are passed over, and a history without actions gives 0, so two empty
    // histories agree as well.
    const auto last = [](const auto& actions) {
        for (auto action = actions.rbegin(); action != actions.rend(); ++action) {
            if (*action) return (*action)->responseSequence;
        }
        return 0;
    };
    const int sequence = last(record->matchActions);
    // With the server at action 12 and the game at 11 there is no moment yet; once both are at 12
    // it is the match's id followed by "/12".
    if (sequence != last(match->MatchHistory)) return std::nullopt;
    const auto place = record->matchPlayerSeats.find(match->HumanPlayer->Id);
    if (place == record->matchPlayerSeats.end()) return std::nullopt;
    seat = place->second;
    return fmt::format("{}/{}", match->Id, sequence);
}

void TableAgreement::Check() {
    const model::Match* record = nullptr;
    int seat = -1;
    const auto moment = CaughtUp(record, seat);
    // Any change restarts the wait, so a moment must last unbroken. If action 12 is reached at
    // 100.0 s and 13 at 101.5 s, 12 is not compared and 13 is from 104.0 s on.
    if (moment != moment_) since_ = Time::RealNow();
    moment_ = moment;
    if (!moment || checked_ == *moment || Time::RealNow() - since_ < kSettleSeconds) return;
    const Ref<MeldScreenController> screen = MeldScreenController::Current;
    const Ref<CardRowsController> grid = CardRowsController::instance;
    if (!screen || !screen->PlayerHand || !grid) return;
    // Marked only once the screen and grid exist; until then the same moment is tried again at the
    // next call.
    checked_ = *moment;
    ++checks;

    std::string differences;
    const auto player = record->matchPlayers.find(seat);
    // A seat that the record lacks counts as an empty hand, so any card shown is then a
    // difference.
    const Faces hand = player == record->matchPlayers.end() ? Faces() : FacesOf(player->second->matchPlayerCards);
    if (const Faces shown = FacesOf(*screen->PlayerHand); shown != hand)
        differences += fmt::format("\n  the hand shows {}; the server's is {}", Words(shown), Words(hand));
    std::map<int, Faces> melds, shownMelds;
    // Empty melds are left out here and empty rows below, so a row without cards agrees with a
    // meld that the server lacks.
    for (const auto& [index, meld] : record->matchMelds) {
        if (meld && !meld->meldCards.empty()) melds[index] = FacesOf(meld->meldCards);
    }
    for (const Ref<CardRow>& row : grid->TableMeldList) {
        if (row && row->index >= 0 && row->GetNode()->ActiveInHierarchy()) {
            if (Faces faces = FacesOf(*row); !faces.empty()) shownMelds[row->index] = std::move(faces);
        }
    }
    for (const auto& [index, faces] : melds) {
        const auto shown = shownMelds.find(index);
        if (shown == shownMelds.end() || shown->second != faces)
            differences += fmt::format("\n  meld {} shows {}; the server's is {}", index,
                                       shown == shownMelds.end() ? "nothing" : Words(shown->second), Words(faces));
    }
    // The loop before finds melds that are missing or differ; this one finds those that only the
    // screen has.
    for (const auto& [index, faces] : shownMelds) {
        if (!melds.contains(index))
            differences += fmt::format("\n  meld {} shows {}; the server has none", index, Words(faces));
    }
    if (!differences.empty())
        Log::Error("The table differs from the server's after action {}:{}", *moment, differences);
}

}  // namespace Vantrel::Drive

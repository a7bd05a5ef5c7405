/*
 * Holds the hands and melds of one match, applies moves to them and writes each result into the
 * shared match record. PassTurnTo finds the active seat and leaves that seat's options in search_.
 * Judge turns a client's request into a move, and ChooseMove picks one from those options; both
 * need an active seat. Play lays the cards, updates the counters, hands bombs on and passes the
 * turn. The hands here are the working copy, so RecordHand has to follow a change to one, or the
 * record's cards and points no longer agree with it.
 */
#include "localserver/match/referee.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "localserver/match/bot.h"
#include "localserver/match/scoring.h"

namespace Vantrel::Kestova::LocalServer {
namespace {

using Match::CardCollection;
using Match::CardController;
using Match::CardNum;
using Match::CardSuit;
using Match::MeldController;
using Match::MeldKind;
using Match::MoveKind;
using Status = model::RummyResponseStatus;

// A layoff joins the left end of a run when it holds the rank just under the run's lowest. With
// Min at 5, a 3 and a 4 go below: two cards are fewer than 5, and rank 4 is among them.
bool GoesBelow(const CardCollection& cards, const MeldController& meld) {
    return meld.IsRun() && cards.Count() < meld.Min && cards.Has(CardController::GetRank(meld.Min - 1));
}

CardCollection LeftToRight(CardCollection cards, bool aceIsLow) {
    // False sorts before true, so a low ace comes first and the other cards keep their usual
    // order. When the ace is not low, the first half of the key is true for each card and decides
    // nothing.
    const auto key = [aceIsLow](const CardController& card) {
        return std::pair(!aceIsLow || card.EffectiveRank() != CardNum::ACE, card);
    };
    cards.Sort([&](const CardController& a, const CardController& b) { return key(a) < key(b); });
    return cards;
}

Match::WireCards WithoutBombs(const CardCollection& cards) {
    Match::WireCards wire = cards.ToWire();
    for (const auto& card : wire) card->bombMultiplier = 0;
    return wire;
}

/// A limit of 0 switches that way of making a zib off.
bool Reaches(int count, int limit) { return limit > 0 && count >= limit; }

void Raise(int& record, int value) { record = std::max(record, value); }

}  // namespace

Referee::Referee(std::shared_ptr<model::Match> record, std::shared_ptr<const model::Lobby> lobby,
                 std::vector<CardCollection> hands, uint64_t seed)
    : record_(std::move(record)), lobby_(std::move(lobby)), hands_(std::move(hands)), random_(seed) {
    // The record must already have a player for each hand, since Player looks the seat up with at.
    for (int seat = 0; seat < SeatCount(); ++seat) RecordHand(seat);
}

void Referee::RestoreMelds() {
    melds_.clear();
    for (const auto& [index, meld] : record_->matchMelds) {
        melds_.push_back(MeldController::Create(meld));
        // The meld has just been added, so its position is the size less one. Indices 0 and 2 fail
        // at the second meld, where 2 is compared with 1. Judge and LayCards find melds by this
        // number.
        if (melds_.back()->Index != static_cast<int>(melds_.size()) - 1)
            throw std::invalid_argument("the melds are not numbered in order");
    }
}

// The first seat may equal the seat count, as when the last seat has just played: the remainder
// wraps it to 0. If no living seat can move, the active seat stays empty and the answer names
// those that died in this call.
std::vector<int> Referee::PassTurnTo(int first) {
    std::vector<int> died;
    activeSeat_.reset();
    for (int step = 0; step < SeatCount() && !activeSeat_; ++step) {
        const int seat = (first + step) % SeatCount();
        model::MatchPlayer& player = Player(seat);
        if (player.matchPlayerDead) continue;
        search_.CalculatePlayableOptions(hands_[seat], player.matchPlayerHasPassport, melds_);
        // Setting the active seat ends the loop through its condition, so search_ still holds this
        // seat's options when ChooseMove reads them.
        if (!search_.Options.empty()) {
            activeSeat_ = seat;
            continue;
        }
        player.matchPlayerDead = true;
        player.matchPlayerDeadSequence = record_->matchSequence;
        player.matchPlayerTimedout = false;
        died.push_back(seat);
    }
    return died;
}

std::optional<CardCollection> Referee::FromHand(int seat, const model::CardList& cards) const {
    CardCollection own;
    for (const auto& wire : cards) {
        // A null entry, an id that is not in the hand or a repeated id voids the whole list, not
        // just that card.
        auto card = wire ? Hand(seat).TryGetByGuid(wire->cardID) : std::nullopt;
        if (!card || own.HasCardWithGuid(card->Id)) return std::nullopt;
        card->SubtituteJoker(wire->jokerNum.value_or(CardNum::JOKER), wire->jokerSuit.value_or(CardSuit::DIAMOND));
        own.Add(*card);
    }
    return own;
}

// Changes nothing, so a refused request leaves the turn where it was. Without a passport a seat
// can do one thing, which is to meld a run. An action that is neither AUTO nor MELD is judged as a
// layoff.
std::variant<Referee::Move, Status> Referee::Judge(const model::RequestMatchAction& request) const {
    if (request.requestActionAction == MoveKind::AUTO) return Status::ERR_INVALID_ACTION;
    const auto cards = FromHand(*activeSeat_, request.requestActionCards);
    if (!cards || cards->Empty() || cards->JokerCount() > 0) return Status::ERR_INVALID_CARDS;

    const bool hasPassport = Player(*activeSeat_).matchPlayerHasPassport;
    Move move(*cards, false, request.requestActionAction);
    if (move.ActionType == MoveKind::MELD) {
        if (move.EvaluatePlayerPrompt() != Match::EPlayerPrompt::Complete) return Status::ERR_INVALID_MELD;
        if (!hasPassport && move.MeldCriteria != MeldKind::RUN) return Status::ERR_NO_PASSPORT;
        return move;
    }

    if (!hasPassport) return Status::ERR_NO_PASSPORT;
    const int index = request.requestActionMeldIndex;
    if (index < 0 || index >= std::ssize(melds_)) return Status::ERR_INVALID_LAYOFF;
    const Match::MeldPtr target = move.TargetMeld = melds_[index];
    // The layoff rule lets a joker of any suit pass, but a run that holds one could not be rebuilt by a client.
    const bool offSuit = target->IsRun() && cards->GetSuitCount(target->MeldSuit) != cards->Count();
    if (offSuit || move.EvaluatePlayerPrompt() != Match::EPlayerPrompt::Complete) return Status::ERR_INVALID_LAYOFF;
    return move;
}

Referee::Move Referee::ChooseMove() {
    // Stays at INT_MAX when no other seat is alive.
    int shortestOtherHand = INT_MAX;
    for (int seat = 0; seat < SeatCount(); ++seat) {
        if (seat == activeSeat_ || Player(seat).matchPlayerDead) continue;
        shortestOtherHand = std::min(shortestOtherHand, hands_[seat].Count());
    }
    return Bot::ChooseMove(search_, hands_[*activeSeat_], shortestOtherHand, random_);
}

// The order matters. CountMove and PassBombs read the active seat, so it is cleared after them.
// The seat's own figures are copied into the action once its hand has shrunk, and the multiplier
// once CountMove may have raised it.
std::shared_ptr<model::ResponseMatchAction> Referee::Play(const Move& move) {
    const int seat = *activeSeat_;
    auto action = std::make_shared<model::ResponseMatchAction>();
    action->responseSequence = ++record_->matchSequence;
    action->responseActionPlayerSeat = seat;
    LayCards(move, *action);
    CountMove(move);
    for (const CardController& card : move.Cards) hands_[seat].RemoveByGuid(card.Id);
    RecordHand(seat);
    PassBombs(move.Cards, *action);

    const model::MatchPlayer& player = Player(seat);
    action->responsePlayerRemainingCards = player.matchPlayerRemainingCards;
    action->responsePlayerJokerPenalty = player.matchPlayerJokerPenalty;
    action->responsePlayerPoints = player.matchPlayerPoints;
    action->responsePlayerBombs = player.matchPlayerBombs;
    action->responseMatchZibMultiplier = record_->matchZibMultiplier;
    action->responseMatchJokersPlayed = record_->matchJokersPlayed;
    activeSeat_.reset();
    // An empty hand ends the turns: nobody becomes active and no further seat is declared dead.
    action->responseMatchDeadPlayerSeats = hands_[seat].Empty() ? std::vector<int>() : PassTurnTo(seat + 1);
    return action;
}

void Referee::LayCards(const Move& move, model::ResponseMatchAction& action) {
    Match::MeldPtr meld = move.TargetMeld;
    // Asked before AddCards puts the cards into the meld, while Min still describes the run as it
    // lay on the table.
    const bool below = meld && GoesBelow(move.Cards, *meld);
    model::CardList row = kPresent;
    if (meld) {
        meld->AddCards(move.Cards);
        row = record_->matchMelds.at(meld->Index)->meldCards;
    } else {
        meld = MeldController::Create(static_cast<int>(melds_.size()), move.Cards, move.MeldCriteria);
        melds_.push_back(meld);
    }

    // In a layoff the ace is low exactly when the cards go below: it leads when laid under 2-3-4
    // and comes last when laid above a king. A new meld tells by its own Min.
    const CardCollection cards = LeftToRight(move.Cards, move.TargetMeld ? below : meld->Min == Match::kLowAce);
    const Match::WireCards laid = WithoutBombs(cards);
    row.insert(below ? row.begin() : row.end(), laid.begin(), laid.end());
    const auto record = std::make_shared<model::MatchMeld>(meld->Index, meld->MeldCriteria, row);
    record->meldComplete = meld->Cards.Count() == (meld->IsRun() ? Match::kMaxRunSize : Match::kMaxSetSize);
    record_->matchMelds[meld->Index] = record;

    action.responseActionAction = move.ActionType;
    action.responseActionMeldIndex = meld->Index;
    action.responseActionMeldCriteria = meld->MeldCriteria;
    action.responseActionLayoffRight = move.TargetMeld && !below;
    action.responseActionCards = cards.ToWire();
    action.responseActionMeldComplete = record->meldComplete;
}

void Referee::CountMove(const Move& move) {
    model::MatchPlayer& player = Player(*activeSeat_);
    const bool isRun = move.MeldCriteria == MeldKind::RUN;
    const int count = move.Cards.Count();
    const int jokers = move.Cards.RealJokerCount();
    player.matchPlayerHasPassport = true;
    ++(move.TargetMeld ? player.matchPlayerLayoffs : player.matchPlayerMelds);
    Raise(isRun ? player.matchPlayerLongestRun : player.matchPlayerLongestSet, count);
    Raise(player.matchPlayerMostJokersInAMove, jokers);
    record_->matchJokersPlayed += jokers;

    // The size is that of the move, not of the meld: one card laid on a run of six counts as 1. A
    // move that reaches both limits still raises the multiplier by one.
    if (Reaches(count, isRun ? lobby_->lobbyMinZibRunSize : lobby_->lobbyMinZibSetSize) ||
        Reaches(jokers, lobby_->lobbyMinZibJokers)) {
        ++player.matchPlayerZibMultipliersMade;
        player.matchPlayerHighestZibPlayed = ++record_->matchZibMultiplier;
    }
}

void Referee::PassBombs(const CardCollection& played, model::ResponseMatchAction& action) {
    // The active seat is alive, so the search stops there at the latest. If it does, no other seat
    // is left to hit and the bombs go nowhere.
    int receiver = (*activeSeat_ + 1) % SeatCount();
    while (Player(receiver).matchPlayerDead) receiver = (receiver + 1) % SeatCount();
    if (receiver == activeSeat_) return;

    // The field is set directly: `UpdateCardBombMultiplier` would reach the table of a client in this process.
    CardCollection& hand = hands_[receiver];
    CardCollection hit;
    for (const CardController& bomb : played) {
        if (bomb.BombMultiplier <= 0) continue;
        const int position = random_.Range(0, hand.Count());
        CardController card = hand[position];
        // The bomb grows by the size of the move that carried it. A bomb of 2 played among three
        // cards, landing on a card that already has 1, makes 1 + 2 + 3 = 6.
        card.BombMultiplier += bomb.BombMultiplier + played.Count();
        hand.Set(position, card);
        // Two bombs may land on the same card. Removing it first keeps one entry, with the final
        // multiplier.
        hit.RemoveByGuid(card.Id);
        hit.Add(card);
    }
    if (hit.Empty()) return;
    RecordHand(receiver);
    action.responseBombPlayerSeat = receiver;
    action.responseBombCards = hit.ToWire();
    action.responseBombPlayerPoints = Player(receiver).matchPlayerPoints;
    action.responseBombPlayerBombs = Player(receiver).matchPlayerBombs;
}

void Referee::SwapTiles() {
    // With three seats the cards go 0 to 1, 1 to 2 and 2 to 0. The discard lists are fixed
    // beforehand, so a card just received is not passed on again. Hands are recorded after the
    // loop because each one both gives and takes.
    for (int giver = 0; giver < SeatCount(); ++giver) {
        const int taker = (giver + 1) % SeatCount();
        const model::CardList& cards = Player(giver).matchPlayerTileSwapDiscardCards;
        for (const CardController& card : CardCollection::Create(cards)) {
            hands_[giver].RemoveByGuid(card.Id);
            hands_[taker].Add(card);
        }
        Player(giver).matchPlayerTileSwapAvailable = false;
        Player(taker).matchPlayerTileSwapObtainedCards = cards;
    }
    for (int seat = 0; seat < SeatCount(); ++seat) RecordHand(seat);
}

void Referee::RecordHand(int seat) {
    const CardCollection& hand = hands_[seat];
    model::MatchPlayer& player = Player(seat);
    player.matchPlayerCards = hand.ToWire();
    player.matchPlayerRemainingCards = hand.Count();
    player.matchPlayerJokerPenalty = lobby_->lobbyJokerPenalty ? hand.RealJokerCount() : 0;
    // A hand worth 40 with two jokers costs 40 * 3 = 120, or 40 when the lobby has no joker
    // penalty. The zib multiplier is left to ScoreMatch.
    player.matchPlayerPoints = CardPoints(hand) * (player.matchPlayerJokerPenalty + 1);
    player.matchPlayerBombs = kPresent;
    for (const CardController& card : hand) {
        if (card.BombMultiplier > 0) player.matchPlayerBombs.push_back(card.BombMultiplier);
    }
}

}  // namespace Vantrel::Kestova::LocalServer

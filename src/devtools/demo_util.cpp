/*
 * Applies a match action from the server to a cached match in place, and turns card lists into
 * short text for the dumps. Points, penalties and scores are copied from the response, not worked
 * out here; only the hands and melds are changed by local rules.
 */
#include "devtools/demo_util.h"

#include <algorithm>

namespace Vantrel::Kestova::DevTools::DemoUtil {
namespace {

using model::Card;
using model::Match;

// Compares card ids, not pointers, since the response may hold its own card objects. From ids 3,
// 8, 12, playing 8 leaves 3, 12.
void RemoveFromHand(model::MatchPlayer& actor, const model::CardList& cards) {
    std::erase_if(actor.matchPlayerCards, [&cards](const std::shared_ptr<Card>& held) {
        return held &&
               std::ranges::any_of(cards, [&held](const auto& card) { return card && card->cardID == held->cardID; });
    });
}

std::string NumberLetter(const Card& card) {
    // A jokerNum, when set, takes precedence over the card's own number.
    const auto number = card.jokerNum ? card.jokerNum : card.cardNum;
    if (!number) return "?";
    switch (*number) {
        case Card::CardNum::TEN: return "T";
        case Card::CardNum::JACK: return "J";
        case Card::CardNum::QUEEN: return "Q";
        case Card::CardNum::KING: return "K";
        case Card::CardNum::ACE: return "A";
        case Card::CardNum::JOKER: return "*";
        // The remaining enumerators count from zero, so value 3 prints as "5".
        default: return std::to_string(static_cast<int>(*number) + 2);
    }
}

std::string SuitLetter(const Card& card) {
    if (!card.cardSuit) return "X";
    switch (*card.cardSuit) {
        case Card::CardSuit::DIAMOND: return "♦";
        case Card::CardSuit::CLUB: return "♣";
        case Card::CardSuit::HEART: return "♥";
        case Card::CardSuit::SPADE: return "♠";
        case Card::CardSuit::JOKER: return "*";
    }
    return "X";
}

}  // namespace

// An unknown seat or missing action skips only the acting player's part; the match-wide changes
// still apply.
void UpdateMatch(Match& match, const std::shared_ptr<model::ResponseMatchAction>& action) {
    if (!action) return;
    const auto* found = match.matchPlayers.Find(action->responseActionPlayerSeat);
    if (action->responseActionAction && found && *found) {
        model::MatchPlayer& actor = **found;
        actor.matchPlayerTimedout = action->responseTimeoutAction;
        const model::CardList& cards = action->responseActionCards;
        if (*action->responseActionAction == Match::Action::LAYOFF) {
            RemoveFromHand(actor, cards);
            // If the meld isn't found, the cards have still left the hand.
            if (auto* meld = match.matchMelds.Find(action->responseActionMeldIndex); meld && *meld) {
                model::CardList& onTable = (*meld)->meldCards;
                // Keeps the given order at either end: 3, 4 laid left of 5, 6, 7 gives 3, 4, 5, 6,
                // 7.
                onTable.insert(action->responseActionLayoffRight ? onTable.end() : onTable.begin(), cards.begin(),
                               cards.end());
                // Only ever set here, so a later layoff can't reopen a complete meld.
                if (action->responseActionMeldComplete) (*meld)->meldComplete = true;
            }
        } else if (*action->responseActionAction == Match::Action::MELD) {
            RemoveFromHand(actor, cards);
            if (action->responseActionMeldCriteria == Match::MeldCriteria::RUN) actor.matchPlayerHasPassport = true;
            auto meld = std::make_shared<model::MatchMeld>(action->responseActionMeldIndex,
                                                           action->responseActionMeldCriteria, cards);
            meld->meldComplete = action->responseActionMeldComplete;
            // Replaces any meld already stored under this index.
            match.matchMelds[action->responseActionMeldIndex] = meld;
        }
        actor.matchPlayerJokerPenalty = action->responsePlayerJokerPenalty;
        actor.matchPlayerPoints = action->responsePlayerPoints;
    }
    match.matchZibMultiplier = action->responseMatchZibMultiplier;
    for (const int seat : action->responseMatchDeadPlayerSeats) {
        if (auto* dead = match.matchPlayers.Find(seat); dead && *dead) (*dead)->matchPlayerDead = true;
    }
    // A null prompt is copied too; the console reads it as the end of the match.
    match.matchActionPrompt = action->responseMatchActionPrompt;
    for (const auto& [seat, score] : action->responseMatchPlayerScores) {
        if (auto* scored = match.matchPlayers.Find(seat); scored && *scored) (*scored)->matchPlayerScore = score;
    }
    // Shares the response with the caller, who shouldn't change it afterwards.
    match.matchActions.push_back(action);
}

std::string GetCardsInString(const model::CardList& cards) {
    std::string text;
    for (const auto& card : cards) {
        // Null cards are skipped; a ten of spades and an ace of hearts give "T♠A♥".
        if (card) text += NumberLetter(*card) + SuitLetter(*card);
    }
    return text;
}

}  // namespace Vantrel::Kestova::DevTools::DemoUtil

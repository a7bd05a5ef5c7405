// The cards of one match and the rules that move them. It knows no clock and sends nothing.
#pragma once

#include <variant>

#include "core/model/match_requests.h"
#include "match/rules/playable_option_search.h"
#include "platform/base/random.h"

namespace Vantrel::Kestova::LocalServer {

/// Keeps the match's record up to date. Cards, melds and actions in it are replaced rather than changed, so a message
/// may share them.
class Referee {
public:
    using Move = Match::RequestActionController;

    Referee(std::shared_ptr<model::Match> record, std::shared_ptr<const model::Lobby> lobby,
            std::vector<Match::CardCollection> hands, uint64_t seed);

    [[nodiscard]] int SeatCount() const { return static_cast<int>(hands_.size()); }
    [[nodiscard]] model::MatchPlayer& Player(int seat) const { return *record_->matchPlayers.at(seat); }
    [[nodiscard]] const Match::CardCollection& Hand(int seat) const { return hands_.at(seat); }
    /// None before the first turn and after the last.
    [[nodiscard]] std::optional<int> ActiveSeat() const { return activeSeat_; }

    /// For a match resumed from its record: the melds that the record lists.
    void RestoreMelds();
    /// Gives the turn to the first seat from `seat` on that can move, and answers those that died on the way.
    std::vector<int> PassTurnTo(int seat);

    /// The active seat's request as a legal move, or why it is none.
    [[nodiscard]] std::variant<Move, model::RummyResponseStatus> Judge(const model::RequestMatchAction& request) const;
    [[nodiscard]] Move ChooseMove();
    /// Plays a legal move of the active seat and passes the turn on. The action lacks its time, prompt and scores.
    [[nodiscard]] std::shared_ptr<model::ResponseMatchAction> Play(const Move& move);

    /// The seat's own copies of the cards; none unless it holds them all. Only the ids are trusted.
    [[nodiscard]] std::optional<Match::CardCollection> FromHand(int seat, const model::CardList& cards) const;
    /// Each seat's `matchPlayerTileSwapDiscardCards` go to the next seat.
    void SwapTiles();

private:
    void LayCards(const Move& move, model::ResponseMatchAction& action);
    void CountMove(const Move& move);
    void PassBombs(const Match::CardCollection& played, model::ResponseMatchAction& action);
    void RecordHand(int seat);

    std::shared_ptr<model::Match> record_;
    std::shared_ptr<const model::Lobby> lobby_;
    std::vector<Match::CardCollection> hands_;
    /// A meld's index is its position.
    Match::MeldList melds_;
    Random random_;
    std::optional<int> activeSeat_;
    /// The moves of the active seat.
    Match::PlayableOptionSearch search_;
};

}  // namespace Vantrel::Kestova::LocalServer

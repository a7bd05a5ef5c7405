// The state of one hand of rummy, and the numbered actions that change it. Maps with a number as key are by seat.
#pragma once

#include "core/model/card.h"
#include "core/model/lobby.h"
#include "core/model/message.h"

namespace Vantrel::model {

// Match holds these through shared_ptr, which accepts an incomplete type. Match itself must be
// defined first, because MatchMeld and ResponseMatchAction use its nested enums.
struct MatchActionPrompt;
struct MatchMeld;
struct MatchPlayer;
struct ResponseMatchAction;
struct ResponseTileSwap;

struct Match : Model {
    NESTED_ENUM(Action, AUTO, MELD, LAYOFF);
    NESTED_ENUM(MeldCriteria, RUN, SET);

    WireString _id;
    std::optional<Lobby::LobbyType> matchLobbyType;
    WireString matchLobbyID;
    WireString matchTableID;
    // Both defaults call the clock when the record is constructed, one after the other, so the two
    // dates of a new match may differ slightly. Do not test them for equality to find out whether
    // a match was ever updated.
    DateTime matchCreatedDate = DateTime::Now();
    DateTime matchUpdatedDate = DateTime::Now();
    std::optional<DateTime> matchEndDate;
    int matchSequence = 0;
    // With kPresent the list starts out present but empty. List fields without it, such as
    // matchPlayerBombs, start out absent.
    CardList matchDeckCards = kPresent;
    WireMap<int, std::shared_ptr<MatchMeld>> matchMelds = kPresent;  ///< by meld index
    // Leads from a player's ID to the seat, which is then the key into matchPlayers. A change of
    // seating has to update both maps.
    WireMap<std::string, int> matchPlayerSeats = kPresent;
    WireMap<int, std::shared_ptr<MatchPlayer>> matchPlayers = kPresent;
    std::shared_ptr<ResponseTileSwap> matchTileSwap;
    WireList<std::shared_ptr<ResponseMatchAction>> matchActions = kPresent;
    std::shared_ptr<MatchActionPrompt> matchActionPrompt;
    // Starts at -1, so an unset seat cannot be taken for seat 0.
    int matchStartingSeat = -1;
    // Starts at 1, which changes nothing when multiplied, whereas the counters around it start at
    // 0.
    int matchZibMultiplier = 1;
    int matchJokersPlayed = 0;
    int64_t matchSeed = 0;
    bool matchSeedModified = false;
    bool matchPreset = false;
    bool matchHasBoss = false;
    bool matchHasWeekdayChampionAttempt = false;
    bool matchHasBaWangAttempt = false;

    void Describe(WireFields& f);
};

struct MatchMeld : Model {
    int meldIndex = -1;
    std::optional<Match::MeldCriteria> meldCriteria;
    CardList meldCards = kPresent;
    bool meldComplete = false;

    MatchMeld() = default;
    // Takes the cards by value and moves them in. meldComplete stays false whatever the cards are,
    // so the caller sets it for a meld that is already full.
    MatchMeld(int index, std::optional<Match::MeldCriteria> criteria, CardList cards)
        : meldIndex(index), meldCriteria(criteria), meldCards(std::move(cards)) {}
    void Describe(WireFields& f);
};

/// One seat's settlement.
struct MatchPlayerScore : Model {
    int matchPlayerRank = 0;
    // 1.0 is neutral: a score that is given no modifier leaves an amount multiplied by it
    // unchanged.
    double matchPlayerWinModifier = 1.0;
    int matchPlayerPointDiff = 0;
    WireMap<int, int64_t> matchPlayerIndividualWinnings = kPresent;
    int64_t matchPlayerTotalWinnings = 0;
    int64_t matchPlayerModifiedWinnings = 0;
    int64_t matchPlayerChipBoostWinnings = 0;
    WireMap<int, int64_t> matchPlayerIndividualRatingGains = kPresent;
    int64_t matchPlayerTotalRatingGain = 0;

    void Describe(WireFields& f);
};

/// One seat, with the player's public profile as it was when the match began.
struct MatchPlayer : Model {
    WireString matchPlayerID;
    int matchPlayerSeat = -1;
    int matchPlayerChipBoost = 0;
    bool matchPlayerAttemptingWeekdayChampion = false;
    bool matchPlayerAttemptingBaWang = false;
    bool matchPlayerBoss = false;

    WireString matchPlayerName;
    WireString matchPlayerAvatar;
    int64_t matchPlayerChips = 0;
    int64_t matchPlayerLobbyChips = 0;  ///< the balance in the lobby's currency
    int64_t matchPlayerLevel = 0;
    int64_t matchPlayerRating = 0;
    // Belongs to the copied profile. The rank reached in this match is the field of the same name
    // in MatchPlayerScore.
    int64_t matchPlayerRank = 1;
    WireString matchPlayerEquippedBorder;
    WireString matchPlayerEquippedSparkle;
    int64_t matchPlayerEquippedSparkleLevel = 1;
    WireMap<std::string, int64_t> matchPlayerBorders = kPresent;
    int64_t matchPlayerEquippedBorderLevel = 0;
    int64_t matchPlayerStaminaCapacity = 0;
    int64_t matchPlayerBossLevel = 0;
    int64_t matchPlayerBossHP = 0;
    bool matchPlayerFrenzy = false;

    bool matchPlayerTimedout = false;
    // Kept apart from matchPlayerCards because a hidden hand is an empty list: a hidden hand of 9
    // cards shows as no cards here and a count of 9.
    int matchPlayerRemainingCards = 0;
    CardList matchPlayerCards = kPresent;  ///< empty for a hand that is hidden
    // Absent until a swap fills them in, unlike matchPlayerCards, which is present from the start.
    CardList matchPlayerTileSwapDiscardCards;
    CardList matchPlayerTileSwapObtainedCards;
    bool matchPlayerTileSwapAvailable = false;
    bool matchPlayerHasPassport = false;  ///< the first meld, a run, has been played
    bool matchPlayerDead = false;
    int matchPlayerDeadSequence = 0;
    int matchPlayerJokerPenalty = 0;
    int matchPlayerPoints = 0;
    WireList<int> matchPlayerBombs;  ///< the multiplier of each bomb in the hand
    // Null until a settlement is attached, so test it before reading.
    std::shared_ptr<MatchPlayerScore> matchPlayerScore;

    int matchPlayerMelds = 0;
    int matchPlayerLayoffs = 0;
    int matchPlayerLongestRun = 0;
    int matchPlayerLongestSet = 0;
    int matchPlayerZibMultipliersMade = 0;
    int matchPlayerHighestZibPlayed = 0;
    int matchPlayerMostJokersInAMove = 0;
    WireMap<std::string, int> matchPlayerEmotesUsed = kPresent;

    void Describe(WireFields& f);
};

/// Whose move the server waits for, and until when.
struct MatchActionPrompt : Model {
    // One type serves both kinds of prompt: true calls for a RequestTileSwap, false for a
    // RequestMatchAction.
    bool tileSwapPrompt = false;
    // Both kinds of answer carry this ID back as requestPromptID, which ties them to one prompt
    // and not merely to a seat.
    WireString promptID;
    WireString promptPlayerID;
    int promptPlayerSeat = -1;
    bool promptPlayerTimedout = false;  ///< the server plays for this seat
    // The constructor stores the time it is given and adds no countdown. A prompt built with
    // 12:00:00 is due at 12:00:00 until the caller moves the date on by the time allowed.
    DateTime promptTimeoutDate;

    MatchActionPrompt() = default;
    /// With a fresh id.
    MatchActionPrompt(const MatchPlayer& player, DateTime serverTime);
    void Describe(WireFields& f);
};

/// Sent to every seat, and kept in the match's history. The `responsePlayer…` fields are the mover's, after the move.
struct ResponseMatchAction : Response<ResponseMatchAction> {
    int responseSequence = 0;  ///< from 1, without gaps
    bool responseTimeoutAction = false;
    int responseActionPlayerSeat = -1;
    std::optional<Match::Action> responseActionAction;
    // -1 stands for no meld, as in MatchMeld, since 0 can be an index.
    int responseActionMeldIndex = -1;
    std::optional<Match::MeldCriteria> responseActionMeldCriteria;
    bool responseActionLayoffRight = false;
    CardList responseActionCards;
    bool responseActionMeldComplete = false;

    // The bomb has its own seat, points and bomb list because the `responsePlayer…` fields
    // describe the mover only. The seat stays -1 when no bomb is filled in.
    int responseBombPlayerSeat = -1;
    CardList responseBombCards;
    int responseBombPlayerPoints = 0;
    WireList<int> responseBombPlayerBombs;

    int responsePlayerRemainingCards = 0;
    int responsePlayerJokerPenalty = 0;
    int responsePlayerPoints = 0;
    WireList<int> responsePlayerBombs;
    // Starts at 0, not at the neutral 1 of matchZibMultiplier, so whoever builds the response must
    // copy the match's value in.
    int responseMatchZibMultiplier = 0;
    int responseMatchJokersPlayed = 0;
    WireList<int> responseMatchDeadPlayerSeats;
    std::shared_ptr<MatchActionPrompt> responseMatchActionPrompt;
    WireMap<int, std::shared_ptr<MatchPlayerScore>> responseMatchPlayerScores;

    void Describe(WireFields& f) override;
};

// Serves as a message and also as the record kept in matchTileSwap, so the stored copy has the
// response envelope too.
struct ResponseTileSwap : Response<ResponseTileSwap> {
    // One seat's part of the swap. It is no message of its own and has no envelope; its place in
    // the map tells whose it is.
    struct PlayerTileSwap {
        CardList discardedCards;
        CardList obtainedCards;
        CardList bombCards;
        bool dead = false;
        int jokerPenalty = 0;
        int points = 0;

        void Describe(WireFields& f);
    };

    bool responseTilesSwapped = false;
    WireMap<int, std::shared_ptr<PlayerTileSwap>> responsePlayerTileSwaps;
    std::shared_ptr<MatchActionPrompt> responseMatchActionPrompt;

    void Describe(WireFields& f) override;
};

}  // namespace Vantrel::model

// One stake level of one kind of game, with every rule and timing of its matches. Times are in milliseconds.
#pragma once

#include "core/model/countdown.h"
#include "core/model/game_currency.h"
#include "core/model/util.h"

namespace Vantrel::model {

struct Lobby : Model {
    NESTED_ENUM(LobbyType, TUTORIAL, NORMAL, NORMAL_4P, NORMAL_3P, TILESWAP_4P, TILESWAP_3P, DEBUG_4P, DEBUG_3P,
                TOURNAMENT_18JOKERS, TOURNAMENT_TILESWAP, TOURNAMENT_BOMB, BOSS_CHALLENGE, PRIVATE_ROOM);

    WireString lobbyID;
    std::optional<LobbyType> lobbyType;
    int lobbyNum = 1;
    int lobbyPlayerCount = 4;
    WireString lobbyDisplayID;
    std::optional<GameCurrency::CurrencyType> lobbyChipCurrency = GameCurrency::CurrencyType::CHIPS;
    std::shared_ptr<NumberRange<int64_t>> lobbyChipRequirements;

    int lobbyDecks = 2;
    int lobbySuits = 4;
    int lobbyJokers = 6;
    int lobbyPlayerCards = 20;
    int lobbyTileSwaps = 0;
    int lobbyInitialBombs = 0;
    int lobbyInitialBombMultiplier = 2;
    int lobbyMinMeldSize = 3;
    bool lobbyJokerPenalty = true;
    int lobbyMinZibRunSize = 5;
    int lobbyMinZibSetSize = 4;
    int lobbyMinZibJokers = 2;

    int64_t lobbyBaseBet = 1;
    WireMap<int, double> lobbyWinModifiers;
    int64_t lobbyExpGain = 0;
    int lobbyStaminaCost = 1;
    WireMap<int, int64_t> lobbyChipBoostGemCosts;  ///< by boost, in per cent
    WireMap<int, int64_t> lobbyFrenzyChipBoostGemCosts;

    int64_t lobbyTileSwapCountdownTime = 15000;
    int64_t lobbyPromptCountdownTime = 15000;
    int64_t lobbyMinPromptCountdownTime = 10000;
    int64_t lobbyFirstPromptCountdownTime = 30000;  ///< until the seat has its passport
    int64_t lobbyTileSwapAnimationTime = 5000;
    int64_t lobbyBombAnimationTime = 2000;
    int64_t lobbyDeadAnimationTime = 2000;
    int64_t lobbyCheckTablePlayersReadyTime = 10000;

    WireList<std::string> lobbyQuestGroupsContributed;
    bool lobbyCanCompleteAchievements = false;
    WireString lobbyEventType;  ///< empty for an ordinary lobby
    int64_t lobbyFrenzyMillisBeforeClose = 0;
    bool lobbyCanAttemptBawang = false;
    bool lobbyMasked = false;  ///< the seats' badges are hidden
    int64_t lobbyJoinDelay = 0;

    int privateRoomRounds = 0;
    WireMap<int, int64_t> privateRoomRoundsKeyCosts;
    WireList<int> privateRoomTileSwapsOptions;
    WireList<int> privateRoomBombsOptions;
    WireList<int64_t> privateRoomCountdownTimeOptions;
    WireList<int> privateRoomJokersOptions;
    WireList<bool> privateRoomJokerPenaltyOptions;
    WireList<int64_t> privateRoomBaseBetOptions;
    bool privateRoomVoiceChat = false;
    WireList<bool> privateRoomVoiceChatOptions;
    std::shared_ptr<Countdown> privateRoomInvitationCountdown;
    WireMap<int, std::shared_ptr<Countdown>> privateRoomRoundsMatchesCountdown;
    std::shared_ptr<Countdown> privateRoomVisibleCountdown;
    int privateRoomAbandonRequirement = 0;

    [[nodiscard]] bool IsBomb() const {
        return lobbyType == LobbyType::TOURNAMENT_BOMB ||
               (lobbyType == LobbyType::PRIVATE_ROOM && lobbyInitialBombs > 0);
    }
    void Describe(WireFields& f);
};

}  // namespace Vantrel::model

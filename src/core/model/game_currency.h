// An amount of anything that can be won, spent or counted.
#pragma once

#include "core/codec/record.h"

namespace Vantrel::model {

struct GameCurrency : Model {
    NESTED_ENUM(CurrencyType, USCENTS, ADS_WATCHED, CHIPS, GEMS, CASH_GEMS, EXP, RATING, STAMINA, STAMINA_PERCENT,
                CHIP_BOOST_TOKEN, SMALL_MARY_TOKEN, BORDER, AVATAR, RANDOM_AVATAR, SPARKLE, BOSS_CHALLENGE_PROGRESS,
                BOSS_CHALLENGE_LEVEL, PRIVATE_ROOM_KEY, PRIVATE_ROOM_POINTS, EMOTE, RANDOM_REWARD, VIP_MEMBERSHIP_DAYS,
                INVESTMENT_PACK_DAYS, TOURNAMENT_CHIPS_18JOKERS, TOURNAMENT_CHIPS_TILESWAP, TOURNAMENT_CHIPS_BOMB,
                BAWANG_TOKEN, HIGHEST_LOBBY, LEVEL, RANK, FREE_SMALL_MARY_SPIN, SYSTEM_CHIPS, SYSTEM_LOBBY_CHIPS,
                MATCHES_PLAYED, MATCHES_WON, PLAYER_BANKRUPTS, LOBBY_CHIP_BANKRUPTS, DEMOTION_PACKS_TRIGGERED,
                RECOVERY_PACKS_TRIGGERED, POPUP_PACKS_SHOWN, QUESTS_COMPLETED, ACHIEVEMENTS_COMPLETED, FRIENDS_REMOVED,
                FRIEND_GIFTS_SENT, FRIEND_GIFTS_CLAIMED, BOSS_HP, BOSS_SPAWN, EMOTES_USED);
    NESTED_ENUM(CurrencySource, NEW_PLAYER, LOGIN, REGEN, LEVEL_UP, BOT_REPLENISH, FREE_GIFT, MAIL, QUEST, ACHIEVEMENT,
                SMALL_MARY, LOGIN_REWARD, VIP_MEMBERSHIP, INVESTMENT_PACK, BOSS_REWARD, RENAME, REDEMPTION, REFERRAL,
                TOPUP, WATCH_AD, CURRENCY_EXCHANGE, SHOW_POPUP_PACK, BUY_BAWANG_TOKEN, PLAY_MATCH, MATCH_WINNINGS,
                WIN_MODIFIER, CHIP_BOOST, WEEKDAY_CHAMPION_ATTEMPT, BAWANG_ATTEMPT, BAWANG_WIN, LEADERBOARD_REWARD,
                LEADERBOARD_MILESTONE_REWARD, LEADERBOARD_RESET, FRIEND_REQUEST, FRIEND_REFERRAL, SEND_FRIEND_GIFT,
                CLAIM_FRIEND_GIFT, CREATE_PRIVATE_ROOM, CANCEL_PRIVATE_ROOM, REFUND_PRIVATE_ROOM, GM_CONSOLE);

    std::optional<CurrencyType> currencyType;
    WireString currencyTypeDetail;  ///< which frame, avatar, sparkle, emote or reward group
    WireString currencySource;      ///< a text, so that a reason unknown to this client survives
    WireString currencySourceDetail;
    int64_t currencyAmount = 0;  ///< negative for a cost
    bool capped = false;

    GameCurrency() = default;
    GameCurrency(CurrencyType type, WireString sourceDetail, int64_t amount)
        : currencyType(type), currencySourceDetail(std::move(sourceDetail)), currencyAmount(amount) {}
    GameCurrency(CurrencyType type, CurrencySource source, WireString sourceDetail, int64_t amount)
        : GameCurrency(type, std::move(sourceDetail), amount) {
        currencySource = NameOf(source);
    }
    void Describe(WireFields& f);
};

using CurrencyList = WireList<std::shared_ptr<GameCurrency>>;

}  // namespace Vantrel::model

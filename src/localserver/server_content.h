// The server's data, from content/server/: the configuration that clients get, and the rules that they never see.
#pragma once

#include "core/model/game_config.h"
#include "core/model/login.h"

namespace Vantrel::Kestova::LocalServer {

struct HouseRules {
    /// A code that the house gives out. Without dates it is always open; without a limit any number may use it.
    struct Code {
        model::CurrencyList rewards;
        std::optional<DateTime> opens, closes;
        /// How many players may redeem it in all; 0 for no limit.
        int uses = 0;
        void Describe(WireFields& f);
    };

    std::shared_ptr<model::ConfigServerStatus> status;
    WireList<std::string> startingAvatars;
    /// Enough for the cheapest private room.
    int64_t startingPrivateRoomKeys = 0;
    WireList<std::shared_ptr<model::Mail>> welcomeMails;
    /// A welcome mail lasts two weeks, unless named here with its hours.
    WireMap<std::string, int> welcomeMailHours;
    model::CurrencyList levelUpRewards;
    /// By the number of seats, then by place.
    WireMap<int, WireList<int>> ratingByPlace;
    /// Offers in the category "bankruptcy" are only for a player with fewer chips than this.
    int64_t bankruptBelow = 0;
    /// The offers that are also proposed by themselves, by exchange id, with their priority; the client proposes them
    /// from level 5 on.
    WireMap<std::string, int> popupPriorities;
    /// How long a proposed offer stays proposed once the player has been shown it.
    int64_t popupMinutes = 0;
    WireMap<std::string, Code> redemptionCodes;
    /// What a player's own promotion code gives a friend who redeems it; each player may redeem one friend's code.
    model::CurrencyList referralRewards;
    WireList<std::string> botNames;
    /// The draw's weights of each random reward group of the configuration, in the order of its rewards; a group
    /// without them draws each reward as often as the others.
    WireMap<std::string, WireList<int>> randomRewardWeights;

    void Describe(WireFields& f);
};

class ServerContent {
public:
    /// Throws a `ContentError` for a value that does not fit, or a name that no record has.
    ServerContent();

    /// Brings the parts that move with the calendar up to date: the seasons, and the week of each punch card.
    void TurnCalendarTo(DateTime now);

    model::GameConfig config;
    HouseRules rules;

private:
    void FillInLobbies();
    void FillInKeys();
    /// Refuses level tables that are not numbered 1, 2 … in order, and names where each boss reward comes from.
    void FillInBosses();
    /// Gives each random reward its weight, and refuses weights for a group that the configuration lacks, a count
    /// that is not that of the group's rewards, a weight below zero and a group that nothing can be drawn from.
    void FillInWeights();
};

}  // namespace Vantrel::Kestova::LocalServer

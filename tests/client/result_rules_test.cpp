/*
 * Checks the rules applied after a match: whether a player's balance demotes them to a lower
 * lobby, and whether a replay is offered. The demotion tests share a fixture of four lobbies,
 * whose display ids must match configurations adopted into the catalog, because the names in a
 * demotion come from there. The replay tests need no fixture and build their tables and players by
 * hand.
 */
#include "client/result_rules.h"

#include "client/lobby_configs.h"
#include "core/model/lobby.h"
#include "core/model/table.h"
#include "platform/content/catalog.h"
#include "support/engine_test.h"

namespace Vantrel::Kestova {
namespace {

using model::Lobby;
using Lobbies = OrderedMap<int, std::shared_ptr<Lobby>>;

/// Stone from 0 chips, Bronze from 10,000, Silver from 100,000, and a Silver again from 300,000 (the same look at a
/// higher stake), each with its display configuration.
class LobbyDemotions : public EngineTest {
protected:
    LobbyDemotions() {
        // Three configurations serve four lobbies, since lobbies 3 and 4 share the Silver one.
        for (const char* name : {"Stone", "Bronze", "Silver"}) {
            auto display = std::make_unique<LobbyDisplayConfig>();
            display->displayId = name;
            display->lobbyName = name;
            displays.push_back(Catalog::Adopt(std::move(display)));
        }
        Add(1, "Stone", 0);
        Add(2, "Bronze", 10'000);
        Add(3, "Silver", 100'000);
        Add(4, "Silver", 300'000);
    }

    // The map key and the lobby's own number are kept equal. Only the minimum of the chip range is
    // set.
    void Add(int number, const char* display, int64_t minimum) {
        auto lobby = std::make_shared<Lobby>();
        lobby->lobbyNum = number;
        lobby->lobbyDisplayID = display;
        lobby->lobbyChipRequirements = std::make_shared<model::NumberRange<int64_t>>();
        lobby->lobbyChipRequirements->min = minimum;
        lobbies[number] = lobby;
    }

    Lobbies lobbies;
    // Holds the references for as long as the fixture lives.
    std::vector<Ref<Asset>> displays;
};

TEST_F(LobbyDemotions, ABalanceBelowThePlayedLobbyDemotesToTheRichestThatItReaches) {
    struct Case {
        const char* matchType;
        int played;
        int64_t chips;
        std::optional<LobbyDemotion> expected;
    };
    // A demotion needs a balance under the played lobby's minimum, and goes to the highest lobby
    // whose minimum is still met: from Silver, 99,999 reaches Bronze, while 5,000 misses Bronze's
    // 10,000 and lands in Stone. The last three rows repeat the balance and lobby of the first, so
    // only the match type stops them.
    for (const Case& c : std::vector<Case>{
             {"NORMAL_4P", 2, 500, LobbyDemotion{"Bronze", "Stone"}},
             {"NORMAL_4P", 2, 10'000, std::nullopt},  // exactly the minimum keeps the lobby
             {"NORMAL_4P", 2, 9'999, LobbyDemotion{"Bronze", "Stone"}},
             {"NORMAL_4P", 3, 99'999, LobbyDemotion{"Silver", "Bronze"}},
             {"NORMAL_4P", 3, 5'000, LobbyDemotion{"Silver", "Stone"}},
             {"NORMAL_4P", 2, 500'000, std::nullopt},  // a promotion is no demotion
             {"NORMAL_4P", 4, 150'000, std::nullopt},  // down to a lobby of the same name
             {"NORMAL_4P", 1, -5, std::nullopt},       // nothing is below the first
             {"NORMAL_4P", 9, 500, std::nullopt},      // the played lobby is not configured
             {"PRIVATE_ROOM", 2, 500, std::nullopt},
             {"BOSS_CHALLENGE", 2, 500, std::nullopt},
             {"TUTORIAL", 2, 500, std::nullopt},
         }) {
        EXPECT_EQ(FindLobbyDemotion(c.matchType, &lobbies, c.played, c.chips), c.expected)
            << c.matchType << " " << c.played << " " << c.chips;
    }
}

TEST_F(LobbyDemotions, ATypeOfOneLobbyOrNoneDemotesNobody) {
    EXPECT_FALSE(FindLobbyDemotion("NORMAL_4P", nullptr, 2, 500));
    // 500 chips are below lobby 2's minimum, but this map has no other lobby to fall to.
    const Lobbies one{{2, lobbies[2]}};
    EXPECT_FALSE(FindLobbyDemotion("NORMAL_4P", &one, 2, 500));
    // Lobby 1 is where 500 chips would lead. Without a configuration for its display id there is
    // no demotion at all, rather than one with a blank name.
    lobbies[1]->lobbyDisplayID = "Unknown";
    EXPECT_FALSE(FindLobbyDemotion("NORMAL_4P", &lobbies, 2, 500)) << "a lobby with no name to show";
}

TEST(Replay, IsOfferedButInAPrivateRoomOrAfterAnEventAttempt) {
    const auto player = [](bool weekday, bool token) {
        auto seated = std::make_shared<model::TablePlayer>();
        seated->playerAttemptingWeekdayChampion = weekday;
        seated->playerAttemptingBaWang = token;
        return seated;
    };
    const auto table = [](std::optional<Lobby::LobbyType> type) {
        model::Table made;
        // With no type the table keeps a null lobby, which the rule has to accept.
        if (type) {
            made.tableLobby = std::make_shared<Lobby>();
            made.tableLobby->lobbyType = type;
        }
        return made;
    };
    struct Case {
        std::optional<Lobby::LobbyType> lobbyType;
        std::shared_ptr<model::TablePlayer> human;
        bool offered;
    };
    // Either attempt flag alone withdraws the offer, and so does a private room. Missing
    // knowledge, a null player or a null lobby, leaves it standing.
    for (const Case& c : std::vector<Case>{
             {Lobby::LobbyType::NORMAL_4P, player(false, false), true},
             {Lobby::LobbyType::NORMAL_4P, nullptr, true},  // the seat is not known
             {std::nullopt, player(false, false), true},    // the table's lobby is gone
             {Lobby::LobbyType::TOURNAMENT_BOMB, player(false, false), true},
             {Lobby::LobbyType::PRIVATE_ROOM, player(false, false), false},
             {Lobby::LobbyType::NORMAL_4P, player(true, false), false},
             {Lobby::LobbyType::NORMAL_3P, player(false, true), false},
         }) {
        // The rule gets a raw pointer, which may be null; the case keeps the ownership.
        EXPECT_EQ(OffersReplay(table(c.lobbyType), c.human.get()), c.offered)
            << (c.lobbyType ? NameOf(*c.lobbyType) : "no lobby") << " " << (c.human != nullptr);
    }
}

TEST(Replay, TheHumanIsFoundByHisSeatNotByTheEntrysNumber) {
    model::Table table;
    for (const int seat : {2, 0}) {
        auto player = std::make_shared<model::TablePlayer>();
        player->playerSeat = seat;
        player->playerAttemptingBaWang = seat == 2;
        // Keys and seats are crossed on purpose: seat 2 is stored under key 0 and seat 0 under key
        // 1. A lookup by key would find the flagged player for seat 0 and fail.
        table.tablePlayers[seat == 2 ? 0 : 1] = player;
    }
    // A null entry has to be stepped over during the search, and asking for its number gives null.
    table.tablePlayers[3] = nullptr;
    ASSERT_TRUE(SeatedPlayer(table, 2));
    EXPECT_TRUE(SeatedPlayer(table, 2)->playerAttemptingBaWang);
    EXPECT_FALSE(SeatedPlayer(table, 0)->playerAttemptingBaWang);
    EXPECT_FALSE(SeatedPlayer(table, 3)) << "an empty seat";
}

}  // namespace
}  // namespace Vantrel::Kestova

// Which feature controller the client makes at the first login, and what each is handed at a later login, at a
// configuration that came by itself and at an update of the player.
#include "client/announcement_controller.h"
#include "client/shop_controller.h"
#include "core/model/lobby.h"
#include "event_test.h"
#include "events/bawang_controller.h"
#include "events/boss_battle_controller.h"
#include "events/boss_challenge_controller.h"
#include "events/event_mode_controller.h"
#include "events/leaderboard_controller.h"
#include "events/private_room_controller.h"
#include "events/weekday_champion_controller.h"
#include "platform/scene/node.h"

namespace Vantrel::Kestova {
namespace {

using Names = std::vector<std::string>;

class FeatureControllers : public EventTest {
protected:
    // Has the client ask for its configuration outside a login. The answer is a copy with equal
    // contents, so a test can tell by the pointer alone which controllers were handed the new one.
    void Refresh() {
        const auto reply = Succeeded<model::ResponseGameConfig>();
        reply->responseGameConfig = std::make_shared<model::GameConfig>(*client->GameConfig);
        server.Answer<model::RequestGameConfig>(reply);
        client->DoRequestGameConfig();
        server.Settle();
    }
    // Keeps the order of the child nodes, so a comparison checks the order of the controllers as
    // well as their names.
    [[nodiscard]] Names Made() const {
        Names names;
        for (const Ref<Node>& child : client->GetNode()->Children()) names.push_back(child->Name());
        return names;
    }
};

TEST_F(FeatureControllers, EachIsMadeOnceAndHandedWhatItsEntrySays) {
    // Set before the login because the login itself asks for the richest players; the single row
    // makes "r1" the expected answer.
    AnswerBoards(Board({"r1:1:900"}, false));
    LogIn();
    // The mail, the quests and the achievements come with the player's mirror.
    EXPECT_EQ(Made(), (Names{"Mail Controller", "Quest Controller", "Achievement Controller", "Shop Controller",
                             "Leaderboard Controller", "Announcement Controller", "BossBattle Controller",
                             "Boss Challenge Controller", "Weekday Champion Controller", "Bawang Controller",
                             "Private Room Controller"}));
    EXPECT_EQ(Logged("Creating boss battle controller"), 1);
    EXPECT_EQ(Logged("Creating boss Challenge controller"), 1);

    // Made with the configuration and the player; handed the configuration of a later login, and of a refresh.
    struct Row {
        const char* name;
        Ref<FeatureController> controller;
        // Whether a configuration that comes outside a login reaches this controller. Those marked
        // false keep the one from the last login.
        bool refreshed;
    };
    // The references are taken once, so the later loops look at the objects made at the first
    // login, even if the client were to hold others by then.
    const std::vector<Row> rows = {{"BossBattle", client->BossBattle, false},
                                   {"BossChallenge", client->BossChallenge, false},
                                   {"WeekdayChampion", client->WeekdayChampion, true},
                                   {"Bawang", client->Bawang, false},
                                   {"PrivateRoom", client->PrivateRoom, false}};
    const Ref<IPlayerController> mirror = client->Player;
    for (const Row& row : rows) {
        ASSERT_TRUE(row.controller) << row.name;
        EXPECT_EQ(row.controller->Config(), client->GameConfig) << row.name;
        EXPECT_EQ(row.controller->Player(), mirror) << row.name;
    }
    const auto shop = client->Shop;
    const auto board = client->Leaderboard;
    const auto announcements = client->Announcement;
    EXPECT_EQ(client->Leaderboard->RichestPlayerIdCache, "r1");
    // Emptied so that finding "r1" after the next login proves it was filled in again, not just
    // left over.
    client->Leaderboard->RichestPlayerIdCache.clear();
    // Compared after the second login and the refresh: neither may send another board request
    // while the stored reply still serves.
    const size_t boardsAsked = BoardRequests();

    LogIn();
    const auto second = client->GameConfig;
    EXPECT_EQ(Made().size(), 11U);
    EXPECT_EQ(client->Shop, shop);
    EXPECT_EQ(client->Leaderboard, board);
    EXPECT_EQ(client->Leaderboard->RichestPlayerIdCache, "r1");  // asked again, and answered from the last board
    EXPECT_EQ(client->Announcement, announcements);
    // Addresses are compared, not contents: the controller gives out the configuration's own list,
    // so the address tells which configuration it reads.
    EXPECT_EQ(&client->Announcement->Announcements(), &second->announcements);
    for (const Row& row : rows) EXPECT_EQ(row.controller->Config(), second) << row.name;
    EXPECT_EQ(Logged("Creating boss battle controller"), 1);

    Refresh();
    const auto third = client->GameConfig;
    // Guards the checks below. Were both the same object, the loop would pass without showing who
    // was refreshed.
    ASSERT_NE(third, second);
    EXPECT_EQ(&client->Announcement->Announcements(), &third->announcements);
    for (const Row& row : rows) EXPECT_EQ(row.controller->Config(), row.refreshed ? third : second) << row.name;
    EXPECT_EQ(BoardRequests(), boardsAsked);  // the richest players are still young enough

    // Every one of them follows the player, and the shop forgets the purchase it held.
    auto bawangLobby = std::make_shared<model::Lobby>();
    bawangLobby->lobbyNum = 3;
    bawangLobby->lobbyCanAttemptBawang = true;
    // Reached through the controller because after the refresh it still holds the second
    // configuration, not the client's current one. The reference matters too: a lobby part made
    // here must land in that configuration.
    auto& lobbies = client->Bawang->Config()->configLobby;
    if (!lobbies) lobbies = std::make_shared<model::ConfigLobby>();
    // The map key and lobbyNum agree on 3, the number BawangLobbies() has to give back for this
    // lobby type.
    lobbies->configLobbyMap["NORMAL_3P"][3] = bawangLobby;
    // Planted so that its absence after the update shows that the shop cleared it.
    client->Shop->updatedPlayerAfterPurchase = player;
    // Both lines were already logged during the logins, so the counts are taken here and the
    // update must add exactly one to each.
    const int weekdaySetUps = Logged("WeekdayChampionController: week");
    const int challengeStates = Logged("Current event: BOSS_CHALLENGE");
    // A copy, so the 7 keys and the gauge of 42 can reach the controllers through UpdateAccount
    // alone and not through a player object they already share.
    auto record = std::make_shared<model::Player>(*player);
    record->playerPrivateRoomKeys = 7;
    record->playerBossSpawnGauge = 42;
    client->UpdateAccount(record);
    EXPECT_EQ(client->PrivateRoom->RoomTokens(), 7);
    EXPECT_EQ(client->BossBattle->BossSpawnGauge(), 42);
    EXPECT_EQ(client->Bawang->BawangLobbies().ValueOr("NORMAL_3P"), 3);
    EXPECT_EQ(Logged("WeekdayChampionController: week"), weekdaySetUps + 1);
    EXPECT_EQ(Logged("Current event: BOSS_CHALLENGE"), challengeStates + 1);
    EXPECT_FALSE(client->Shop->updatedPlayerAfterPurchase);
}

TEST_F(FeatureControllers, AConfigurationWithoutEventsUnlinksTheEventModes) {
    LogIn();
    // Makes sure there is a link to undo; otherwise the checks at the end would hold from the
    // beginning.
    ASSERT_TRUE(client->Bawang->EventModeController);
    config->configEvent = nullptr;
    ExpectError("Event should not be null");
    LogIn();
    EXPECT_EQ(Logged("The configuration has no events"), 1);
    for (const char* key : {"WEEKDAY_CHAMPION_WEEK", "BAWANG", "BOSS", "BOSS_CHALLENGE"}) {
        // The entry must remain with an empty value. ValueOr alone could not show this, since it
        // gives the same empty result for a key that is missing.
        ASSERT_TRUE(client->EventModes.contains(key)) << key;
        EXPECT_FALSE(client->EventModes.ValueOr(key)) << key;
    }
    // The controllers hold links of their own beside the client's map, and these must be emptied
    // as well, or they would go on using a mode the configuration no longer has.
    EXPECT_FALSE(client->WeekdayChampion->EventModeController);
    EXPECT_FALSE(client->Bawang->EventModeController);
    EXPECT_FALSE(client->BossBattle->EventModeController);
    EXPECT_FALSE(client->BossChallenge->EventModeController);
}

}  // namespace
}  // namespace Vantrel::Kestova

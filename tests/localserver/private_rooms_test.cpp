/*
 * Plays private rooms through the requests a client sends, from creation and joining by code to
 * rounds, votes and restarts. The fixture's ann creates most of the rooms, and further clients
 * join on the same in-memory server. A request's own outcome is read from its reply, while news
 * for other clients is read from what they have heard after the clock has run for a moment. A
 * round needs its seated people ready and leaves its result in the room's table. Keys, rooms and
 * running matches have to come back after Restart, which keeps only what is on the disk.
 */
#include <filesystem>

#include "core/codec/json_util.h"
#include "core/model/game_config.h"
#include "localserver/world.h"
#include "platform/device/profile.h"
#include "server_test.h"

namespace Vantrel::Kestova::LocalServer {
namespace {

using namespace model;

/// Three players, two rounds: what a new player's key buys.
CreateRoomOptions TwoRounds() {
    // Designated initialisers must keep the order in which the struct declares its fields.
    // tileSwaps is left out and so keeps its default.
    return {.lobbyNum = 1, .rounds = 2, .countdownTime = 20000, .jokers = 6, .jokerPenalty = true, .baseBet = 5};
}

// The helpers play as any client that is passed in, so one test can hold several people. Those
// that return a value use EXPECT, since a gtest ASSERT needs a function that returns void.
class PrivateRooms : public ServerTest {
protected:
    // A refused creation fails the test here but does not stop it, and the caller still gets the
    // reply's table.
    std::shared_ptr<Table> Create(TestClient& client, const CreateRoomOptions& options = TwoRounds()) {
        const auto reply = client.Ask<ResponseCreatePrivateRoom>(RequestCreatePrivateRoom(options));
        EXPECT_EQ(reply->responseStatus, "SUCCESS");
        return reply->responseTable;
    }
    // Hands back the whole reply, because tests look at the status of refused joins as well as at
    // the table.
    static std::shared_ptr<ResponseJoinTable> Join(TestClient& client, const std::string& code) {
        return client.Ask<ResponseJoinTable>(RequestJoinPrivateRoom(code));
    }
    // Needs a client that has heard at least one ResponseJoinTable, since back() on an empty list
    // is undefined.
    static std::shared_ptr<Table> LastTable(const TestClient& client) {
        return client.Heard<ResponseJoinTable>().back()->responseTable;
    }
    /// Nobody moves, so the server plays for them.
    static void AwaitEnds(TestClient& client, size_t count) {
        for (int second = 0; second < 1800 && client.Heard<ResponseMatchEnd>().size() < count; ++second)
            RunFor(1, 0.25);
        // A failed ASSERT leaves only this helper, so the calling test still goes on. More ends
        // than asked for fail as well.
        ASSERT_EQ(client.Heard<ResponseMatchEnd>().size(), count);
    }
    /// Ann alone with two bots, one round played.
    std::shared_ptr<Table> PlayOneRound() {
        const auto room = Create(*ann);
        Join(*ann, room->privateRoomCode);
        // Ann's ready is the only one sent, as the bots take the other two seats and need no
        // request.
        EXPECT_EQ(StatusOf(RequestSetPrivateRoomReady(room->_id, true)), "SUCCESS");
        EXPECT_TRUE(RunUntil([this] { return ann->match != nullptr; }, 20));
        AwaitEnds(*ann, 1);
        return room;
    }
};

// The refusals come first, while ann still holds her one key, so that a wrongly charged refusal
// would show before the accepted creation spends it.
TEST_F(PrivateRooms, ACreationIsCheckedAndPaidInKeys) {
    // Starts from options that are accepted and lets the case change a single field, so the status
    // can come from that field alone.
    const auto with = [](auto change) {
        CreateRoomOptions options = TwoRounds();
        change(options);
        return RequestCreatePrivateRoom(options);
    };
    // The last case has valid options but too few keys: two rounds cost the one key that ann has,
    // and four cost more than that. Three rounds are no valid choice at all, hence the other
    // status.
    const std::pair<RequestCreatePrivateRoom, const char*> refused[] = {
        {with([](auto& o) { o.lobbyNum = 9; }), "ERR_LOBBY_NOT_FOUND"},
        {with([](auto& o) { o.rounds = 3; }), "ERR_INVALID_PRIVATE_ROOM_OPTIONS"},
        {with([](auto& o) { o.jokers = 7; }), "ERR_INVALID_PRIVATE_ROOM_OPTIONS"},
        {with([](auto& o) { o.baseBet = 2; }), "ERR_INVALID_PRIVATE_ROOM_OPTIONS"},
        {with([](auto& o) { o.rounds = 4; }), "ERR_NOT_ENOUGH_PRIVATE_ROOM_KEYS"}};
    for (const auto& [request, status] : refused) EXPECT_EQ(StatusOf(request), status);
    EXPECT_EQ(ann->player->playerPrivateRoomKeys, 1);

    // jokerPenalty is left out here, and the room's lobby is expected to show it as false.
    const auto room =
        Create(*ann, {.lobbyNum = 2, .rounds = 2, .tileSwaps = 3, .countdownTime = 20000, .jokers = 4, .baseBet = 10});
    EXPECT_EQ(ann->player->playerPrivateRoomKeys, 0);
    EXPECT_EQ(room->privateRoomCode.size(), 5);
    EXPECT_EQ(room->tablePlayerCount, 0);
    // Before a round is played only the invitation can expire. The expiry for the matches is set
    // once the first round is over.
    EXPECT_TRUE(room->privateRoomInvitationExpiryDate && !room->privateRoomMatchesExpiryDate);
    const Lobby& settings = *room->tableLobby;
    // The table's lobby mixes what the lobby fixes with what the creator chose: 4 players come
    // from lobby 2, then follow 2 rounds, 3 swaps, 4 jokers, no penalty and a base bet of 10.
    EXPECT_EQ(std::tuple(settings.lobbyPlayerCount, settings.privateRoomRounds, settings.lobbyTileSwaps,
                         settings.lobbyJokers, settings.lobbyJokerPenalty, settings.lobbyBaseBet),
              std::tuple(4, 2, 3, 4, false, 10));
    EXPECT_EQ(StatusOf(RequestCreatePrivateRoom(TwoRounds())), "ERR_NOT_ENOUGH_PRIVATE_ROOM_KEYS");

    const auto listed = ann->Ask<ResponseGetPrivateRooms>(RequestGetPrivateRooms())->responseTables;
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed.at(0)->privateRoomCode, room->privateRoomCode);
    // The spent key must have reached the disk, or the new login would show 1 again.
    Restart();
    EXPECT_EQ(ann->player->playerPrivateRoomKeys, 0);
}

TEST_F(PrivateRooms, TwoPeopleShareARoomAndOnlyItHearsOfIt) {
    // A long fill keeps the bots out, so the player counts of 1 and 2 below are people only.
    server->Control({"fill", "600"});
    const auto room = Create(*ann);
    TestClient bob(server->Address()), carl(server->Address());
    bob.LogIn("bob");
    carl.LogIn("carl");
    // Carl has a room of his own, which makes him the one who must hear nothing of ann's.
    Create(carl);

    EXPECT_EQ(ann->Ask<ResponseListenPrivateRoom>(RequestListenPrivateRoom(room->_id, true))
                  ->responseTable->privateRoomCreatorListening,
              true);
    EXPECT_EQ(bob.Ask(RequestListenPrivateRoom(room->_id, true))->responseStatus, "ERR_NOT_PRIVATE_ROOM_CREATOR");
    EXPECT_EQ(Join(bob, "NOPE!")->responseStatus, "ERR_TABLE_NOT_FOUND");
    // Bob gets seat 0 although ann created the room and listens to it: neither takes a seat, only
    // joining does.
    EXPECT_EQ(Join(bob, room->privateRoomCode)->responseTable->tablePlayerSeats.at(bob.player->_id), 0);
    // Ann has asked for nothing here, so time has to run before the push about bob reaches her.
    RunFor(0.2);
    ASSERT_FALSE(ann->Heard<ResponseTableUpdate>().empty());
    EXPECT_EQ(ann->Heard<ResponseTableUpdate>().back()->responseTable->tablePlayerCount, 1);

    Join(*ann, room->privateRoomCode);
    EXPECT_EQ(Join(*ann, room->privateRoomCode)->responseTable->tablePlayerCount, 2)
        << "a second join is no second seat";
    EXPECT_EQ(bob.Ask(RequestSetPrivateRoomReady(room->_id, true))->responseStatus, "SUCCESS");
    RunFor(0.2);
    // Seats follow the order of joining, bob at 0 and ann at 1. Bob's ready reaches ann as another
    // ResponseJoinTable, which LastTable picks up.
    EXPECT_TRUE(LastTable(*ann)->tablePlayers.at(0)->playerReady);
    EXPECT_FALSE(LastTable(*ann)->tablePlayers.at(1)->playerReady);
    EXPECT_TRUE(carl.Heard<ResponseJoinTable>().empty() && carl.Heard<ResponseTableUpdate>().empty());
    EXPECT_EQ(bob.Ask(RequestCancelPrivateRoom(room->_id))->responseStatus, "ERR_NOT_PRIVATE_ROOM_CREATOR");
    // A seat in a private room counts as a seat at a table, so an ordinary table refuses bob until
    // he leaves.
    EXPECT_EQ(bob.Ask(RequestJoinTable(Lobby::LobbyType::NORMAL_4P, 1, 0, false, false))->responseStatus,
              "ERR_PLAYER_ALREADY_IN_TABLE");

    // Bob leaves: his reply has no table, and Ann's push has one without him.
    EXPECT_FALSE(bob.Ask<ResponseLeaveTable>(RequestLeavePrivateRoom(room->_id))->responseTable);
    RunFor(0.2);
    ASSERT_FALSE(ann->Heard<ResponseLeaveTable>().empty());
    EXPECT_FALSE(ann->Heard<ResponseLeaveTable>().back()->responseTable->tablePlayerSeats.contains(bob.player->_id));

    // Bob has to be seated again to be told of the cancellation below.
    Join(bob, room->privateRoomCode);
    EXPECT_EQ(ann->Ask(RequestCancelPrivateRoom(room->_id))->responseStatus, "SUCCESS");
    // Cancelling a room that has not started gives the key back, from 0 to 1.
    EXPECT_EQ(ann->player->playerPrivateRoomKeys, 1);
    RunFor(0.2);
    EXPECT_EQ(bob.Heard<ResponseCancelPrivateRoom>().back()->responseStatus, "SUCCESS");
    EXPECT_EQ(bob.Heard<ResponseCancelPrivateRoom>().back()->responseTable->_id, room->_id);
    EXPECT_TRUE(carl.Heard<ResponseCancelPrivateRoom>().empty());
    EXPECT_TRUE(ann->Ask<ResponseGetPrivateRooms>(RequestGetPrivateRooms())->responseTables.empty());
    // The code ends with the room and leads nowhere afterwards.
    EXPECT_EQ(Join(bob, room->privateRoomCode)->responseStatus, "ERR_TABLE_NOT_FOUND");
}

TEST_F(PrivateRooms, TheRoomsMatchTakesItsPlayersMovesAlsoAfterALeftTable) {
    // A table left in the middle of its match plays on without the player.
    SitDown(Lobby::LobbyType::NORMAL_3P);
    EXPECT_EQ(StatusOf(RequestLeaveTable("")), "SUCCESS");
    // Forgets the first match, or the wait below would end at once with the old match instead of
    // the room's.
    ann->match = nullptr;

    const auto room = Create(*ann);
    Join(*ann, room->privateRoomCode);
    EXPECT_EQ(StatusOf(RequestSetPrivateRoomReady(room->_id, true)), "SUCCESS");
    ASSERT_TRUE(RunUntil([this] { return ann->match != nullptr; }, 20));
    // Two matches of ann's are now in play, the one she left and the room's. The request must
    // reach the one whose id it names.
    EXPECT_EQ(StatusOf(RequestMatchCancelTimedout(ann->match->_id)), "SUCCESS");
    EXPECT_EQ(StatusOf(RequestMatchCancelTimedout("no-such-match")), "ERR_MATCH_NOT_FOUND");
}

TEST_F(PrivateRooms, BotsFillAndReadySoOnePlayerPlaysEveryRound) {
    const auto room = PlayOneRound();
    const auto afterOne = ann->Heard<ResponseMatchEnd>().back()->responseTable;
    EXPECT_EQ(afterOne->tableCompletedMatches, 1);
    EXPECT_EQ(afterOne->privateRoomMatchResults.size(), 1);
    // Three results for one round, one for ann and one for each of the two bots.
    EXPECT_EQ(afterOne->privateRoomMatchResults.at(0)->playerResults.size(), 3);
    // Between rounds the room is neither open to new players nor ended.
    EXPECT_FALSE(afterOne->tableOpen || afterOne->tableEnded);
    EXPECT_TRUE(afterOne->privateRoomMatchesExpiryDate.has_value());
    // The end of a round clears the ready flag, so the next round waits until ann sends it again.
    EXPECT_FALSE(afterOne->tablePlayers.at(afterOne->tablePlayerSeats.at(ann->player->_id))->playerReady);
    EXPECT_EQ(StatusOf(RequestLeavePrivateRoom(room->_id)), "ERR_PRIVATE_ROOM_STARTED");

    // A returning player is brought back to the room, and leaving the table that the login named keeps the seat.
    ann.emplace(server->Address());
    EXPECT_FALSE(ann->LogIn("ann")->responseReconnectTableData.IsNull());
    // This is the request for ordinary tables. It answers with the room's table, whereas leaving a
    // private room before its start answers without one.
    EXPECT_EQ(ann->Ask<ResponseLeaveTable>(RequestLeaveTable(room->_id))->responseTable->_id, room->_id);
    EXPECT_FALSE(ann->LogIn("ann")->responseReconnectTableData.IsNull());

    EXPECT_EQ(StatusOf(RequestSetPrivateRoomReady(room->_id, true)), "SUCCESS");
    AwaitEnds(*ann, 1);
    const auto last = ann->Heard<ResponseMatchEnd>().back()->responseTable;
    EXPECT_TRUE(last->tableEnded);
    EXPECT_EQ(last->privateRoomMatchResults.size(), 2);
    EXPECT_TRUE(last->privateRoomVisibleExpiryDate.has_value());
    EXPECT_EQ(StatusOf(RequestSetPrivateRoomReady(room->_id, true)), "ERR_PRIVATE_ROOM_STARTED");
    const auto listed = ann->Ask<ResponseGetPrivateRooms>(RequestGetPrivateRooms())->responseTables;
    ASSERT_EQ(listed.size(), 1);
    // An ended room stays in the list so that its results can still be looked at.
    EXPECT_TRUE(listed.at(0)->tableEnded);
}

// The rooms' maintenance is the configuration's countdown, which the login hands to the client, and the server keeps
// to it too.
TEST_F(PrivateRooms, NoRoomIsCreatedWhileTheirMaintenanceRuns) {
    server->Control({"maintenance", "rooms", "60"});
    EXPECT_EQ(StatusOf(RequestCreatePrivateRoom(TwoRounds())), "ERR_PRIVATE_ROOM_MAINTENANCE");
    // The configuration comes with the login, so a fresh login is needed to see the countdown that
    // was just set.
    ann.emplace(server->Address());
    const auto config = JsonUtil::DecompressJson<GameConfig>(std::string(ann->LogIn("ann")->responseGameConfigData));
    ASSERT_TRUE(config && config->configLobby);
    // Asks with the server's own clock, since that is the one the countdown has to agree with.
    EXPECT_TRUE(config->configLobby->IsPrivateRoomOnMaintenance(server->GetWorld().Now()));
    server->Control({"maintenance", "rooms", "0"});
    // Spends ann's only key, so that the last creation has a refusal of its own to run into.
    Create(*ann);
    server->Control({"maintenance", "rooms", "60"});
    // 61 seconds outlast the countdown of 60. The refusal for missing keys then shows that the
    // maintenance no longer stops the request.
    RunFor(61, 1);
    EXPECT_EQ(StatusOf(RequestCreatePrivateRoom(TwoRounds())), "ERR_NOT_ENOUGH_PRIVATE_ROOM_KEYS")
        << "the maintenance is over";
}

// A friend sits down and gets ready while the creator watches the lobby without a seat: the bots fill the room, it
// starts, and the creator is told that it started without him.
TEST_F(PrivateRooms, AFriendWhoSitsDownStartsTheRoomWithoutTheWatchingCreator) {
    // There is no room yet for a friend to sit down in, and the command throws instead of doing
    // nothing.
    EXPECT_THROW(server->Control({"friend"}), std::invalid_argument);
    server->Control({"fill", "1"});
    const auto room = Create(*ann);
    EXPECT_EQ(StatusOf(RequestListenPrivateRoom(room->_id, true)), "SUCCESS");
    server->Control({"friend"});
    // The first ResponseListenPrivateRoom answers the request above, so the second one is the news
    // of the start.
    ASSERT_TRUE(RunUntil([this] { return ann->Heard<ResponseListenPrivateRoom>().size() == 2; }, 20));
    const auto told = ann->Heard<ResponseListenPrivateRoom>().back();
    EXPECT_EQ(told->responseStatus, "ERR_PRIVATE_ROOM_STARTED");
    EXPECT_EQ(told->responseTable->tablePlayerCount, 3);
    EXPECT_FALSE(told->responseTable->tablePlayerSeats.contains(ann->player->_id));
    // tablePlayers maps a seat to its player, hence seat.second. One person among three players
    // leaves two bots.
    const auto people = std::ranges::count_if(told->responseTable->tablePlayers,
                                              [](const auto& seat) { return !seat.second->player->IsBot(); });
    EXPECT_EQ(people, 1);
}

TEST_F(PrivateRooms, AnAbandonVotePassesWithTheBotsOrFailsWithoutThem) {
    // Decides how the bots vote, and has to be set before the vote is asked for.
    server->Control({"votes", "no"});
    const auto room = PlayOneRound();
    // The request can only start a vote or agree to one, so false is refused as a bad parameter.
    EXPECT_EQ(StatusOf(RequestSetPrivateRoomAbandon(room->_id, false)), "ERR_INVALID_PARAMS");
    const auto vote = ann->Ask<ResponseJoinTable>(RequestSetPrivateRoomAbandon(room->_id, true));
    // The initiator is kept as a seat number, with -1 for no vote under way. The wait below looks
    // for that -1 after the bots have voted no.
    EXPECT_EQ(vote->responseTable->privateRoomAbandonInitiator,
              vote->responseTable->tablePlayerSeats.at(ann->player->_id));
    EXPECT_TRUE(RunUntil([this] { return LastTable(*ann)->privateRoomAbandonInitiator == -1; }, 5));

    server->Control({"votes", "yes"});
    // A failed vote does not bar a new one in the same room.
    EXPECT_EQ(StatusOf(RequestSetPrivateRoomAbandon(room->_id, true)), "SUCCESS");
    // A passed vote is told with the same message as the creator's cancellation, but here the room
    // stays in the list, as a round has been played.
    EXPECT_TRUE(RunUntil([this] { return !ann->Heard<ResponseCancelPrivateRoom>().empty(); }, 5));
    // The room has ended with the round that was played, and shows its results.
    const auto listed = ann->Ask<ResponseGetPrivateRooms>(RequestGetPrivateRooms())->responseTables;
    ASSERT_EQ(listed.size(), 1);
    EXPECT_TRUE(listed.at(0)->tableEnded && listed.at(0)->privateRoomVisibleExpiryDate);
    EXPECT_EQ(listed.at(0)->privateRoomMatchResults.size(), 1);
    EXPECT_EQ(StatusOf(RequestSetPrivateRoomReady(room->_id, true)), "ERR_PRIVATE_ROOM_STARTED");
}

// The server inside the game ends with it: a room goes on after the next start, its seats kept and nobody ready, and
// a match that it played goes on, is counted as the room's round, and the room plays on. A room that cannot be read
// is set aside.
TEST_F(PrivateRooms, ARoomOutlivesTheServerWithItsMatch) {
    const auto room = Create(*ann);
    Join(*ann, room->privateRoomCode);
    EXPECT_EQ(StatusOf(RequestSetPrivateRoomReady(room->_id, true)), "SUCCESS");
    Restart();
    // Captures the fixture and not the client, so it still works after Restart has put a new
    // client into ann.
    const auto seated = [this] { return ann->Ask<ResponseGetPrivateRooms>(RequestGetPrivateRooms())->responseTables; };
    ASSERT_EQ(seated().size(), 1);
    const auto kept = seated().at(0);
    // The id and the code stay the same, so a code that was handed out before still leads to the
    // room.
    EXPECT_EQ(std::tuple(kept->_id, kept->privateRoomCode), std::tuple(room->_id, room->privateRoomCode));
    EXPECT_FALSE(kept->tablePlayers.at(kept->tablePlayerSeats.at(ann->player->_id))->playerReady);
    EXPECT_EQ(ann->player->playerPrivateRoomKeys, 0);

    EXPECT_EQ(StatusOf(RequestSetPrivateRoomReady(room->_id, true)), "SUCCESS");
    ASSERT_TRUE(RunUntil([this] { return ann->match != nullptr; }, 20));
    // Copied, because Restart destroys the client together with the match it holds.
    const std::string matchID = ann->match->_id;
    Restart();
    ASSERT_TRUE(ann->match);
    EXPECT_EQ(ann->match->_id, matchID);
    // One end is enough, as the client that Restart made has heard none before.
    AwaitEnds(*ann, 1);
    const auto afterOne = ann->Heard<ResponseMatchEnd>().back()->responseTable;
    EXPECT_EQ(afterOne->tableCompletedMatches, 1);
    EXPECT_EQ(afterOne->privateRoomMatchResults.size(), 1);
    EXPECT_EQ(StatusOf(RequestSetPrivateRoomReady(room->_id, true)), "SUCCESS");

    ann.reset();
    // Cuts every room file to half its length, for example from 1000 bytes to 500, so that its
    // content breaks off in the middle.
    for (const auto& file : std::filesystem::directory_iterator(Profile::Path("rooms")))
        std::filesystem::resize_file(file.path(), std::filesystem::file_size(file.path()) / 2);
    Restart();
    // The server must still start and take a login, just without the room.
    EXPECT_TRUE(seated().empty());
    EXPECT_TRUE(ann->LogIn("ann")->responseReconnectTableData.IsNull());
}

}  // namespace
}  // namespace Vantrel::Kestova::LocalServer

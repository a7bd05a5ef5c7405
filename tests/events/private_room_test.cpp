/*
 * Runs the private room controller and its flow actions against a server whose answers the tests
 * set. Things reach the controller in three ways: replies to its own requests, messages the server
 * pushes, and logins. The fixture writes the controller's events and the callbacks' results into
 * one list, `seen`, so a single comparison checks what happened and in which order. Beside it the
 * tests read what the controller remembers: tables by room code, the current room, and the mark
 * that the player is in a room. Answers must be set before the request they belong to is handled,
 * and the server settled before results are read.
 */
#include "core/codec/json_util.h"
#include "core/model/game_config.h"
#include "core/model/login.h"
#include "event_test.h"
#include "events/private_room_controller.h"
#include "ui/framework/localisation/localizable.h"

namespace Vantrel::Kestova {
namespace {

using Lines = std::vector<std::string>;

class Rooms : public EventTest {
protected:
    Rooms() {
        // Set before the login that hands it to the controller. Lobby 1 has voice chat, countdown
        // options and key costs; lobby 2 exists but has none of them, which lets the queries tell
        // an unset value from an unknown lobby.
        config->configLobby = JsonUtil::FromJson<model::ConfigLobby>(R"({'configLobbyMap': {'PRIVATE_ROOM': {
            '1': {'lobbyType': 'PRIVATE_ROOM', 'lobbyNum': 1, 'privateRoomVoiceChat': true,
                  'privateRoomCountdownTimeOptions': [15000, 30000], 'privateRoomRoundsKeyCosts': {'5': 1, '10': 2}},
            '2': {'lobbyType': 'PRIVATE_ROOM', 'lobbyNum': 2}}}})");
        player->playerPrivateRoomKeys = 4;
        LogIn();
        rooms = client->PrivateRoom;
        // Settled before subscribing, so that events caused by the fixture's own login stay out of
        // `seen`.
        server.Settle();
        rooms->PlayerJoinPrivateRoomEvent.Add(&scope, [this](bool started) { Seen("join", started); });
        rooms->AbandonPrivateRoomEvent.Add(&scope, [this](bool voting) { Seen("abandon", voting); });
        rooms->CancelPrivateRoomEvent.Add(&scope, [this] { seen.push_back("cancel"); });
        rooms->PlayerLeavePrivateRoomEvent.Add(&scope, [this] { seen.push_back("leave"); });
        rooms->NotSeatedPrivateRoomStartedEvent.Add(&scope, [this] { seen.push_back("started"); });
        rooms->TableUpdatedEvent.Add(&scope, [this] { seen.push_back("update"); });
    }

    /// A room coded "AB12C", seating Ann at 0 and Bo at 1, without voice chat.
    static std::shared_ptr<model::Table> Room(std::string_view code = "AB12C", std::string_view extra = "") {
        // `extra` is pasted in behind the last member, so it has to begin with a comma. Doubled
        // braces are literal ones for the formatter. The code is also used for the id: "LIVE1"
        // gives the table "table-LIVE1". Seats are stated twice, by player id and by seat number,
        // and a test that removes a player has to change both.
        return JsonUtil::FromJson<model::Table>(fmt::format(
            R"({{'_id': 'table-{0}', 'privateRoomCode': '{0}', 'privateRoomAbandonInitiator': -1,
                'privateRoomVoiceChatHost': 0, 'tableLobby': {{'lobbyType': 'PRIVATE_ROOM'}},
                'tablePlayerSeats': {{'a1b2c3': 0, 'bo': 1}},
                'tablePlayers': {{'0': {{'player': {{'_id': 'a1b2c3'}}, 'playerSeat': 0, 'playerReady': false}},
                                  '1': {{'player': {{'_id': 'bo'}}, 'playerSeat': 1, 'playerReady': true}}}} {1}}})",
            code, extra));
    }
    // Puts a table into whichever reply type the test needs, as the controller treats the same
    // table differently in a join, a leave, a cancel or an update.
    template <class Reply>
    std::shared_ptr<Reply> With(const std::shared_ptr<model::Table>& table) {
        auto reply = Succeeded<Reply>();
        reply->responseTable = table;
        return reply;
    }
    // Delivers a message that answers no request, and returns after it has been handled.
    void Push(const ResponsePtr& message) {
        server.Push(message);
        server.Settle();
    }
    void Seen(const char* what, bool flag) { seen.push_back(fmt::format("{}:{}", what, flag)); }
    /// Sends through the controller, and records how each request ended.
    ErrorHandler Error() {
        // The "error " prefix keeps failures apart from the names of events and successes in the
        // same list.
        return [this](const std::string& text) { seen.push_back("error " + text); };
    }
    // The lambda keeps the pointer and not the text, so pass a literal or something else that
    // lives until the callback has run.
    std::function<void()> Done(const char* what = "done") {
        return [this, what] { seen.push_back(what); };
    }

    Ref<PrivateRoomController> rooms;
    Lines seen;
};

TEST_F(Rooms, TheListAtStartFindsTheRoomThePlayerStillSitsInAndAnotherLoginStartsOver) {
    const auto listed = Succeeded<model::ResponseGetPrivateRooms>();
    // The ended room stands first, so a controller that simply took the first table would report
    // OLD01. Ended rooms are remembered but not made current.
    listed->responseTables = {Room("OLD01", ", 'tableEnded': true"), Room("LIVE1")};
    server.Answer<model::RequestGetPrivateRooms>(listed);
    // Create itself sends the request for the list, which is why the answer is set ahead of it.
    const auto fresh = PrivateRoomController::Create(client->GameConfig, client->Player);
    server.Settle();
    EXPECT_TRUE(fresh->PlayerInPrivateRoom());
    EXPECT_EQ(fresh->GetCachedRoomId(), "LIVE1");
    EXPECT_TRUE(fresh->GetTableDetails("OLD01"));
    EXPECT_EQ(fresh->RoomTokens(), 4);

    server.Answer<model::RequestGetPrivateRooms>(Succeeded<model::ResponseGetPrivateRooms>());
    // A login under another id must make the controller forget the rooms, the current room and the
    // mark of the player before.
    player->_id = "someone-else";
    LogIn();
    EXPECT_FALSE(fresh->PlayerInPrivateRoom());
    EXPECT_EQ(fresh->GetCachedRoomId(), "");
    EXPECT_FALSE(fresh->GetTableDetails("LIVE1"));
    // Without a configuration no controller is made, and the result is empty.
    EXPECT_FALSE(PrivateRoomController::Create(nullptr, client->Player));
}

TEST_F(Rooms, CreatingJoiningAndReadyingFollowTheRoomAndApplyThePlayer) {
    auto created = With<model::ResponseCreatePrivateRoom>(Room());
    // The controller started with 4 keys; reading 3 afterwards shows that the player in the reply
    // was applied.
    player->playerPrivateRoomKeys = 3;
    created->responsePlayer = player;
    server.Answer<model::RequestCreatePrivateRoom>(created);
    rooms->RequestCreatePrivateRoom(
        {.lobbyNum = 1, .rounds = 5}, [&](const auto&) { seen.push_back("created"); }, Error());
    server.Settle();
    EXPECT_EQ(rooms->GetCachedRoomId(), "AB12C");
    EXPECT_EQ(rooms->RoomTokens(), 3);
    EXPECT_EQ(server.Received<model::RequestCreatePrivateRoom>().at(0)->requestRounds, 5);

    server.Answer<model::RequestJoinPrivateRoom>(With<model::ResponseJoinTable>(Room("XY99Z")));
    rooms->RequestJoinPrivateRoom("XY99Z", Done("joined"), Error());
    server.Settle();
    // A join replaces the room that was current since the creation.
    EXPECT_EQ(rooms->GetCachedRoomId(), "XY99Z");

    // Only a join reply tells that the seat is ready; anything else is no answer to wait for.
    server.Answer<model::RequestSetPrivateRoomReady>(Succeeded<model::ResponseLeaveTable>());
    rooms->RequestPlayerReady("table-XY99Z", true, Done("ready"), Error());
    server.Answer<model::RequestCancelPrivateRoom>(Refused<model::ResponseCancelPrivateRoom>("ERR_NO_PERMISSION"));
    rooms->RequestCancelPrivateRoom("table-XY99Z", "XY99Z", Done("cancelled"), Error());
    server.Settle();
    // Creating a room calls its callback and raises no event. The join calls back first and then
    // raises both events, false because no match came with the table. The wrong reply to the ready
    // request goes to the error callback first and is then still handled as a leave, hence
    // "leave". A refused cancel raises no event.
    EXPECT_EQ(seen, (Lines{"created", "joined", "join:false", "abandon:false", "error ERR_PROCESSING_ERROR", "leave",
                           "error ERR_NO_PERMISSION"}));

    seen.clear();
    GameSocket::Current->Disconnect();
    rooms->GetPrivateRooms(nullptr, Error());
    rooms->RequestJoinPrivateRoom("XY99Z", Done(), Error());
    rooms->RequestLeavePrivateRoom("table-XY99Z", Done(), Error());
    // Three equal entries, one for each request. They arrive without settling the server, since
    // nothing could be sent, and no event goes with them.
    EXPECT_EQ(seen, Lines(3, "error Unable to send request"));
}

TEST_F(Rooms, ARoundTakesTheRoomFromCreationThroughAMatchBackToItsLobby) {
    auto alone = Room("R00M1");
    // Removed from the seats and from the players, so that the room really holds one player until
    // the next message.
    alone->tablePlayerSeats.erase("bo");
    alone->tablePlayers.erase(1);
    auto created = With<model::ResponseCreatePrivateRoom>(alone);
    player->playerPrivateRoomKeys = 2;
    created->responsePlayer = player;
    server.Answer<model::RequestCreatePrivateRoom>(created);
    // In lobby 1 ten rounds cost 2 keys, so the reply's player has 2 of the 4 left. The success
    // callback may be null.
    rooms->RequestCreatePrivateRoom({.lobbyNum = 1, .rounds = 10}, nullptr, Error());
    server.Settle();
    EXPECT_EQ(rooms->RoomTokens(), 2);
    EXPECT_FALSE(rooms->IsPlayerSeatedInTable("bo", "R00M1"));

    Push(With<model::ResponseJoinTable>(Room("R00M1")));  // Bo comes in by the code
    EXPECT_TRUE(rooms->IsPlayerSeatedInTable("bo", "R00M1") && rooms->PlayerInPrivateRoom());
    // The player's seat is still marked as not ready in this table, so the button may be offered.
    EXPECT_TRUE(rooms->CanReady("a1b2c3", "R00M1"));
    auto ready = Room("R00M1");
    ready->tablePlayers[0]->playerReady = true;
    server.Answer<model::RequestSetPrivateRoomReady>(With<model::ResponseJoinTable>(ready));
    rooms->RequestPlayerReady("table-R00M1", true, Done("ready"), Error());
    server.Settle();
    auto started = With<model::ResponseJoinTable>(ready);
    // A match in the join reply is what turns the join event from false to true; the table alone
    // means that people are still gathering.
    started->responseMatch = std::make_shared<model::Match>();
    Push(started);

    auto ended = Succeeded<model::ResponseMatchEnd>();
    // The table that comes with the match's end has one completed match and a player who is not
    // ready again, which puts the room back in its lobby with abandoning allowed.
    ended->responseTable = Room("R00M1", ", 'tableCompletedMatches': 1");
    Push(ended);
    EXPECT_TRUE(rooms->CanAbandon("a1b2c3", "R00M1"));
    // The action runs as soon as the flow is made, and writes the current room's code to the
    // variable.
    TestFlow flow("CheckPlayerInPrivateRoom: { playerInRoom: IN, playerNotInRoom: OUT, privateRoomId: $room }",
                  "room: string");
    EXPECT_EQ(flow.Events() + " " + flow.Text("room"), "IN R00M1");
    // The creation adds nothing here because its callback is null. The other player's arrival
    // gives the first pair, the ready reply its callback and a second pair, the started match the
    // pair with true, and the end of the match nothing.
    EXPECT_EQ(seen, (Lines{"join:false", "abandon:false", "ready", "join:false", "abandon:false", "join:true",
                           "abandon:false"}));
}

TEST_F(Rooms, PushesMarkThePlayerAndACancelDropsOnlyTheRoomItNames) {
    auto started = With<model::ResponseJoinTable>(Room());
    started->responseMatch = std::make_shared<model::Match>();
    Push(started);
    EXPECT_TRUE(rooms->PlayerInPrivateRoom());
    server.Answer<model::RequestJoinPrivateRoom>(With<model::ResponseJoinTable>(Room()));
    // Both callbacks are null, which a successful join has to cope with.
    rooms->RequestJoinPrivateRoom("AB12C", nullptr, nullptr);
    server.Settle();

    // Raises the cancel event as well, but names another room, so the mark on the player has to
    // stay.
    Push(With<model::ResponseCancelPrivateRoom>(Room("OTHER")));
    EXPECT_TRUE(rooms->PlayerInPrivateRoom());
    Push(With<model::ResponseCancelPrivateRoom>(Room()));
    EXPECT_FALSE(rooms->PlayerInPrivateRoom());
    EXPECT_FALSE(rooms->GetTableDetails("AB12C"));

    rooms->PlayerInPrivateRoom(true);
    // This leave carries a table in which the player still has a seat, so the mark stays. The one
    // without a table, two lines on, clears it. Both raise the event.
    Push(With<model::ResponseLeaveTable>(Room()));
    EXPECT_TRUE(rooms->PlayerInPrivateRoom());
    Push(Succeeded<model::ResponseLeaveTable>());
    EXPECT_FALSE(rooms->PlayerInPrivateRoom());

    // This particular refusal is reported twice: to the error callback, and then as the event for
    // a room that started without the player.
    server.Answer<model::RequestListenPrivateRoom>(
        Refused<model::ResponseListenPrivateRoom>("ERR_PRIVATE_ROOM_STARTED"));
    rooms->RequestListenPrivateRoom("table-AB12C", true, Done(), Error());
    server.Settle();
    EXPECT_EQ(seen, (Lines{"join:true", "abandon:false", "join:false", "abandon:false", "cancel", "cancel", "leave",
                           "leave", "error ERR_PRIVATE_ROOM_STARTED", "started"}));
}

TEST_F(Rooms, TheVoiceCallIsSetUpOnceForEachHostSeat) {
    // Gives the controller a running flow that can receive its voice event. Events() returns what
    // arrived since it was last read.
    TestFlow flow("WaitForAuthentication");
    const auto voiced = [](int host) {
        auto table = Room();
        // Voice chat is read from the lobby inside the table, so the test switches it on there and
        // leaves the configuration alone.
        table->tableLobby->privateRoomVoiceChat = true;
        table->privateRoomVoiceChatHost = host;
        return table;
    };
    Push(With<model::ResponseTableUpdate>(Room()));
    EXPECT_EQ(flow.Events(), "");
    Push(With<model::ResponseTableUpdate>(voiced(0)));
    // The same host seat a second time must not set up the call again; the check below finds a
    // single event for both messages.
    Push(With<model::ResponseTableUpdate>(voiced(0)));
    EXPECT_EQ(flow.Events(), "SETUP_VOICE_CALL");
    server.Answer<model::RequestJoinPrivateRoom>(With<model::ResponseJoinTable>(voiced(0)));
    rooms->RequestJoinPrivateRoom("AB12C", nullptr, nullptr);
    server.Settle();
    // This is a new event, as the last read took the earlier one: joining by request sets the call
    // up again, although the host seat is still 0.
    EXPECT_EQ(flow.Events(), "SETUP_VOICE_CALL");
    EXPECT_TRUE(rooms->isVoiceCallHost());
    // The host moves to seat 1, which needs a new call, and the player in seat 0 is no longer its
    // host.
    Push(With<model::ResponseTableUpdate>(voiced(1)));
    EXPECT_EQ(flow.Events(), "SETUP_VOICE_CALL");
    EXPECT_FALSE(rooms->isVoiceCallHost());
}

TEST_F(Rooms, QueriesReadTheCacheAndTheLobbies) {
    // The length decides, not the kind of character: signs pass, and the five Chinese characters
    // pass although they take 15 bytes in UTF-8. Four and six are refused, and then a reason must
    // be given.
    for (const auto& [code, valid] :
         {std::pair{"AB12C", true}, {"!@#$%", true}, {"泰国房间号", true}, {"AB12", false}, {"AB12CD", false}}) {
        const auto [result, reason] = PrivateRoomController::ValidateRoomCode(code);
        EXPECT_EQ(result, valid) << code;
        EXPECT_EQ(reason.empty(), valid) << code;
    }
    EXPECT_EQ(rooms->GetRoundCost(1, 10), 2);
    // -1 stands for no price: lobby 1 offers 5 and 10 rounds but not 7, and lobby 3 does not
    // exist. Callers must not take it for a cost.
    EXPECT_EQ(rooms->GetRoundCost(1, 7), -1);
    EXPECT_EQ(rooms->GetRoundCost(3, 5), -1);
    // The first of the lobby's options, 15000 and 30000. Lobby 2 has no options and gives 0; lobby
    // 9 is unknown, gives 0 as well and is the one that logs.
    EXPECT_EQ(rooms->GetRoundCountdown(1), 15000);
    EXPECT_EQ(rooms->GetRoundCountdown(2), 0);
    EXPECT_EQ(rooms->GetRoundCountdown(9), 0);
    EXPECT_EQ(Logged("Incorrect lobby id in get round countdown"), 1);
    EXPECT_TRUE(rooms->Lobby4PConfig() && !rooms->Lobby3PBombConfig());
    // Asking about a room that was never cached answers no.
    EXPECT_FALSE(rooms->HasPlayerVoteAbandon("AB12C"));

    Push(With<model::ResponseTableUpdate>(Room()));
    EXPECT_TRUE(rooms->CanReady("a1b2c3", "AB12C"));
    EXPECT_FALSE(rooms->CanAbandon("a1b2c3", "AB12C"));
    // One completed match is what now lets the player abandon; the table before had none. Its end
    // is used by the check on the current room below.
    Push(With<model::ResponseTableUpdate>(Room("AB12C", ", 'tableCompletedMatches': 1, 'tableEnded': true")));
    EXPECT_TRUE(rooms->CanAbandon("a1b2c3", "AB12C"));
    EXPECT_FALSE(rooms->CanAbandon("bo", "AB12C") || rooms->CanReady("bo", "AB12C"));
    EXPECT_FALSE(rooms->IsPlayerSeatedInTable("cy", "AB12C"));

    // Table updates cached the room but did not make it current, so the check that follows refuses
    // although the table has ended, and the mark stays.
    rooms->PlayerInPrivateRoom(true);
    EXPECT_FALSE(rooms->CheckAndUpdateCurrentTableEnded("AB12C"));  // not the current room
    EXPECT_TRUE(rooms->PlayerInPrivateRoom());

    EXPECT_TRUE(rooms->CanCreateRooms());
    // With no countdown rooms can be created; one that began an hour ago closes creation once the
    // controller has been handed the configuration.
    config->configLobby->configPrivateRoomMaintenanceCountdown = std::make_shared<model::Countdown>();
    config->configLobby->configPrivateRoomMaintenanceCountdown->countdownStartDate = DateTime::Now().AddHours(-1);
    rooms->UpdateController(config);
    EXPECT_FALSE(rooms->CanCreateRooms());
}

TEST_F(Rooms, ALoginCachesTheTableThePlayerSitsAt) {
    Lines reconnects;
    // Added after the fixture's login, so a single entry means that this one login raised the
    // event once.
    rooms->OnReconnectEvent.Add(&scope, [&](const auto&) { reconnects.push_back("login"); });
    const auto reply = LoginReply();
    // The login reply carries the table as compressed JSON text, so the controller has to unpack
    // it before it can cache it.
    reply->responseReconnectTableData = JsonUtil::CompressJsonAsString(*Room("RECON"));
    server.Answer<model::RequestLogin>(reply);
    LogIn();
    EXPECT_TRUE(rooms->GetTableDetails("RECON"));
    EXPECT_EQ(reconnects, Lines{"login"});
}

// A login that names no room, while the player sat in one, asks for the rooms again: the room ended or went meanwhile.
TEST_F(Rooms, ALoginThatNamesNoRoomOfThePlayersAsksWhetherItEndedOrWent) {
    // First the server lists the room as ended, then it lists no rooms at all. Both rounds begin
    // by joining the same room again.
    for (const bool listed : {true, false}) {
        server.Answer<model::RequestJoinPrivateRoom>(With<model::ResponseJoinTable>(Room()));
        rooms->RequestJoinPrivateRoom("AB12C", nullptr, nullptr);
        server.Settle();
        // Makes the player sit in a room when the login comes, which is the condition for asking
        // about the rooms again.
        rooms->PlayerInPrivateRoom(true);
        const auto rooms_listed = Succeeded<model::ResponseGetPrivateRooms>();
        if (listed) rooms_listed->responseTables = {Room("AB12C", ", 'tableEnded': true")};
        server.Answer<model::RequestGetPrivateRooms>(rooms_listed);
        LogIn();
        server.Settle();
        if (listed) {
            // An ended room stays cached and current, so its end can still be shown. A room
            // missing from the list is dropped from the cache.
            EXPECT_TRUE(rooms->CheckAndUpdateCurrentTableEnded("AB12C"));
        } else {
            EXPECT_FALSE(rooms->GetTableDetails("AB12C"));
        }
        EXPECT_FALSE(rooms->PlayerInPrivateRoom()) << listed;
    }
}

// The flow actions

class RoomActions : public Rooms {};

TEST_F(RoomActions, CreatingNeedsADecimalCountdownAndGivesTheCode) {
    // "15s" is not a plain number, so the action fails by itself with ERR_INVALID_PARAMS on its
    // first run.
    TestFlow flow(R"(RequestPrivateRoomCreate: { lobbyNum: 1, rounds: 5, countdown: $countdown, voiceChat: true,
                                                errorCode: $error, roomCode: $code, onSuccess: MADE, onFail: FAIL })",
                  "countdown: { string: 15s }, error: string, code: string");
    EXPECT_EQ(flow.Events() + " " + flow.Text("error"), "FAIL ERR_INVALID_PARAMS");
    // Settled first, so that a request sent by mistake would have arrived and been counted.
    server.Settle();
    EXPECT_TRUE(server.Received<model::RequestCreatePrivateRoom>().empty());

    // Changes the flow's variable in place; Enter then runs the action anew with the new value.
    flow.Get<std::string>("countdown") = "15000";
    server.Answer<model::RequestCreatePrivateRoom>(With<model::ResponseCreatePrivateRoom>(Room()));
    flow.Enter();
    server.Settle();
    EXPECT_EQ(flow.Events() + " " + flow.Text("code"), "MADE AB12C");
    const auto sent = server.Received<model::RequestCreatePrivateRoom>().at(0);
    // The variable holds text; the request has to carry the number 15000.
    EXPECT_EQ(sent->requestCountdownTime, 15000);
    EXPECT_TRUE(sent->requestVoiceChat);
}

TEST_F(RoomActions, AnAbandonVoteOrALeaveOfAGoneRoomReturnsToTheList) {
    TestFlow flow(R"(RequestAbandonPrivateRoom: { tableId: table-AB12C, isVoteAbandon: true, errorCode: $error,
                        onAbandonSuccess: ENDED, onAwaitCancelResponse: WAIT, onFail: FAIL })",
                  "error: string");
    // A join reply means the vote is cast and the others still have to agree. A cancel reply ends
    // the room, and so does a refusal because the table is not found, since there is nothing left
    // to abandon. Another refusal is a failure.
    const std::pair<ResponsePtr, const char*> outcomes[] = {
        {With<model::ResponseJoinTable>(Room()), "WAIT"},
        {With<model::ResponseCancelPrivateRoom>(Room()), "ENDED"},
        {Refused<model::ResponseJoinTable>("ERR_TABLE_NOT_FOUND"), "ENDED"},
        {Refused<model::ResponseJoinTable>("ERR_NO_PERMISSION"), "FAIL"},
    };
    for (const auto& [reply, outcome] : outcomes) {
        server.Answer<model::RequestSetPrivateRoomAbandon>(reply);
        // Lets each round start with the player in a room, whatever the round before left behind.
        rooms->PlayerInPrivateRoom(true);
        flow.Enter();
        server.Settle();
        EXPECT_EQ(flow.Events(), outcome);
    }
    EXPECT_EQ(flow.Text("error"), "ERR_NO_PERMISSION");

    // Answers both flows below. Not being at the table counts as having left if the flow has an
    // exit for that; without one the action falls back to onFail. The error text is written in
    // both cases.
    server.Answer<model::RequestLeavePrivateRoom>(Refused<model::ResponseLeaveTable>("ERR_PLAYER_NOT_IN_TABLE"));
    TestFlow leave("RequestLeavePrivateRoom: { tableId: t, errorCode: $error, onLeaveSuccess: LEFT, onFail: FAIL }",
                   "error: string");
    TestFlow noExit("RequestLeavePrivateRoom: { tableId: t, errorCode: $error, onFail: FAIL }", "error: string");
    // Set after the requests were sent and before their answers are handled, so it is the refusal
    // that must clear it.
    rooms->PlayerInPrivateRoom(true);
    server.Settle();
    EXPECT_EQ(leave.Events() + " " + leave.Text("error"), "LEFT ERR_PLAYER_NOT_IN_TABLE");
    EXPECT_EQ(noExit.Events() + " " + noExit.Text("error"), "FAIL ERR_PLAYER_NOT_IN_TABLE");
    EXPECT_FALSE(rooms->PlayerInPrivateRoom());
}

TEST_F(RoomActions, WhereThePlayerIsDecidesTheRoomScreen) {
    const char* check = R"(CheckPlayerInPrivateRoom: { playerInRoom: IN, playerNotInRoom: OUT, tableEnded: ENDED,
                                                       playerViewing: VIEWING, privateRoomId: $room })";
    TestFlow flow(check, "room: string");
    EXPECT_EQ(flow.Events(), "OUT");

    rooms->PlayerInPrivateRoom(true);
    server.Answer<model::RequestJoinPrivateRoom>(With<model::ResponseJoinTable>(Room()));
    rooms->RequestJoinPrivateRoom("AB12C", nullptr, nullptr);
    server.Settle();
    flow.Enter();
    // The current room ends while the player is marked as in it, so the second run gives ENDED and
    // also takes the mark away.
    Push(With<model::ResponseTableUpdate>(Room("AB12C", ", 'tableEnded': true")));
    flow.Enter();
    EXPECT_EQ(flow.Events() + " " + flow.Text("room"), "IN ENDED AB12C");
    EXPECT_FALSE(rooms->PlayerInPrivateRoom());

    // The player is no longer marked as in the room but created it and is listening, which makes
    // the action choose VIEWING.
    Push(With<model::ResponseTableUpdate>(
        Room("AB12C", ", 'privateRoomCreator': {'_id': 'a1b2c3'}, 'privateRoomCreatorListening': true")));
    flow.Enter();
    Push(With<model::ResponseCancelPrivateRoom>(Room()));
    // The mark alone is not enough: the cancel has removed the table, so the action still answers
    // OUT. The variable keeps the code written by the run before.
    rooms->PlayerInPrivateRoom(true);
    flow.Enter();
    EXPECT_EQ(flow.Events() + " " + flow.Text("room"), "VIEWING OUT AB12C");

    // Three actions in one flow, run after the room was cancelled: no cached room means no voice
    // call, and no maintenance countdown means open. The host variable starts as true, so "False"
    // must have been written by the action.
    TestFlow voice(R"(
- CheckIfVoiceCallEnabled: { roomId: AB12C, voiceCallEnabled: ON, voiceCallDisabled: OFF }
- CheckIfVoiceCallHost: $host
- CheckMaintenanceCountdown: { onMaintenanceEvent: CLOSED, onNotMaintenanceEvent: OPEN })",
                   "host: { bool: true }");
    EXPECT_EQ(voice.Events() + " " + voice.Text("host"), "OFF OPEN False");
}

}  // namespace
}  // namespace Vantrel::Kestova

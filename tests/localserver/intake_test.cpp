// What the server takes from a connection: packets that swell, texts beyond their bounds, repeated requests.
#include "core/codec/json_util.h"
#include "localserver/limits.h"
#include "localserver/lounge.h"
#include "localserver/world.h"
#include "server_test.h"

namespace Vantrel::Kestova::LocalServer {
namespace {

using namespace model;

// Lets a test shape a packet at any layer, from raw text to signed JSON, and read the status that
// comes back. Signed gives a genuine packet, SignedJson puts other contents into one, and both go
// out through StatusOfPacket.
class Intake : public ServerTest {
protected:
    /// Sends the packet as it stands and waits for a reply that carries its id, or for any reply if it has none.
    std::string StatusOfPacket(const RequestPacket& packet, std::string event = "requestMessage") {
        return StatusOfText(packet.ToData(), std::move(event), packet.requestID);
    }
    std::string StatusOfText(const std::string& text, const std::string& event, const std::string& requestID = "") {
        // Replies heard before this point are left out of the search. A packet that is sent again
        // carries the same id, so its old reply would otherwise be taken for the new one.
        const size_t before = ann->heard.size();
        ann->socket.Emit(event, text);
        const auto found = [&] {
            // The start is worked out from the index on each call, because new replies can make
            // the list move its storage and would leave a kept iterator invalid.
            return std::find_if(ann->heard.begin() + static_cast<ptrdiff_t>(before), ann->heard.end(),
                                [&](const auto& reply) { return requestID.empty() || reply->requestID == requestID; });
        };
        // This text equals none of the expected statuses, so silence from the server shows up as a
        // readable mismatch.
        if (!RunUntil([&] { return found() != ann->heard.end(); })) return "no reply";
        return (*found())->responseStatus;
    }
    // The packet is tied to the id of ann's present connection, so it has to be made after she has
    // connected.
    RequestPacket Signed(const RequestMessage& request) { return {ann->socket.Id(), request}; }
    /// A signed packet around a request's JSON as it stands.
    RequestPacket SignedJson(const std::string& json) {
        // The contents are replaced before the signature is made anew. In the other order the
        // packet would carry the signature of the request that it was built from, and the tests
        // would not get as far as the JSON.
        RequestPacket packet = Signed(RequestPlayerGameData());
        packet.requestMessageData = JsonUtil::Pack(json);
        packet.requestSignature = packet.GenerateSignature(ann->socket.Id());
        return packet;
    }
    /// What the server keeps of a player, as it would save it, with the seat.
    std::string StateOf(const std::string& playerID) {
        // The account is dereferenced at once, so the id must belong to a player whom the server
        // already knows.
        Account& account = *server->GetWorld().accounts.Find(playerID);
        return Accounts::TextOf(account) + std::string(account.player->playerTableID);
    }
};

/// A text of zeros packs into about a thousandth of its size.
std::string Swelling(size_t bytes) { return JsonUtil::Pack(std::string(bytes, '0')); }

TEST_F(Intake, NothingIsInflatedBeyondItsBoundOrBeforeTheSignatureHolds) {
    RequestPacket forged = Signed(RequestPlayerGameData());
    // The contents are far too large and the signature is made up, so the status tells which check
    // comes first: a server that inflated them before checking the signature would answer
    // ERR_INPUT_TOO_LONG.
    forged.requestMessageData = Swelling(8 << 20);
    forged.requestSignature = std::string(40, '0');
    EXPECT_EQ(StatusOfPacket(forged), "ERR_AUTHENTICATION_FAILED");

    RequestPacket swelling = Signed(RequestPlayerGameData());
    // One byte over the bound, and signed properly after the contents were set, so that nothing
    // but the size can be the reason for the refusal.
    swelling.requestMessageData = Swelling(kMostRequestBytes + 1);
    swelling.requestSignature = swelling.GenerateSignature(ann->socket.Id());
    EXPECT_EQ(StatusOfPacket(swelling), "ERR_INPUT_TOO_LONG");

    // A signed request of a good form, but larger than any of the game's.
    EXPECT_EQ(StatusOfPacket(Signed(RequestSetCardDisplay(std::string(kMostRequestBytes, 'A')))), "ERR_INPUT_TOO_LONG");
    // Here the packet itself swells, not the request within it. There is no request id to look
    // for, so the next reply of any kind is taken.
    EXPECT_EQ(StatusOfText(Swelling(8 << 20), "requestMessage"), "ERR_INPUT_TOO_LONG");
    // This text is one byte too long as it arrives, without any unpacking.
    EXPECT_EQ(StatusOfText(std::string(kMostPacketBytes + 1, 'A'), "requestMessage"), "ERR_INPUT_TOO_LONG");

    // What the game sends still passes, and the connection still serves.
    EXPECT_EQ(StatusOf(RequestSetCardDisplay("TILES")), "SUCCESS");
}

TEST_F(Intake, TextsThatWouldBeKeptOrShownAreBounded) {
    // Builds a guest login that is complete but for the language under test, with the guest id's
    // hash as its proof, so that a refusal can only come from the language's length.
    const auto login = [](const std::string& guestID, const std::string& language) {
        RequestLoginData data;
        data.requestLanguage = language;
        return RequestLogin("GUEST", guestID, CodecUtil::Sha1(guestID), "Linux", "test", "test",
                            JsonUtil::CompressJsonAsString(data));
    };
    // Each text is one character beyond its bound. The language is also tried at exactly its
    // bound, which must still be accepted, so the limit itself is allowed.
    const std::pair<std::shared_ptr<RequestMessage>, std::string> cases[] = {
        {std::make_shared<RequestLogin>(login("ann", std::string(kLongestLanguage + 1, 'x'))), "ERR_INPUT_TOO_LONG"},
        {std::make_shared<RequestLogin>(login("ann", std::string(kLongestLanguage, 'x'))), "SUCCESS"},
        {std::make_shared<RequestSetName>(std::string(kLongestName + 1, 'n')), "ERR_INPUT_TOO_LONG"},
        {std::make_shared<RequestSetFCMToken>(std::string(kLongestPushToken + 1, 't')), "ERR_INPUT_TOO_LONG"},
    };
    for (const auto& [request, status] : cases) EXPECT_EQ(StatusOf(*request), status) << request->_class;
    // The accepted language is kept at full length and not cut, and the refused requests after it
    // have not replaced it.
    EXPECT_EQ(Refreshed().playerLanguage, std::string(kLongestLanguage, 'x'));
    RequestPlayerGameData withLongID;
    // The id is set before the packet is made, so that the packet carries it. The reply is then
    // looked for under this same overlong id.
    withLongID.requestID = std::string(kLongestRequestID + 1, '7');
    EXPECT_EQ(StatusOfPacket(Signed(withLongID)), "ERR_INPUT_TOO_LONG");
}

TEST_F(Intake, ARepeatedRequestGetsTheFirstAnswerAndIsNotCarriedOutAgain) {
    const std::string mail = ann->player->playerMails.begin()->first;
    // One packet is built and sent several times, so every copy has the same request id. Building
    // it from a new request each time would test something else.
    const RequestPacket claim = Signed(RequestClaimMail(mail));
    const auto repliesTo = [this](const std::string& requestID) {
        return std::ranges::count(ann->heard, requestID, &ResponseMessage::requestID);
    };
    const int64_t gems = Refreshed().playerGems;
    // The copies go out without waiting in between, so a repetition can arrive before the first
    // answer has been read.
    for (int time = 0; time < 3; ++time) ann->socket.Emit("requestMessage", claim.ToData());
    ASSERT_TRUE(RunUntil([&] { return repliesTo(claim.requestID) == 3; }));
    const auto first = ann->Heard<ResponseClaimMail>();
    ASSERT_EQ(first.size(), 3);
    for (const auto& reply : first) {
        EXPECT_EQ(reply->responseStatus, "SUCCESS");
        // Equal response ids show that the first answer was sent again, and not that a second one
        // was made with the same status.
        EXPECT_EQ(reply->responseID, first[0]->responseID);
    }
    // The player must hold exactly what the first answer said. With 100 gems and a mail worth 50,
    // that is 150 after three sendings and not 250.
    EXPECT_EQ(Refreshed().playerGems - gems, first[0]->responsePlayer->playerGems - gems);

    // The memory is of the latest requests only; another id is another request.
    for (size_t other = 0; other < kRememberedRequests; ++other) (void)StatusOf(RequestPlayerGameData());
    // By now enough other requests have followed to push the claim out of the memory. The same
    // packet counts as new, and the mail that it names has already been claimed.
    EXPECT_EQ(StatusOfPacket(claim), "ERR_MAIL_NOT_FOUND");
    TestClient again(server->Address());
    again.LogIn("ann");
    // The same mail under a new request id and on another connection: the memory of answers cannot
    // help here, so the refusal comes from the mail being gone.
    const RequestPacket other(again.socket.Id(), RequestClaimMail(mail));
    again.socket.Emit("requestMessage", other.ToData());
    ASSERT_TRUE(RunUntil([&] { return !again.Heard<ResponseClaimMail>().empty(); }));
    EXPECT_EQ(again.Heard<ResponseClaimMail>()[0]->responseStatus, "ERR_MAIL_NOT_FOUND");
}

/// A claim whose connection is cut at each moment, and then sent again under its id on the next connection, as the
/// game sends it once it has logged in again: the mail's gems come once, and the answer that was lost comes then.
TEST_F(Intake, ARequestCutAtAnyMomentAndSentAgainOnTheNextConnectionIsCarriedOutOnce) {
    // The flag says whether the claim has taken effect by the time the connection drops: a cut on
    // arrival leaves the gems as they were, while the two later cuts find them already paid.
    const std::pair<const char*, bool> moments[] = {{"arrived", false}, {"applied", true}, {"answered", true}};
    for (const auto& [moment, carriedOut] : moments) {
        SCOPED_TRACE(moment);
        // A new player each time, with every mail still to claim.
        TestClient bob(server->Address());
        bob.LogIn(moment);
        const std::string mail = bob.player->playerMails.begin()->first;
        // Reads the account within the server, because the client is cut off when the balance is
        // needed and could not ask for it.
        const auto held = [&] { return server->GetWorld().accounts.FindByLogin("GUEST", moment)->player->playerGems; };
        const int64_t gems = held();
        server->Control({"cut", "RequestClaimMail", moment});
        // Both sendings are made from this one request, so they share its id. The packet around it
        // is built afresh each time with the id that the socket has at that moment.
        const RequestClaimMail claim(mail);
        bob.socket.Emit("requestMessage", RequestPacket(bob.socket.Id(), claim).ToData());
        ASSERT_TRUE(RunUntil([&] { return !bob.socket.IsOpen(); }));
        EXPECT_EQ(held() > gems, carriedOut);
        // The cut is spent: nothing else is cut.
        ASSERT_TRUE(RunUntil([&] { return bob.socket.IsOpen(); }));
        // The connection comes back without the test's doing, but the claim may only follow once
        // the player has logged in on it again.
        bob.LogIn(moment);
        // Counted before the second sending, so that an answer to the first one, which has the
        // same id, cannot end the wait.
        const size_t before = bob.heard.size();
        bob.socket.Emit("requestMessage", RequestPacket(bob.socket.Id(), claim).ToData());
        ASSERT_TRUE(RunUntil([&] {
            return std::any_of(bob.heard.begin() + static_cast<ptrdiff_t>(before), bob.heard.end(),
                               [&](const auto& reply) { return reply->requestID == claim.requestID; });
        }));
        const auto reply = bob.Heard<ResponseClaimMail>().back();
        // After a late cut the mail is already gone, so a server that treated this as a new claim
        // would answer ERR_MAIL_NOT_FOUND. Success means that the first answer was kept and sent.
        ASSERT_EQ(reply->responseStatus, "SUCCESS");
        EXPECT_GT(reply->responsePlayer->playerGems, gems);
        // The account must agree with the answer: a second payment would leave it above the
        // balance that the answer reports.
        EXPECT_EQ(held(), reply->responsePlayer->playerGems);
    }
    EXPECT_THROW(server->Control({"cut", "RequestClaimMail", "later"}), std::invalid_argument);
}

TEST_F(Intake, GarbledOrMistypedRequestsGetAStatusAndChangeNothing) {
    const std::string rummy = "com.zdn.rummy.game.model.request.";
    // Taken before the first bad request and compared once after the last, so a single comparison
    // covers all of them.
    const std::string before = StateOf(ann->player->_id);
    // These bodies are signed, so each status comes from reading the JSON itself. Wrong shapes and
    // a number too large for an integer are invalid parameters. A number as mail id is the
    // exception: it is read as an id that no mail has. A class that does not exist is answered
    // with ERR_NO_PERMISSION.
    const std::pair<std::string, std::string> requests[] = {
        {"{not json", "ERR_INVALID_PARAMS"},
        {"[1,2,3]", "ERR_INVALID_PARAMS"},
        {"\"text\"", "ERR_INVALID_PARAMS"},
        {R"({"_class":")" + rummy + R"(RequestClaimMail","requestMailID":{"a":1}})", "ERR_INVALID_PARAMS"},
        {R"({"_class":")" + rummy + R"(RequestJoinTable","requestLobbyNum":"one"})", "ERR_INVALID_PARAMS"},
        {R"({"_class":")" + rummy + R"(RequestJoinTable","requestLobbyNum":1e30})", "ERR_INVALID_PARAMS"},
        {R"({"_class":")" + rummy + R"(RequestJoinTable","requestLobbyType":12345,"requestLobbyNum":1})",
         "ERR_INVALID_PARAMS"},
        {R"({"_class":")" + rummy + R"(RequestExchangeCurrency","requestExchangeID":["GEMS_FOR_CHIPS_1"]})",
         "ERR_INVALID_PARAMS"},
        {R"({"_class":")" + rummy + R"(RequestClaimMail","requestMailID":7})", "ERR_MAIL_NOT_FOUND"},
        {R"({"_class":")" + rummy + R"(RequestNoSuchThing"})", "ERR_NO_PERMISSION"},
        {R"({"_class":")" + rummy + R"(RequestMatchAction","requestMatchID":"none","requestActionCards":[5]})",
         "ERR_INVALID_PARAMS"},
    };
    for (const auto& [json, status] : requests)
        EXPECT_EQ(StatusOfText(SignedJson(json).ToData(), "requestMessage"), status) << json;

    // Packets that are no packets: answered on the event that they came by, with no request id to carry back.
    const std::pair<std::string, std::string> packets[] = {
        {"garbage", "ERR_INVALID_PARAMS"},
        {"\"%%%\"", "ERR_INVALID_PARAMS"},
        {"\"\"", "ERR_INVALID_PARAMS"},
        {std::string(3000, '['), "ERR_INVALID_PARAMS"},
        {JsonUtil::Pack(std::string("\xFF\xFE{\0", 4)), "ERR_INVALID_PARAMS"},
        {JsonUtil::Pack(R"({"requestID":5})"), "ERR_AUTHENTICATION_FAILED"},
    };
    for (const auto& [text, status] : packets) {
        for (const char* event : {"requestMessage", "requestLogin"})
            EXPECT_EQ(StatusOfText(text, event), status) << event << " " << text.substr(0, 20);
    }
    // The packet is sound and signed, but it holds no login, and the login event takes nothing
    // else here.
    EXPECT_EQ(StatusOfPacket(Signed(RequestPlayerGameData()), "requestLogin"), "ERR_INVALID_PARAMS");
    EXPECT_EQ(StateOf(ann->player->_id), before);
    EXPECT_EQ(StatusOf(RequestSetCardDisplay("TILES")), "SUCCESS") << "the connection still serves";
}

// A request names its table, room or match, which may be somebody else's: it is refused, and theirs is left alone.
TEST_F(Intake, RequestsOutOfTurnOrForAnotherPlayersThingsAreRefusedAndLeaveThemAlone) {
    // Bob's table has to go on waiting while the refusals are tried, since the match requests
    // below expect no match there. The value is lowered to 1 later, when a match is wanted.
    server->Control({"fill", "1000"});
    TestClient bob(server->Address());
    bob.LogIn("bob");
    const auto room = bob.Ask<ResponseCreatePrivateRoom>(
        RequestCreatePrivateRoom({.lobbyNum = 1, .rounds = 2, .countdownTime = 20000, .jokers = 6, .baseBet = 5}));
    ASSERT_EQ(room->responseStatus, "SUCCESS");
    const auto table = bob.Ask<ResponseJoinTable>(RequestJoinTable(Lobby::LobbyType::NORMAL_4P, 1, 0, false, false));
    ASSERT_EQ(table->responseStatus, "SUCCESS");
    const std::string roomID = room->responseTable->_id, tableID = table->responseTable->_id;
    // Looks the table up anew on each call, so the comparison sees the server's present record.
    // Bob must be seated whenever it is called, as the result is dereferenced.
    const auto tableText = [&] { return JsonUtil::ToJson(server->GetLounge().TableOf(bob.player->_id)->Record()); };
    const std::string bobBefore = StateOf(bob.player->_id), bobsTable = tableText();
    const std::string annBefore = StateOf(ann->player->_id);

    // Ann is in none of these places. Acts reserved for the room's creator are refused as such,
    // acts of a member as not being in the table, and a room that does not exist has its own
    // status.
    const std::pair<std::shared_ptr<RequestMessage>, std::string> refused[] = {
        {std::make_shared<RequestSetTablePlayerReady>(tableID, 0, false, false), "ERR_PLAYER_NOT_IN_TABLE"},
        {std::make_shared<RequestCancelPrivateRoom>(roomID), "ERR_NOT_PRIVATE_ROOM_CREATOR"},
        {std::make_shared<RequestListenPrivateRoom>(roomID, true), "ERR_NOT_PRIVATE_ROOM_CREATOR"},
        {std::make_shared<RequestSetPrivateRoomReady>(roomID, true), "ERR_PLAYER_NOT_IN_TABLE"},
        {std::make_shared<RequestSetPrivateRoomAbandon>(roomID, true), "ERR_PLAYER_NOT_IN_TABLE"},
        {std::make_shared<RequestLeavePrivateRoom>(roomID), "ERR_PLAYER_NOT_IN_TABLE"},
        {std::make_shared<RequestSetPrivateRoomReady>("no such room", true), "ERR_TABLE_NOT_FOUND"},
        {std::make_shared<RequestMatchAction>(tableID, "", Match::Action{}, std::nullopt, 0, CardList{}),
         "ERR_MATCH_NOT_FOUND"},
        {std::make_shared<RequestMatchActionHistory>(tableID, 0), "ERR_MATCH_NOT_FOUND"},
        {std::make_shared<RequestMatchEmote>(tableID, "basic_smile"), "ERR_MATCH_NOT_FOUND"},
    };
    for (const auto& [request, status] : refused) EXPECT_EQ(StatusOf(*request), status) << request->_class;
    // This one succeeds without effect: ann has no table to leave, and the comparisons below show
    // that naming bob's does not move him.
    EXPECT_EQ(StatusOf(RequestLeaveTable(tableID)), "SUCCESS") << "leaving no table of one's own";
    EXPECT_EQ(StateOf(bob.player->_id), bobBefore);
    EXPECT_EQ(tableText(), bobsTable);
    EXPECT_EQ(StateOf(ann->player->_id), annBefore);
    // Bob has not been told of anything either: a table update sent to him would mean that one of
    // the requests had reached his table.
    EXPECT_TRUE(bob.Heard<ResponseTableUpdate>().empty() && bob.Heard<ResponseLeaveTable>().empty());

    // At one table, a move out of turn, or one of another's match, is refused; a claim is paid once.
    EXPECT_EQ(bob.Ask(RequestLeaveTable(tableID))->responseStatus, "SUCCESS");
    server->Control({"fill", "1"});
    EXPECT_EQ(bob.Ask(RequestJoinTable(Lobby::LobbyType::NORMAL_3P, 1, 0, false, false))->responseStatus, "SUCCESS");
    EXPECT_EQ(StatusOf(RequestJoinTable(Lobby::LobbyType::NORMAL_3P, 1, 0, false, false)), "SUCCESS");
    ASSERT_TRUE(RunUntil([&] { return ann->match && bob.match; }, 10));
    // The prompt id is deliberately outdated, so the move is refused even for the client whose
    // turn it is and the match stays as it is.
    const auto move = [](const TestClient& client) {
        return RequestMatchAction(client.match->_id, "stale", Match::Action{}, std::nullopt, 0, CardList{});
    };
    const std::string statuses[] = {ann->Ask(move(*ann))->responseStatus, bob.Ask(move(bob))->responseStatus};
    // The turn is checked before the prompt. If ann or bob has the turn, one gets
    // ERR_INVALID_PROMPT and the other ERR_NOT_YOUR_TURN, so 1 is expected; if the third seat has
    // it, both are out of turn and 2 are expected.
    EXPECT_EQ(std::ranges::count(statuses, "ERR_NOT_YOUR_TURN"),
              std::ranges::count(statuses, "ERR_INVALID_PROMPT") ? 1 : 2)
        << statuses[0] << " " << statuses[1];
    const std::string mail = ann->player->playerMails.begin()->first;
    EXPECT_EQ(StatusOf(RequestClaimMail(mail)), "SUCCESS");
    const int64_t gems = Refreshed().playerGems;
    EXPECT_EQ(StatusOf(RequestClaimMail(mail)), "ERR_MAIL_NOT_FOUND");
    EXPECT_EQ(Refreshed().playerGems, gems);
}

// Requests of several connections come in any order; each account is changed by its own requests alone, as often as
// they were answered with success, and saved so. A second connection of a player takes the account over.
TEST_F(Intake, ManyRequestsOfSeveralClientsAtOnceKeepEachAccountWhole) {
    constexpr int kGems = 1000, kPrice = 20, kTimes = 5;
    std::vector<std::unique_ptr<TestClient>> clients;
    // The order matters, as the clients are found by index below: 0 is bob, 1 cy, 2 dee, and 3
    // will be bob's second connection.
    for (const char* guest : {"bob", "cy", "dee"}) {
        clients.push_back(std::make_unique<TestClient>(server->Address()));
        clients.back()->LogIn(guest);
    }
    // Set after the three logins and for ann as well, so that every balance below can be worked
    // out from 1000.
    server->Control({"set", "playerGems", std::to_string(kGems)});
    // The second of bob's connections logs in while the first still has requests on their way.
    for (int time = 0; time < kTimes; ++time) (void)clients[0]->Send(RequestExchangeCurrency("GEMS_FOR_CHIPS_1", {}));
    clients.push_back(std::make_unique<TestClient>(server->Address()));
    clients.back()->LogIn("bob");
    // Purchases and reads of all connections are mixed and sent without waiting, so requests of
    // different players lie next to each other on their way.
    for (int time = 0; time < kTimes; ++time) {
        for (const auto& client : clients) {
            (void)client->Send(RequestExchangeCurrency("GEMS_FOR_CHIPS_1", {}));
            (void)client->Send(RequestPlayerGameData());
        }
    }
    RunFor(2, 0.05);

    const auto bought = [](const TestClient& client) {
        return std::ranges::count_if(client.Heard<ResponseExchangeCurrency>(),
                                     [](const auto& reply) { return reply->isResponseSuccess(); });
    };
    // Cy and dee must pay for all five purchases: 1000 - 5 * 20 = 900. Bob's first connection may
    // be cut short, so his successes are counted: two on the first and five on the second make
    // 1000 - 7 * 20 = 860. He is asked through the second.
    const std::pair<int, int64_t> expected[] = {
        {3, kGems - kPrice * (bought(*clients[0]) + bought(*clients[3]))},
        {1, kGems - kPrice * kTimes},
        {2, kGems - kPrice * kTimes},
    };
    for (const auto& [client, gems] : expected) {
        const auto record = clients[client]->Ask<PlayerResponse>(RequestPlayerGameData())->responsePlayer;
        EXPECT_EQ(record->playerGems, gems) << record->playerName;
    }
    // The second connection sent exactly five purchases, so all of them must have succeeded.
    EXPECT_GE(bought(*clients[3]), kTimes) << "the second connection of bob is served";
    EXPECT_EQ(StatusOf(RequestPlayerGameData()), "SUCCESS");
    EXPECT_EQ(ann->player->playerGems, kGems) << "nobody else's requests reached ann";

    // Used only after the restart, so it shows what was saved and loaded again and not what was
    // held in memory.
    const auto saved = [this](const std::string& guest) {
        return server->GetWorld().accounts.FindByLogin("GUEST", guest)->player->playerGems;
    };
    // Copied before the clients are destroyed, since the record that it is read from goes with
    // them.
    const int64_t bobs = clients[3]->player->playerGems;
    clients.clear();
    Restart();
    EXPECT_EQ(saved("bob"), bobs);
    EXPECT_EQ(saved("cy"), kGems - kPrice * kTimes);
}

}  // namespace
}  // namespace Vantrel::Kestova::LocalServer

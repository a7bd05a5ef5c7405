// What the server takes from a connection: packets that swell, texts beyond their bounds, repeated requests.
#include "core/codec/json_util.h"
#include "localserver/limits.h"
#include "localserver/world.h"
#include "server_test.h"

namespace Vantrel::Kestova::LocalServer {
namespace {

using namespace model;

class Intake : public ServerTest {
protected:
    /// Sends the packet as it stands and waits for a reply that carries its id, or for any reply if it has none.
    std::string StatusOfPacket(const RequestPacket& packet, std::string event = "requestMessage") {
        return StatusOfText(packet.ToData(), std::move(event), packet.requestID);
    }
    std::string StatusOfText(const std::string& text, const std::string& event, const std::string& requestID = "") {
        const size_t before = ann->heard.size();
        ann->socket.Emit(event, text);
        const auto found = [&] {
            return std::find_if(ann->heard.begin() + static_cast<ptrdiff_t>(before), ann->heard.end(),
                                [&](const auto& reply) { return requestID.empty() || reply->requestID == requestID; });
        };
        if (!RunUntil([&] { return found() != ann->heard.end(); })) return "no reply";
        return (*found())->responseStatus;
    }
    RequestPacket Signed(const RequestMessage& request) { return {ann->socket.Id(), request}; }
};

/// A text of zeros packs into about a thousandth of its size.
std::string Swelling(size_t bytes) { return JsonUtil::Pack(std::string(bytes, '0')); }

TEST_F(Intake, NothingIsInflatedBeyondItsBoundOrBeforeTheSignatureHolds) {
    RequestPacket forged = Signed(RequestPlayerGameData());
    forged.requestMessageData = Swelling(8 << 20);
    forged.requestSignature = std::string(40, '0');
    EXPECT_EQ(StatusOfPacket(forged), "ERR_AUTHENTICATION_FAILED");

    RequestPacket swelling = Signed(RequestPlayerGameData());
    swelling.requestMessageData = Swelling(kMostRequestBytes + 1);
    swelling.requestSignature = swelling.GenerateSignature(ann->socket.Id());
    EXPECT_EQ(StatusOfPacket(swelling), "ERR_INPUT_TOO_LONG");

    // A signed request of a good form, but larger than any of the game's.
    EXPECT_EQ(StatusOfPacket(Signed(RequestSetCardDisplay(std::string(kMostRequestBytes, 'A')))), "ERR_INPUT_TOO_LONG");
    EXPECT_EQ(StatusOfText(Swelling(8 << 20), "requestMessage"), "ERR_INPUT_TOO_LONG");
    EXPECT_EQ(StatusOfText(std::string(kMostPacketBytes + 1, 'A'), "requestMessage"), "ERR_INPUT_TOO_LONG");

    // What the game sends still passes, and the connection still serves.
    EXPECT_EQ(StatusOf(RequestSetCardDisplay("TILES")), "SUCCESS");
}

TEST_F(Intake, TextsThatWouldBeKeptOrShownAreBounded) {
    const auto login = [](const std::string& guestID, const std::string& language) {
        RequestLoginData data;
        data.requestLanguage = language;
        return RequestLogin("GUEST", guestID, CodecUtil::Sha1(guestID), "Linux", "test", "test",
                            JsonUtil::CompressJsonAsString(data));
    };
    const std::pair<std::shared_ptr<RequestMessage>, std::string> cases[] = {
        {std::make_shared<RequestLogin>(login("ann", std::string(kLongestLanguage + 1, 'x'))), "ERR_INPUT_TOO_LONG"},
        {std::make_shared<RequestLogin>(login("ann", std::string(kLongestLanguage, 'x'))), "SUCCESS"},
        {std::make_shared<RequestSetName>(std::string(kLongestName + 1, 'n')), "ERR_INPUT_TOO_LONG"},
        {std::make_shared<RequestSetFCMToken>(std::string(kLongestPushToken + 1, 't')), "ERR_INPUT_TOO_LONG"},
    };
    for (const auto& [request, status] : cases) EXPECT_EQ(StatusOf(*request), status) << request->_class;
    EXPECT_EQ(Refreshed().playerLanguage, std::string(kLongestLanguage, 'x'));
    RequestPlayerGameData withLongID;
    withLongID.requestID = std::string(kLongestRequestID + 1, '7');
    EXPECT_EQ(StatusOfPacket(Signed(withLongID)), "ERR_INPUT_TOO_LONG");
}

TEST_F(Intake, ARepeatedRequestGetsTheFirstAnswerAndIsNotCarriedOutAgain) {
    const std::string mail = ann->player->playerMails.begin()->first;
    const RequestPacket claim = Signed(RequestClaimMail(mail));
    const auto repliesTo = [this](const std::string& requestID) {
        return std::ranges::count(ann->heard, requestID, &ResponseMessage::requestID);
    };
    const int64_t gems = Refreshed().playerGems;
    for (int time = 0; time < 3; ++time) ann->socket.Emit("requestMessage", claim.ToData());
    ASSERT_TRUE(RunUntil([&] { return repliesTo(claim.requestID) == 3; }));
    const auto first = ann->Heard<ResponseClaimMail>();
    ASSERT_EQ(first.size(), 3);
    for (const auto& reply : first) {
        EXPECT_EQ(reply->responseStatus, "SUCCESS");
        EXPECT_EQ(reply->responseID, first[0]->responseID);
    }
    EXPECT_EQ(Refreshed().playerGems - gems, first[0]->responsePlayer->playerGems - gems);

    // The memory is of the latest requests only; another id is another request.
    for (size_t other = 0; other < kRememberedRequests; ++other) (void)StatusOf(RequestPlayerGameData());
    EXPECT_EQ(StatusOfPacket(claim), "ERR_MAIL_NOT_FOUND");
    TestClient again(server->Address());
    again.LogIn("ann");
    const RequestPacket other(again.socket.Id(), RequestClaimMail(mail));
    again.socket.Emit("requestMessage", other.ToData());
    ASSERT_TRUE(RunUntil([&] { return !again.Heard<ResponseClaimMail>().empty(); }));
    EXPECT_EQ(again.Heard<ResponseClaimMail>()[0]->responseStatus, "ERR_MAIL_NOT_FOUND");
}

/// A claim whose connection is cut at each moment, and then sent again under its id on the next connection, as the
/// game sends it once it has logged in again: the mail's gems come once, and the answer that was lost comes then.
TEST_F(Intake, ARequestCutAtAnyMomentAndSentAgainOnTheNextConnectionIsCarriedOutOnce) {
    const std::pair<const char*, bool> moments[] = {{"arrived", false}, {"applied", true}, {"answered", true}};
    for (const auto& [moment, carriedOut] : moments) {
        SCOPED_TRACE(moment);
        // A new player each time, with every mail still to claim.
        TestClient bob(server->Address());
        bob.LogIn(moment);
        const std::string mail = bob.player->playerMails.begin()->first;
        const auto held = [&] { return server->GetWorld().accounts.FindByLogin("GUEST", moment)->player->playerGems; };
        const int64_t gems = held();
        server->Control({"cut", "RequestClaimMail", moment});
        const RequestClaimMail claim(mail);
        bob.socket.Emit("requestMessage", RequestPacket(bob.socket.Id(), claim).ToData());
        ASSERT_TRUE(RunUntil([&] { return !bob.socket.IsOpen(); }));
        EXPECT_EQ(held() > gems, carriedOut);
        // The cut is spent: nothing else is cut.
        ASSERT_TRUE(RunUntil([&] { return bob.socket.IsOpen(); }));
        bob.LogIn(moment);
        const size_t before = bob.heard.size();
        bob.socket.Emit("requestMessage", RequestPacket(bob.socket.Id(), claim).ToData());
        ASSERT_TRUE(RunUntil([&] {
            return std::any_of(bob.heard.begin() + static_cast<ptrdiff_t>(before), bob.heard.end(),
                               [&](const auto& reply) { return reply->requestID == claim.requestID; });
        }));
        const auto reply = bob.Heard<ResponseClaimMail>().back();
        ASSERT_EQ(reply->responseStatus, "SUCCESS");
        EXPECT_GT(reply->responsePlayer->playerGems, gems);
        EXPECT_EQ(held(), reply->responsePlayer->playerGems);
    }
    EXPECT_THROW(server->Control({"cut", "RequestClaimMail", "later"}), std::invalid_argument);
}

}  // namespace
}  // namespace Vantrel::Kestova::LocalServer

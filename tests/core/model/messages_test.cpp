/*
 * Checks the form that messages take on the wire: tagged records written and read back, the class
 * chosen by the tag, the statuses that count as success, and the signature on a request packet.
 * The round trips compare both the text and the dynamic type, so a record that comes back as its
 * base class is noticed.
 */
#include "core/codec/json_util.h"
#include "core/model/login.h"
#include "core/model/requests.h"
#include "core/model/responses.h"
#include "support/engine_test.h"

namespace Vantrel::model {
namespace {

using Messages = EngineTest;

// Returns false only when the record is not of this family, which lets a caller try families in
// turn with ||. Differences in the copy are reported by the expectations inside, not by the
// result.
template <class Family>
bool SurvivesAs(const TaggedModel& record, const std::string& name) {
    const Family* original = record.As<Family>();
    if (!original) return false;
    const std::string json = JsonUtil::ToJson(*original);
    const auto copy = JsonUtil::DecompressJson<Family>(JsonUtil::Pack(json));
    // The tag has to be the very first member of the text.
    EXPECT_TRUE(json.starts_with(fmt::format("{{\"{}\":\"{}\"", Family::kTag, name))) << json;
    EXPECT_EQ(typeid(*copy), typeid(record));
    EXPECT_EQ(JsonUtil::ToJson(*copy), json);
    return true;
}

TEST_F(Messages, EveryRegisteredRecordSurvivesWritingAndReading) {
    // The names come from the registry itself, so a newly registered class is covered without a
    // change here.
    for (const std::string& name : RecordClasses().Names()) {
        const auto record = RecordClasses().Create(name);
        EXPECT_TRUE(SurvivesAs<RequestMessage>(*record, name) || SurvivesAs<ResponseMessage>(*record, name) ||
                    SurvivesAs<Config>(*record, name));
    }
    // Default records leave their nested parts empty. This one is filled by hand to take a map
    // with number keys, a card list and enums through the same trip.
    ResponseMatchEnd end;
    end.responsePlayer = std::make_shared<Player>("id", "Ann");
    end.responseTable = std::make_shared<Table>(std::make_shared<Lobby>());
    end.responseMatch = std::make_shared<Match>();
    end.responseMatch->matchMelds[3] = std::make_shared<MatchMeld>(
        3, Match::MeldCriteria::SET, CardList{std::make_shared<Card>(7, Card::CardNum::ACE, Card::CardSuit::CLUB)});
    SurvivesAs<ResponseMessage>(end, "com.zdn.rummy.game.model.response.ResponseMatchEnd");
}

TEST_F(Messages, TheTagPicksTheClass) {
    const auto read = [](const std::string& name) {
        return JsonUtil::FromJson<ResponseMessage>("{'_class': '" + name + "'}");
    };
    EXPECT_EQ(As<ResponseMatchEmote>(read("com.zdn.rummy.game.model.response.ResponseMatchEmote"))->responseSeat, 0);
    // An unknown tag still gives a message, with the tag kept, whereas a tag from the request
    // family is an error.
    EXPECT_EQ(read("com.zdn.Later")->_class, "com.zdn.Later");
    EXPECT_THROW(read("com.zdn.game.model.request.RequestLogin"), WireError);
    EXPECT_FALSE(RequestClaimAchievementReward::Create("biggest_win"));
}

TEST_F(Messages, OnlyAnAbsentStatusOrSuccessSucceeds) {
    EXPECT_TRUE(ResponseMessage().isResponseSuccess());
    EXPECT_TRUE(ResponseMessage("SUCCESS").isResponseSuccess());
    // The comparison is exact, including case. Each status is written and read first, so an empty
    // one must not turn into an absent one on the way.
    for (const char* status : {"", "success", "ERR_TIMEOUT"}) {
        EXPECT_FALSE(ResponseMessage::FromData(ResponseMessage(status).ToData())->isResponseSuccess()) << status;
    }
}

TEST_F(Messages, ASignatureHoldsForOneSocketAndOneText) {
    const RequestSetName request("Ann");
    RequestPacket packet = *RequestPacket::FromData(RequestPacket("sid", request).ToData());
    EXPECT_EQ(packet.GetMessage()->requestID, request.requestID);
    EXPECT_NE(RequestSetName("Ann").requestID, request.requestID);
    EXPECT_TRUE(packet.IsSignatureValid("sid"));
    EXPECT_FALSE(packet.IsSignatureValid("other"));
    // One character less in the data is enough to break the signature, even with the right socket
    // id.
    packet.requestMessageData.pop_back();
    EXPECT_FALSE(packet.IsSignatureValid("sid"));
    EXPECT_FALSE(RequestPacket().IsSignatureValid(""));
}

}  // namespace
}  // namespace Vantrel::model

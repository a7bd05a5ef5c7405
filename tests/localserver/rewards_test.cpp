/*
 * Checks what a player can claim outside the shop: redemption codes, mails and login rewards. The
 * tests send claims as ann, or as a second client, and compare the status with the rule that
 * should decide it. Claims change the account, so their order within a test matters.
 */
#include <algorithm>

#include "server_test.h"

namespace Vantrel::Kestova::LocalServer {
namespace {

using namespace model;
using LocalRewards = ServerTest;

TEST_F(LocalRewards, ACodeIsRefusedForEachOfItsReasons) {
    TestClient bob(server->Address());
    bob.LogIn("bob");
    const std::string annCode = ann->player->playerPromoCode;
    ASSERT_FALSE(annCode.empty());
    // Ann takes this code first, which is what makes it used up when bob tries it below.
    EXPECT_EQ(StatusOf(RequestRedemption("FIRSTCOMER")), "SUCCESS");

    const struct {
        TestClient* who;
        std::string code, status;
    } cases[] = {
        {&*ann, "NOPE", "ERR_REDEMPTION_CODE_INVALID"},
        {&*ann, "launch2025", "ERR_REDEMPTION_CODE_EXPIRED"},
        {&*ann, "SPRING2027", "ERR_REDEMPTION_CODE_NOT_OPEN"},
        {&bob, "FIRSTCOMER", "ERR_REDEMPTION_CODE_USED"},
        {&*ann, " kestova ", "SUCCESS"},
        {&*ann, "KESTOVA", "ERR_REDEMPTION_PLAYER_CLAIMED"},
        {&*ann, annCode, "ERR_CANNOT_CLAIM_OWN_CODE"},
        {&bob, annCode, "SUCCESS"},
        {&bob, annCode, "ERR_REDEMPTION_PLAYER_CLAIMED"},
    };
    // The rows run from top to bottom and build on each other. " kestova " succeeds in spite of
    // its spaces and small letters, and so KESTOVA is then already claimed.
    for (const auto& [who, code, status] : cases) {
        EXPECT_EQ(who->Ask(RequestRedemption(code))->responseStatus, status) << code;
    }
    EXPECT_EQ(Refreshed().playerPromoCodeReferrals, 1) << "bob's redemption counts for ann";
}

TEST_F(LocalRewards, ANewPlayersMailsIncludeOneWithoutRewardsAndOneAboutToExpire) {
    const Player& player = Refreshed();
    const auto& mails = player.playerMails;
    EXPECT_TRUE(std::ranges::any_of(mails, [](const auto& entry) { return entry.second->mailRewards.empty(); }));
    const auto soon = mails.ValueOr("last_call");
    ASSERT_TRUE(soon && soon->mailExpiryDate);
    EXPECT_LT((*soon->mailExpiryDate - DateTime::UtcNow()).TotalHours(), 8);

    // 21600 seconds, or six hours, take the server past the expiry of last_call, while welcome can
    // still be claimed.
    server->Control({"skew", std::to_string(6 * 3600)});
    EXPECT_EQ(StatusOf(RequestClaimMail("last_call")), "ERR_MAIL_NOT_FOUND") << "an expired mail is refused";
    EXPECT_EQ(StatusOf(RequestClaimMail("welcome")), "SUCCESS");
    EXPECT_EQ(StatusOf(RequestClaimMail("welcome")), "ERR_MAIL_NOT_FOUND") << "and so is a claimed one";
}

TEST_F(LocalRewards, ARecurringCardPaysTheSlotOfTheDayAndOnceADay) {
    const auto card = ann->config->configLoginReward->GetLoginRewardGroupProperties("FESTIVE_LOGIN");
    ASSERT_TRUE(card && !card->loginRewardsSequential);
    const int today = card->GetCurrentRecurrence(DateTime::UtcNow());
    // The number becomes a key of loginRewards below, so a day without a slot has to stop the test
    // here.
    ASSERT_GT(today, 0);
    const auto reply = ann->Ask<ResponseClaimLoginReward>(RequestClaimLoginReward("FESTIVE_LOGIN"));
    ASSERT_EQ(reply->responseClaimedRewards.size(), 1);
    // On the fifth day, for instance, a first claim has to pay slot 5 and not slot 1.
    EXPECT_EQ(reply->responseClaimedRewards[0]->currencyAmount, card->loginRewards.at(today)[0]->currencyAmount)
        << "the slot is the day, not the number of claims";
    EXPECT_EQ(StatusOf(RequestClaimLoginReward("FESTIVE_LOGIN")), "ERR_NOT_QUALIFIED");
}

}  // namespace
}  // namespace Vantrel::Kestova::LocalServer

/*
 * Opens the punch card and the mailbox on a logged-in test client and compares what they show and
 * report with the player data behind them. A test first fills the config or the player, then calls
 * LogIn, and last opens a screen, whose state it reads through the screen's static Current. Time
 * moves when the test asks for it through Step, RunFor or RunUntil, so claims and expiries are
 * checked on both sides of a wait. The year in review test needs no client, because it calls
 * static formatting functions directly.
 */
#include "core/codec/json_util.h"
#include "core/model/config_rewards.h"
#include "core/model/inbox.h"
#include "core/net/game_socket.h"
#include "platform/animation/register.h"
#include "platform/audio/register.h"
#include "platform/content/catalog.h"
#include "platform/render/register.h"
#include "platform/widgets/button.h"
#include "platform/widgets/register.h"
#include "support/client/client_test.h"
#include "support/widgets/widget_test.h"
#include "ui/framework/assets/register.h"
#include "ui/framework/effects/register.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/localisation/register.h"
#include "ui/framework/screens/register.h"
#include "ui/framework/sound/register.h"
#include "ui/home/register.h"
#include "ui/rewards/daily_quest_screen.h"
#include "ui/rewards/mailbox_screen.h"
#include "ui/rewards/punch_card_screen.h"
#include "ui/rewards/register.h"
#include "ui/rewards/year_in_review_screens.h"
#include "ui/shop/register.h"

namespace Vantrel::Kestova::UI {
namespace {

class RewardScreens : public ClientTest {
protected:
    RewardScreens() {
        // The braced list deduces one element type, so a function added here must have the same
        // signature as the others. They share one registry, and the screens, widgets and texts
        // used below are looked up after this loop has run.
        for (const auto add : {RegisterRender, RegisterWidgets, RegisterAudio, RegisterAnimation, RegisterAssets,
                               RegisterScreenFramework, RegisterLocalisation, RegisterSound, RegisterEffects,
                               RegisterHome, RegisterShop, RegisterRewards})
            add(Registry::Current());
        Localizable::RegisterAllLocalizables();
        // Expected texts are in English unless a test switches the language itself, as the mail
        // expiry test does.
        Localizable::SetLanguage("loc_en");
        (void)Catalog::Get<Asset>("Resource Icons");
    }

    // Opens a screen and runs the client until its controller has started, so callers can read
    // state straight away. The reference points at the object behind S::Current and is good for as
    // long as that screen lives. The check is an EXPECT because a fatal assertion cannot be used
    // in a function that returns a value.
    template <class S>
    S& Opened(typename S::Option option) {
        S::Open(std::move(option));
        EXPECT_TRUE(RunUntil([] { return S::Current && S::Current->Started(); }));
        return *S::Current;
    }
};

/// A card of seven days that began yesterday, so that today is its second day.
class PunchCard : public RewardScreens {
protected:
    // Puts a card in the config and its claim record in the player, then logs in. The claimed
    // numbers count from 1, while the screen's reward index counts from 0: {1, 2} means the slots
    // at index 0 and 1 are stamped.
    void Card(bool sequential, std::vector<int> claimed) {
        // The recurrence count is 7 but there are three rewards, and the tests expect three
        // stamps, so the slots follow the rewards rather than the count.
        config->configLoginReward = JsonUtil::FromJson<model::ConfigLoginReward>(R"({'configLoginRewardGroups':
            {'CARD': {'loginRewardGroupID': 'CARD', 'loginRewardsSequential': false, 'loginRewardCountdown':
            {'countdownDurationType': 'DAYS', 'countdownDuration': 1, 'countdownRecurType': 'DAILY',
             'countdownRecurPeriod': 1, 'countdownRecurCount': 7},
             'loginRewards': {'1': [{'currencyType': 'CHIPS', 'currencyAmount': 100}],
                              '2': [{'currencyType': 'GEMS', 'currencyAmount': 2}],
                              '3': [{'currencyType': 'CHIPS', 'currencyAmount': 300}]}}}})");
        const auto& card = config->configLoginReward->configLoginRewardGroups.at("CARD");
        card->loginRewardsSequential = sequential;
        // The start is taken from the server's date, so the result does not depend on the day the
        // test runs. With a period of one day, yesterday is day 1 and today is day 2, which is
        // index 1.
        card->loginRewardCountdown->countdownStartDate = GameSocket::ServerTime().Date().AddDays(-1);
        auto record = std::make_shared<model::LoginRewardGroup>();
        record->loginRewardGroupID = "CARD";
        record->loginRewardRecurrenceClaimed = std::move(claimed);
        player->playerLoginRewards =
            OrderedMap<std::string, std::shared_ptr<model::LoginRewardGroup>>{{"CARD", record}};
        // Logging in comes last, when both the config and the claim record are complete.
        LogIn();
    }
    // Reads the claimed flag of the slots in card order, so one comparison covers both their
    // number and their state.
    static std::vector<bool> Stamps(const PunchCardScreenController& screen) {
        std::vector<bool> stamps;
        for (const auto& slot : screen.Slots()) stamps.push_back(slot->IsClaimed);
        return stamps;
    }
};

TEST_F(PunchCard, TodaysSlotOfASequentialCardIsStampedOnceClaimedAndAsksForNothingMore) {
    Card(true, {1, 2});  // yesterday's claim and today's
    auto& screen = Opened<PunchCardScreenController>({.id = "CARD"});
    // With two claims made, a sequential card could point to index 2. It stays on index 1 because
    // that slot was claimed today.
    EXPECT_EQ(screen.CurrentRewardIndex(), 1);
    EXPECT_TRUE(screen.CurrentClaimed()) << "the slot of today's claim is claimed";
    EXPECT_EQ(Stamps(screen), (std::vector<bool>{true, true, false}));
    bool tapped = false, claimedFlag = false;
    // Opening a card that is already open hands the new callback to the same controller, so the
    // earlier reference still serves. The callback receives the claimed state from the screen, as
    // the call below passes no argument.
    PunchCardScreenController::Open({.id = "CARD", .onClickedLoginReward = [&](bool claimed) {
                                         tapped = true;
                                         claimedFlag = claimed;
                                     }});
    screen.onClickedLoginReward();
    EXPECT_TRUE(tapped && claimedFlag);
}

TEST_F(PunchCard, AClaimStampsTheSlotPointsToTheNextAndReportsOnceAtTheEnd) {
    Card(false, {1});
    auto& screen = Opened<PunchCardScreenController>({.id = "CARD"});
    ASSERT_EQ(screen.CurrentRewardIndex(), 1) << "a card by the day is on its second slot";
    EXPECT_FALSE(screen.CurrentClaimed());
    int finished = 0;
    screen.onAnimateClaimed([&finished] { ++finished; });
    // The two callbacks add different amounts so that the total tells which ran: 1 means the first
    // alone, 10 the second alone and 11 both.
    screen.onAnimateClaimed([&finished] { finished += 10; });
    // No frame has run since the request, so the claimed state must change at once and not when
    // the animation ends.
    EXPECT_TRUE(screen.CurrentClaimed()) << "a tap after the stamp asks for nothing";
    RunFor(3);
    EXPECT_EQ(finished, 1) << "a second request before the next opening is ignored";
    EXPECT_TRUE(screen.Slots()[2]->Next());
    EXPECT_EQ(Stamps(screen), (std::vector<bool>{true, true, false}));
}

// The mail has no expiry date, which must leave the time text empty and the button usable even
// after time has passed.
TEST_F(RewardScreens, AMailboxOpenedAgainReportsATapOnceAndAMailWithoutExpiryNeverExpires) {
    auto mail = std::make_shared<model::Mail>();
    mail->_id = "m1";
    mail->mailTitleDisplayID = "mail.welcome.title";
    mail->mailContentDisplayID = "mail.welcome.content";
    mail->mailRewards = model::CurrencyList{
        std::make_shared<model::GameCurrency>(model::GameCurrency::CurrencyType::CHIPS, std::nullopt, 500)};
    player->playerMails = OrderedMap<std::string, std::shared_ptr<model::Mail>>{{"m1", mail}};
    LogIn();
    int reports = 0;
    const MailboxScreenOption option{.onSelected = [&reports](const auto&) { ++reports; }};
    auto& screen = Opened<MailboxScreenController>(option);
    // The same option is opened three times in all. If each opening added its callback to the
    // earlier ones, a single tap would count 3 instead of 1.
    MailboxScreenController::Open(option);
    MailboxScreenController::Open(option);
    Step();
    const auto& row = *screen.MailItems().Find("m1");
    ASSERT_TRUE(row);
    WidgetTest::Tap(row->Item("[Collect Btn]"));
    EXPECT_EQ(reports, 1);
    RunFor(2);
    EXPECT_EQ(TextOf(row->Item("[Expiry Time]")), "");
    EXPECT_TRUE(row->Item("[Collect Btn]")->GetComponent<Button>()->Interactable());
}

TEST_F(RewardScreens, AMailsTimeLeftAndItsExpiryAreWrittenInThePlayersLanguage) {
    // Builds a mail that expires the given time after the server's current time.
    const auto mailFor = [](const char* id, TimeSpan left) {
        auto mail = std::make_shared<model::Mail>();
        mail->_id = id;
        mail->mailTitleDisplayID = "mail.welcome.title";
        mail->mailContentDisplayID = "mail.welcome.content";
        mail->mailExpiryDate = GameSocket::ServerTime() + left;
        mail->mailRewards = model::CurrencyList{
            std::make_shared<model::GameCurrency>(model::GameCurrency::CurrencyType::CHIPS, std::nullopt, 500)};
        return mail;
    };
    player->playerMails = OrderedMap<std::string, std::shared_ptr<model::Mail>>{
        {"later", mailFor("later", TimeSpan::FromMinutes(2 * 24 * 60 + 5 * 60 + 30))},
        {"soon", mailFor("soon", TimeSpan::FromSeconds(2))}};
    LogIn();
    // The language changes before the mailbox opens, so its rows are written in Thai from the
    // start.
    Localizable::SetLanguage("loc_th");
    auto& screen = Opened<MailboxScreenController>({});
    const auto& later = *screen.MailItems().Find("later");
    const auto& soon = *screen.MailItems().Find("soon");
    ASSERT_TRUE(later && soon);
    EXPECT_EQ(TextOf(later->Item("[Expiry Time]")), "<color=#ffffff>หมดอายุใน</color> 2 วัน 5 ชม.");
    // Some of the two seconds has gone by the time the row is read, and the started second is cut
    // off, leaving 1.
    EXPECT_EQ(TextOf(soon->Item("[Expiry Time]")), "<color=#ffffff>หมดอายุใน</color> 1 วิ");
    // This passes the two-second expiry with the screen still open, so the row has to change its
    // text, label and button without being opened again.
    RunFor(3);
    EXPECT_EQ(TextOf(soon->Item("[Expiry Time]")), "หมดอายุแล้ว");
    EXPECT_EQ(TextOf(soon->Item("[Collect Label]")), "หมดอายุ");
    EXPECT_FALSE(soon->Item("[Collect Btn]")->GetComponent<Button>()->Interactable());
}

TEST(YearInReview, AmountsKeepThreeLeadingDigitsAndPlacingsNeedARank) {
    // Digits beyond the third are cut, not rounded: 1,239,999 gives 1.23M, where rounding would
    // give 1.24M. Trailing zeros go too, so 1000 is 1K.
    const std::pair<int64_t, std::string> amounts[] = {{0, "0"},
                                                       {987, "987"},
                                                       {1000, "1K"},
                                                       {1234, "1.23K"},
                                                       {1'239'999, "1.23M"},
                                                       {45'678'901, "45.6M"},
                                                       {2'500'000'000, "2.5B"}};
    for (const auto& [amount, text] : amounts) EXPECT_EQ(YearInReviewPopupScreenController::FormatNumber(amount), text);
    EXPECT_EQ(YearInReviewPopupScreenController::FormatLoss(0), "0") << "no loss is not a minus zero";
    EXPECT_EQ(YearInReviewPopupScreenController::FormatLoss(1234), "-1.23K");
    EXPECT_FALSE(YearInReviewPopupScreenController::ShareOf(0, 1000)) << "an unranked entry has no share";
    EXPECT_FALSE(YearInReviewPopupScreenController::ShareOf(-3, 1000));
    // The share is a percentage of the field: place 10 of 1000 is 1. A place of zero or below
    // gives an empty optional, so callers must check before reading it.
    EXPECT_FLOAT_EQ(*YearInReviewPopupScreenController::ShareOf(10, 1000), 1);
}

}  // namespace
}  // namespace Vantrel::Kestova::UI

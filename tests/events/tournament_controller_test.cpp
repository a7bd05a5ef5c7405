/*
 * Checks how a TournamentController picks its tournament, plans its reminders and works out the
 * bracket of a score, and how a tournament's look is found in the catalogue. A test first arranges
 * events or leaderboard settings and then calls Make, which logs in and creates the controller, so
 * the arrangement has to come before it. Answers arrive through callbacks while Step or
 * server.Settle is called, and the results are read after that.
 */
#include "events/tournament_controller.h"
#include "client/game_client.h"
#include "core/codec/json_util.h"
#include "core/model/login.h"
#include "event_test.h"
#include "events/tournament_assets.h"
#include "platform/content/catalog.h"
#include "platform/vendors/notifications.h"
#include "ui/framework/localisation/localizable.h"

namespace Vantrel::Kestova {
namespace {

class Tournaments : public EventTest {
protected:
    Ref<TournamentController> Make() {
        LogIn();
        return TournamentController::Create(client);
    }
};

TEST_F(Tournaments, TheTournamentWhoseWindowStartsFirstIsChosen) {
    // At counts hours from the start of the test. Two windows start at hour 9, and BOMB, the first
    // of the two to be added, is chosen; by the order of the names 18JOKERS would have come first.
    AddEvent(Window("TOURNAMENT_TILESWAP", At(10), 5));
    AddEvent(Window("TOURNAMENT_BOMB", At(9), 5));
    AddEvent(Window("TOURNAMENT_18JOKERS", At(9), 5));
    // Announced before Make, so that the expectation is in place whenever the look-up logs the
    // error. The reminder test adds no event and expects no such error.
    ExpectError("UNABLE TO FIND DEFAULT TOURNAMENT");  // there are no older presentation assets
    const auto tournament = Make();
    ASSERT_TRUE(tournament && tournament->Initialized);
    EXPECT_EQ(tournament->GetNode()->Name(), "Tournament Controller");
    EXPECT_EQ(tournament->TournamentID, "TOURNAMENT_BOMB");
    EXPECT_EQ(tournament->ServerTournamentConfig->eventType, "TOURNAMENT_BOMB");
    EXPECT_EQ(tournament->framePrefix, "bomb");
    Step(3);
    EXPECT_FALSE(tournament->tournamentConfig);
    EXPECT_EQ(tournament->loop, 2);
}

TEST_F(Tournaments, WithoutAComingWindowOneThatIsStillShownIsChosen) {
    // A window that began five hours ago and lasts four ended an hour ago. It is shown for three
    // hours after its end, so two of them are left and it can still be chosen.
    AddEvent(Window("TOURNAMENT_TILESWAP", At(-5), 4, 0, 0, 3));
    ExpectError("UNABLE TO FIND DEFAULT TOURNAMENT");
    const auto tournament = Make();
    EXPECT_EQ(tournament->TournamentID, "TOURNAMENT_TILESWAP");
    EXPECT_EQ(tournament->framePrefix, "tileswap");
    model::Event themed;
    themed.eventType = "TOURNAMENT_TILESWAP";
    themed.eventSeasonFramePrefixes = {{2, "winter"}};
    // The event names a prefix for season 2, and that one takes the place of the prefix that came
    // from the tournament's type.
    tournament->SetFramePrefix(2, themed);
    EXPECT_EQ(tournament->framePrefix, "winter");
    Step(3);
}

TEST_F(Tournaments, DatedRemindersArePlannedInTheLanguageOfThePlayer) {
    auto& notifications = Vendors::Notifications::Current();
    notifications.Initialize();
    TimeZone::SetFixed(TimeSpan::Zero());
    const auto tournament = Make();
    // The offset is eight hours in milliseconds. It has to be known before LoadAnnouncements,
    // which needs it to turn server time into a moment.
    client->CacheConfigServerStatus(
        JsonUtil::FromJson<model::ConfigServerStatus>("{'configServerTimezoneOffset': 28800000}"));

    auto library = std::make_unique<TournamentScriptable>();
    // The parts stop at whole seconds, so the exact differences checked below need a test clock
    // that stands on a whole second.
    const auto dated = [](int id, DateTime when, bool serverTime) {
        return TournamentScheduledNotification(id, when.Year(), when.Month(), when.Day(), when.Hour(), when.Minute(),
                                               when.Second(), serverTime, "标题", "消息", "Title", "Message");
    };
    library->tournamentNotifications = {dated(1, Now().AddHours(1), false), dated(2, Now().AddHours(-1), false),
                                        dated(3, Now().AddHours(9), true)};
    // The fourth reminder lies ahead like the first, but has no Chinese message, and so it is left
    // out while the language is Chinese.
    library->tournamentNotifications.push_back(dated(4, Now().AddHours(2), false));
    library->tournamentNotifications.back().messageCn.clear();
    // Adopt takes the library over, so its reminders are filled in before this line.
    tournament->tournamentConfig = Catalog::Adopt(std::move(library)).As<TournamentScriptable>();

    Localizable::SetLanguage("loc_cn");
    tournament->LoadAnnouncements();
    const auto& planned = notifications.Scheduled();
    ASSERT_TRUE(planned.contains(1) && planned.contains(3));
    EXPECT_FALSE(planned.contains(2) || planned.contains(4));
    EXPECT_EQ(planned.at(1).unixMilliseconds - Time::UnixMilliseconds(), 3600000);
    EXPECT_EQ(planned.at(3).unixMilliseconds - Time::UnixMilliseconds(), 3600000);  // nine hours ahead in UTC+8
    EXPECT_EQ(planned.at(1).notification.title, "标题");

    Localizable::SetLanguage("loc_th");
    // Planning again under the same ids replaces the texts. There is no Thai text here, so the
    // English one is used.
    tournament->LoadAnnouncements();
    EXPECT_EQ(notifications.Scheduled().at(1).notification.title, "Title");
}

TEST_F(Tournaments, TheBracketIsTheMilestoneAboveTheOldScoreOrTheLastOneReached) {
    config->configLeaderboard->configLeaderboardScoreRewards["LEADERBOARD_TOURNAMENT_18JOKERS"] = {{1000, {}},
                                                                                                   {5000, {}}};
    AddEvent(Window("TOURNAMENT_18JOKERS", At(1), 5));
    ExpectError("UNABLE TO FIND DEFAULT TOURNAMENT");
    const auto tournament = Make();
    // With milestones at 1000 and 5000, an old score of 3000 lies between both. One of 9000 has
    // passed the last, which then serves as both limits, and one of 0 has 1000 ahead and 0 below.
    for (const auto& [previous, upper, lower] : {std::tuple(3000, 5000, 1000), {9000, 5000, 5000}, {0, 1000, 0}}) {
        tournament->TournamentPlayer = std::make_shared<model::LeaderboardPlayer>();
        tournament->TournamentPlayer->leaderboardScore = previous;
        // The board is set before the request, for this pass's score: the player stands second,
        // 100 above the old score, behind x.
        AnswerBoards(Board({"x:1:90000", "a1b2c3:2:" + std::to_string(previous + 100)}));
        std::optional<PostTournamentChangesStruct> changes;
        tournament->GetPostTournamentChanges([&changes](const auto& record) { changes = record; });
        server.Settle();
        ASSERT_TRUE(changes);
        EXPECT_EQ(changes->UpperLimit, upper);
        EXPECT_EQ(changes->LowerLimit, lower);
        EXPECT_EQ(changes->PlayerCurrentWinnings, previous + 100);
        EXPECT_EQ(changes->nextPlayer->_id, "x");
        EXPECT_EQ(tournament->GetCachedPostTournamentChanges().UpperLimit, upper);
    }
    const auto sent = server.Received<model::RequestLeaderboard>().back();
    EXPECT_EQ(sent->requestLeaderboardType, model::RummyLeaderboard::LeaderboardType::LEADERBOARD_TOURNAMENT_18JOKERS);
    EXPECT_EQ(sent->requestNearbyLeaderboardLength, 7);
    Step(3);
}

TEST_F(Tournaments, ATournamentsLookComesFromTheCatalogueWithItsTag) {
    // An empty optional means that no reply came, while "none" means a reply without a
    // configuration.
    std::optional<std::string> found;
    TournamentAssetConfig::GetLibrary("TOURNAMENT_BOMB", true, [&found](const Ref<TournamentAssetConfig>& config) {
        found = config ? config->EventID() + " " + config->TournamentLocTag() : "none";
    });
    TournamentAssetConfig::GetLibrary("", false, [&found](const auto&) { found = "called"; });
    Step(3);
    EXPECT_EQ(found, "TOURNAMENT_BOMB bomb_loc_en");  // the themed variant keeps its tournament's tag
    Localizable::SetLanguage("loc_id");
    TournamentAssetConfig::GetLibrary("TOURNAMENT_BOMB", false, [&found](const Ref<TournamentAssetConfig>& config) {
        found = config ? config->EventID() + " " + config->TournamentLocTag() : "none";
    });
    Step(3);
    EXPECT_EQ(found, "TOURNAMENT_BOMB bomb_loc_id");
}

}  // namespace
}  // namespace Vantrel::Kestova

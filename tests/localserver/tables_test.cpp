/*
 * Plays against a local server from the client's side and checks who may sit down, what a match
 * costs and pays, what outlasts a restart, and what the control commands change. Each test sends
 * requests through ann or commands through server->Control, lets time run where needed, and then
 * compares replies, heard messages or the server's world with what was noted before. Order
 * matters: dealt cards and balances are set before sitting down, and old state is copied before
 * the step that changes it. The calendar matters too, since the tests start on a Monday and the
 * day decides which tournament is open.
 */
#include "localserver/event_scores.h"
#include "localserver/ledger.h"
#include "server_test.h"

#include <filesystem>

#include "core/codec/json_util.h"
#include "platform/base/time.h"
#include "platform/device/profile.h"

namespace Vantrel::Kestova::LocalServer {
namespace {

using namespace model;
using enum Lobby::LobbyType;

using LocalTables = ServerTest;

TEST_F(LocalTables, AJoinIsRefusedForWhatThePlayerLacks) {
    // With no gems a boost of 100 cannot be paid for, while the rows with boost 0 need none and so
    // fail for their own reason.
    server->Control({"set", "playerGems", "0"});
    // The first three values are the lobby type, the lobby's number and the chip boost. Boost 31
    // is refused as invalid although the gems are 0 as well, so the value is judged before its
    // price.
    const std::pair<RequestJoinTable, const char*> cases[] = {
        {{NORMAL_4P, 99, 0, false, false}, "ERR_LOBBY_NOT_FOUND"},
        {{NORMAL, 999, 0, false, false}, "ERR_LOBBY_NOT_FOUND"},
        {{NORMAL_4P, 3, 0, false, false}, "ERR_NOT_ENOUGH_CHIPS"},
        {{NORMAL_4P, 1, 31, false, false}, "ERR_INVALID_CHIP_BOOST"},
        {{NORMAL_4P, 1, 100, false, false}, "ERR_NOT_ENOUGH_GEMS"},
        {{TOURNAMENT_18JOKERS, 1, 0, false, false}, "ERR_EVENT_NOT_OPEN"}};
    for (const auto& [request, status] : cases) EXPECT_EQ(StatusOf(request), status);
    // Stamina is emptied after the other cases, so that none of their refusals can be put down to
    // it.
    server->Control({"set", "playerStamina", "0"});
    EXPECT_EQ(StatusOf(RequestJoinTable(NORMAL_4P, 1, 0, false, false)), "ERR_NOT_ENOUGH_STAMINA");
}

TEST_F(LocalTables, AReadyIsConfirmedOnlyAtTheTableWherePlayerWaits) {
    EXPECT_EQ(StatusOf(RequestSetTablePlayerReady("elsewhere", 0, false, false)), "ERR_PLAYER_NOT_IN_TABLE");
    // The ready request names its table, so the ID has to come from the reply to the join.
    const std::string tableID =
        ann->Ask<ResponseJoinTable>(RequestJoinTable(NORMAL_4P, 1, 0, false, false))->responseTable->_id;
    const auto ready = ann->Ask<ResponseJoinTable>(RequestSetTablePlayerReady(tableID, 0, false, false));
    EXPECT_EQ(ready->responseStatus, "SUCCESS");
    EXPECT_TRUE(ready->responseTable->GetTablePlayer(ann->player->_id)->playerReady);
    // The match must have begun before the next request, or that would be just another ready at a
    // waiting table.
    ASSERT_TRUE(RunUntil([this] { return ann->match != nullptr; }, 20));
    // The table ID is still the right one, so this refusal is about the player being ready, not
    // about the place as in the first request.
    EXPECT_EQ(StatusOf(RequestSetTablePlayerReady(tableID, 0, false, false)), "ERR_PLAYER_ALREADY_READY");
}

TEST_F(LocalTables, AnEarlyCancelCostsNothing) {
    // A copy by value keeps the old stamina and gems, whatever later replies do to ann->player.
    const Player before = *ann->player;
    // The boost of 100 puts gems at stake besides stamina, so both can be checked after the
    // cancel.
    ann->Send(RequestJoinTable(NORMAL_4P, 1, 100, false, false));
    EXPECT_EQ(StatusOf(RequestLeaveTable("")), "SUCCESS");
    // Five seconds give a start or a charge that was still pending the time to show itself.
    RunFor(5);
    EXPECT_FALSE(ann->match);
    EXPECT_EQ(Refreshed().playerStamina, before.playerStamina);
    EXPECT_EQ(ann->player->playerGems, before.playerGems);
}

TEST_F(LocalTables, AMatchIsPaidForAndSettled) {
    // One token is enough for the boost of 100: the checks after sitting down see the token go
    // from 1 to 0 and the gems unchanged.
    server->Control({"set", "playerChipBoostToken", "1"});
    // The deal fixes just these five cards of seat 0; the hand is still filled up to 20, as the
    // loop over the seats checks.
    server->Control({"deal", "0", "3H 4H 5H 6H 7H"});
    const Player before = Refreshed();
    SitDown(NORMAL_4P, 100);
    EXPECT_EQ(ann->player->playerStamina, before.playerStamina - 1);
    EXPECT_EQ(ann->player->playerChipBoostToken, 0);
    EXPECT_EQ(ann->player->playerGems, before.playerGems);
    // Ann sits at seat 0 and sees her own 20 cards. The other seats must arrive with no cards, or
    // a client could read its opponents' hands.
    for (const auto& [seat, seated] : ann->match->matchPlayers)
        EXPECT_EQ(seated->matchPlayerCards.size(), seat == 0 ? 20 : 0);

    const auto end = AwaitEnd(*ann);
    // The reference stays valid through the restart because end holds the response until the test
    // is over.
    const MatchPlayerScore& score = *end->responseMatch->matchPlayers.at(0)->matchPlayerScore;
    // After the restart the values come from what the server has kept, so a settlement that lived
    // in memory alone would fail here.
    Restart();
    const Player& after = *ann->player;
    // A loss stops at zero: 1000 chips with winnings of -1500 leave 0, not -500.
    EXPECT_EQ(after.playerChips, std::max<int64_t>(before.playerChips + score.matchPlayerTotalWinnings, 0));
    EXPECT_EQ(end->responseTable->tablePlayers.at(0)->player->playerChips, after.playerChips);
    // The rating is compared with the gain alone, which holds because this is the player's first
    // match. A negative gain leaves 0.
    EXPECT_EQ(after.playerRating, std::max<int64_t>(score.matchPlayerTotalRatingGain, 0));
    EXPECT_GT(after.playerExp, 0);
    EXPECT_EQ(after.playerLobbyMatchStats.at("NORMAL_4P")->GetMatchPlayerRankCounts(score.matchPlayerRank), 1);
    EXPECT_EQ(after.playerQuestGroups.at("DAILY_QUESTS")->quests.at("DAILY_PLAY_4P")->questProgress, 1);
    EXPECT_EQ(after.playerAchievements.at("TOTAL_MATCHES_PLAYED")->achievementProgress, 1);
}

TEST_F(LocalTables, SwapAndBombMatchesEndAndTheNextCanBegin) {
    for (const auto type : {TILESWAP_3P, TOURNAMENT_BOMB}) {
        // Otherwise the end of the first match would still be among the heard messages while the
        // second is awaited.
        ann->heard.clear();
        SitDown(type);
        EXPECT_EQ(AwaitEnd(*ann)->responseMatch->matchLobbyType, type);
    }
    EXPECT_EQ(ann->player->playerOverallMatchStats->matchesPlayed, 2);
}

TEST_F(LocalTables, EverySeatsBalanceMovesByItsResultBotsIncluded) {
    // Gives null for an ID that belongs to no bot, which is how the loop below passes over ann.
    // The pointer leads into the world's own account, so it shows the balance after settlement.
    const auto botOf = [this](const std::string& id) {
        const auto bot =
            std::ranges::find(server->GetWorld().bots, id, [](const Account& each) { return each.player->_id; });
        return bot == server->GetWorld().bots.end() ? nullptr : bot->player.get();
    };
    // The bomb tournament is played for a currency of its own, so each match names the balance
    // that it must move.
    for (const auto& [type, currency] :
         {std::pair{NORMAL_4P, Currency::CHIPS}, std::pair{TOURNAMENT_BOMB, Currency::TOURNAMENT_CHIPS_BOMB}}) {
        ann->heard.clear();
        SitDown(type);
        const auto end = AwaitEnd(*ann);
        int bots = 0;
        for (const auto& [seat, played] : end->responseMatch->matchPlayers) {
            const Player* bot = botOf(played->matchPlayerID);
            if (!bot) continue;
            ++bots;
            // A seat can end without a score. It then counts as winnings of 0, and its balance
            // must equal the chips it brought.
            const int64_t winnings = played->matchPlayerScore ? played->matchPlayerScore->matchPlayerTotalWinnings : 0;
            // With 500 chips brought and winnings of -800 the expected balance is 0, not -300.
            const int64_t expected = std::max<int64_t>(played->matchPlayerLobbyChips + winnings, 0);
            EXPECT_GT(played->matchPlayerLobbyChips, 0);
            EXPECT_EQ(BalanceOf(*bot, currency), expected);
            // The result stands in three places that must agree: the bot's account, the chips
            // shown at its seat, and the player inside that seat.
            const TablePlayer& seated = *end->responseTable->tablePlayers.at(seat);
            EXPECT_EQ(seated.playerLobbyChips, expected);
            EXPECT_EQ(BalanceOf(*seated.player, currency), expected);
        }
        // Four seats less ann's make three. Without this count a lookup that found no bot would
        // skip the checks above and still pass.
        EXPECT_EQ(bots, 3);
    }
}

TEST_F(LocalTables, ATournamentMatchRanksThePlayerOnTheTournamentsBoard) {
    constexpr auto kBomb = RummyLeaderboard::LeaderboardType::LEADERBOARD_TOURNAMENT_BOMB;
    // Each call asks the server anew, so before and after are two separate replies.
    const auto board = [this] {
        return ann->Ask<ResponseLeaderboard>(RequestLeaderboard(kBomb, 100, 7, true, true, false, false));
    };
    const auto before = board();
    EXPECT_FALSE(before->responseLeaderboardPlayer) << "unranked before a first match";
    // For a player without a rank the nearby rows are null rather than an empty list, and a client
    // has to cope with that.
    EXPECT_TRUE(before->responseNearbyLeaderboard.IsNull());
    ASSERT_FALSE(before->responseLeaderboard.empty()) << "the bots are on the board";

    SitDown(TOURNAMENT_BOMB);
    const auto end = AwaitEnd(*ann);
    const int64_t winnings = end->responseMatch->matchPlayers.at(0)->matchPlayerScore->matchPlayerTotalWinnings;
    const auto after = board();
    ASSERT_TRUE(after->responseLeaderboardPlayer);
    // The board floors a score at zero: after a loss of 300 the player still gets a row, with 0.
    EXPECT_EQ(after->responseLeaderboardPlayer->leaderboardScore, std::max<int64_t>(winnings, 0));
    EXPECT_TRUE(std::ranges::any_of(after->responseNearbyLeaderboard,
                                    [this](const auto& row) { return row->_id == ann->player->_id; }));
    // The row at index 0 has rank 1, the row at index 1 rank 2, and so on, so rows with equal
    // scores still get different ranks.
    for (size_t index = 0; index < after->responseLeaderboard.size(); ++index) {
        EXPECT_EQ(after->responseLeaderboard[index]->leaderboardRank, static_cast<int>(index) + 1) << "gapless from 1";
    }

    // Thursday: the tournament has ended, and its place prize comes by mail, once.
    EXPECT_FALSE(
        Refreshed().playerMails.contains("prize-TOURNAMENT_BOMB@" + std::to_string(DateTime(2026, 1, 5).Ticks())));
    // Three days are 259200 seconds, which takes the server's clock from Monday to Thursday.
    server->Control({"skew", std::to_string(3 * 24 * 3600)});
    const auto mails = Refreshed().playerMails;
    // The mail's key joins the tournament's name with the ticks of its start, so one occurrence
    // has one key.
    const auto prize = mails.Find("prize-TOURNAMENT_BOMB@" + std::to_string(DateTime(2026, 1, 5).Ticks()));
    ASSERT_TRUE(prize) << "the tests start on Monday 2026-01-05";
    EXPECT_FALSE((*prize)->mailRewards.empty());
    // Another refresh after the end must not bring a second prize, so the number of mails stays
    // the same.
    EXPECT_EQ(Refreshed().playerMails.size(), mails.size());

    // The year in review counts the final place within each bound that holds it, once.
    const auto year = Refreshed().playerYearInReview;
    ASSERT_TRUE(year);
    const int place = static_cast<int>((*prize)->mailVariables.at("rank").Integer());
    EXPECT_EQ(year->highestTournamentRank, place);
    // A place of 7 counts within 10, 50 and 100 but not within 1. A bound with no entry reads as
    // 0.
    for (const int bound : {1, 10, 50, 100})
        EXPECT_EQ(year->tournamentRankCounts.ValueOr(bound, 0), place <= bound ? 1 : 0) << bound;
}

TEST_F(LocalTables, AControlMovesATournamentsOpeningOrClosingToTheServersClockAndKeepsItsScores) {
    const auto open = [this](const char* type) {
        return server->GetWorld().config.configEvent->IsEventOpen(type, server->GetWorld().Now());
    };
    // Works out the season from the event's present schedule and the server's clock, so a call
    // after a control sees the moved times.
    const auto season = [this] {
        return EventSeason(*server->GetWorld().config.configEvent->GetEvent("TOURNAMENT_BOMB"),
                           server->GetWorld().Now());
    };
    const int version = server->GetWorld().config.configMain->configVersion;
    ASSERT_FALSE(open("TOURNAMENT_18JOKERS")) << "it opens on Friday";
    // The number is an offset in seconds from the server's clock. With -1 the opening already lies
    // a second back, and the event is open at once.
    server->Control({"event", "TOURNAMENT_18JOKERS", "open", "-1"});
    EXPECT_TRUE(open("TOURNAMENT_18JOKERS"));
    EXPECT_GT(server->GetWorld().config.configMain->configVersion, version) << "a client fetches the new schedule";

    const auto before = season();
    // Without this two empty seasons would compare equal at the end, and the check would prove
    // nothing.
    ASSERT_TRUE(before);
    // Closing 60 seconds ahead leaves the event open for now; the skew of 61 then steps just past
    // it.
    server->Control({"event", "TOURNAMENT_BOMB", "close", "60"});
    EXPECT_TRUE(open("TOURNAMENT_BOMB"));
    server->Control({"skew", "61"});
    EXPECT_FALSE(open("TOURNAMENT_BOMB"));
    EXPECT_EQ(StatusOf(RequestJoinTable(TOURNAMENT_BOMB, 1, 0, false, false)), "ERR_EVENT_NOT_OPEN");
    EXPECT_EQ(season(), before) << "the occurrence keeps its start, and with it the scores made in it";

    // A command that cannot be carried out must throw rather than pass unnoticed. The first entry
    // spells out its type because the list takes its element type from there.
    for (const std::vector<std::string>& words : {std::vector<std::string>{"event", "NO_SUCH_EVENT", "open", "0"},
                                                  {"event", "TOURNAMENT_BOMB", "soon", "0"},
                                                  {"event", "WEEKDAY_CHAMPION_DAY", "open", "0"},
                                                  {"event", "TOURNAMENT_BOMB", "end", "-999999"}}) {
        EXPECT_THROW(server->Control(words), std::invalid_argument) << words[1] << " " << words[2];
    }
}

TEST_F(LocalTables, BothHallsPage) {
    const auto fame = ann->Ask<ResponseHallOfFame>(RequestHallOfFame())->responseHallOfFame;
    const auto champions = ann->Ask<ResponseHallOfChampion>(RequestHallOfChampion())->responseHallOfChampion;
    EXPECT_GT(fame.size(), 3u);
    EXPECT_GT(champions.size(), 8u);
    // At least one season comes with display off, so a client has to look at that flag before it
    // shows a season.
    EXPECT_TRUE(std::ranges::any_of(fame, [](const auto& season) { return !season->display; }));
    for (const auto& season : fame) EXPECT_EQ(season->players.size(), 3u);
}

TEST_F(LocalTables, TwoPeopleShareATableAndALeaverHearsNoMoreButIsSettled) {
    TestClient bob(server->Address());
    bob.LogIn("bob");
    // Set before the join, so that there is a token which ann's copy of the table must not
    // contain.
    bob.Ask(RequestSetFCMToken("private"));
    // Bob joins first and gets seat 0, which leaves seat 1 to ann. The token and emote checks
    // below rely on this order.
    bob.Ask(RequestJoinTable(NORMAL_3P, 1, 0, false, false));
    SitDown(NORMAL_3P);
    // The rest makes sense at one shared table alone, so the test stops here if the two were
    // seated apart.
    ASSERT_EQ(bob.match->_id, ann->match->_id);
    EXPECT_TRUE(
        ann->Heard<ResponseJoinTable>().back()->responseTable->tablePlayers.at(0)->player->playerFCMToken.empty());

    EXPECT_EQ(StatusOf(RequestMatchEmote(ann->match->_id, "event_crown")), "ERR_EMOTE_NOT_UNLOCKED");
    EXPECT_EQ(StatusOf(RequestMatchEmote(ann->match->_id, "basic_smile")), "SUCCESS");
    // The emote reaches bob with the seat of its sender, ann's 1, and not his own.
    EXPECT_EQ(bob.Heard<ResponseMatchEmote>().at(0)->responseSeat, 1);

    // The leave succeeds although this is not the ID of the table, so the ID given does not decide
    // whether the player gets out.
    EXPECT_EQ(StatusOf(RequestLeaveTable("stale")), "SUCCESS");
    ann->heard.clear();
    AwaitEnd(bob);
    // Checked before Refreshed, whose own request would bring ann a message again.
    EXPECT_TRUE(ann->heard.empty());
    EXPECT_EQ(Refreshed().playerOverallMatchStats->matchesPlayed, 1);
}

TEST_F(LocalTables, AReturningPlayerGetsTheRunningMatchOrItsResult) {
    SitDown(NORMAL_4P);
    // Copied, because ann->match goes with the client that is replaced in the next line.
    const std::string matchID = ann->match->_id;
    ann.emplace(server->Address()).LogIn("ann");
    ASSERT_TRUE(ann->match);
    // Coming back does not free the seat: the player still counts as sitting at the running match.
    EXPECT_EQ(StatusOf(RequestJoinTable(NORMAL_4P, 1, 0, false, false)), "ERR_PLAYER_ALREADY_IN_TABLE");

    // Gone until the server has played the match out: the end that was never heard comes with the next login, once.
    ann.reset();
    RunFor(600, 0.25);
    ann.emplace(server->Address()).LogIn("ann");
    ASSERT_TRUE(ann->match);
    EXPECT_EQ(ann->match->_id, matchID);
    // An ended match is known by its missing prompt, and it carries the score that the player did
    // not see.
    EXPECT_FALSE(ann->match->matchActionPrompt);
    EXPECT_TRUE(ann->match->matchPlayers.at(0)->matchPlayerScore);
    // The history of an ended match can still be asked for, and the reply then contains its end.
    EXPECT_TRUE(ann->Ask<ResponseMatchActionHistory>(RequestMatchActionHistory(matchID, 0))->responseEndedMatch);
    const auto again = ann.emplace(server->Address()).LogIn("ann");
    // The first login has used up the result, so the next one brings neither match nor table.
    EXPECT_TRUE(again->responseReconnectMatchData.IsNull());
    EXPECT_TRUE(again->responseReconnectTableData.IsNull());
}

// The server inside the game ends with it: a match that it kept goes on after the next start, with the same hands
// and melds and a fresh turn, and ends as any other.
TEST_F(LocalTables, AMatchOutlivesTheServerAndGoesOnWhenThePlayerIsBack) {
    SitDown(TILESWAP_4P);
    RunFor(30, 0.25);
    // Asks the server for its present record and copies it, since the restart gives ann another
    // match object.
    const Match before = *ann->Ask<ResponsePlayerGameData>(RequestPlayerGameData())->responseMatch;
    ASSERT_TRUE(before.matchActionPrompt);
    Restart();
    ASSERT_TRUE(ann->match);
    EXPECT_EQ(ann->match->_id, before._id);
    EXPECT_EQ(ann->match->matchActions.size(), before.matchActions.size());
    // Melds are held through pointers, so they are compared by their JSON text; comparing the
    // pointers would compare addresses.
    EXPECT_EQ(JsonUtil::ToJson(ann->match->matchMelds), JsonUtil::ToJson(before.matchMelds));
    EXPECT_EQ(JsonUtil::ToJson(ann->match->matchPlayers.at(0)->matchPlayerCards),
              JsonUtil::ToJson(before.matchPlayers.at(0)->matchPlayerCards));
    // The prompt gets a new ID, so a client has to answer with the one received after the restart,
    // not one it remembers.
    EXPECT_NE(ann->match->matchActionPrompt->promptID, before.matchActionPrompt->promptID);

    const auto end = AwaitEnd(*ann);
    EXPECT_EQ(end->responseMatch->_id, before._id);
    EXPECT_EQ(Refreshed().playerOverallMatchStats->matchesPlayed, 1);
    // Once the end has been heard nothing is kept, so a further start brings no match back.
    Restart();
    EXPECT_FALSE(ann->match);
}

// A match whose lobby has closed by the next start cannot go on: it is played out and settled, and its end shown.
TEST_F(LocalTables, AMatchWhoseLobbyClosedIsSettledAtTheNextStart) {
    SitDown(TOURNAMENT_BOMB);
    RunFor(10, 0.25);
    const std::string matchID = ann->match->_id;
    // Three days later, when the tournament that opened on Monday is over.
    Time::SetUnixMilliseconds(Time::UnixMilliseconds() + 3 * 86'400'000);
    Restart();
    ASSERT_TRUE(ann->match);
    EXPECT_EQ(ann->match->_id, matchID);
    EXPECT_FALSE(ann->match->matchActionPrompt);
    EXPECT_EQ(ann->player->playerOverallMatchStats->matchesPlayed, 1);
}

// A kept table that does not hold together is set aside, and the player starts at the menu.
TEST_F(LocalTables, AKeptTableThatMakesNoSenseIsDropped) {
    SitDown(NORMAL_4P);
    ann.reset();
    // Each kept file is cut to half its length, 1001 bytes to 500 for instance, so it exists but
    // breaks off in the middle.
    for (const auto& file : std::filesystem::directory_iterator(Profile::Path("tables")))
        std::filesystem::resize_file(file.path(), std::filesystem::file_size(file.path()) / 2);
    Restart();
    EXPECT_FALSE(ann->match);
    // A seat left over from the dropped table would make this join fail with
    // ERR_PLAYER_ALREADY_IN_TABLE.
    EXPECT_EQ(StatusOf(RequestJoinTable(NORMAL_4P, 1, 0, false, false)), "SUCCESS");
}

TEST_F(LocalTables, TheControlsMakeTrouble) {
    // The refusal is tied to the named request: the config request in between still succeeds, and
    // the login gets the chosen status.
    server->Control({"refuse", "ERR_PLAYER_BANNED", "RequestLogin"});
    EXPECT_EQ(StatusOf(RequestGameConfig()), "SUCCESS");
    EXPECT_EQ(ann->LogIn("ann")->responseStatus, "ERR_PLAYER_BANNED");
    server->Control({"maintenance"});
    EXPECT_TRUE(ann->Ask<ResponseServerStatus>(RequestServerStatus())->responseServerMaintenance);
    server->Control({"maintenance", "off"});
    EXPECT_THROW(server->Control({"set", "playerLuck", "1"}), std::invalid_argument);
    // A refusal is one that the server gives: never success, nor a status it does not know.
    for (const char* status : {"SUCCESS", "UNINITIALIZED", "ERR_NO_SUCH_THING"})
        EXPECT_THROW(server->Control({"refuse", status, "RequestLogin"}), std::invalid_argument) << status;

    SitDown(NORMAL_4P);
    // The commands apply to the coming actions in turn: action 1 is lost, action 2 arrives twice
    // and action 3 once, which gives 2, 2, 3. The delay changes when they arrive, not which.
    server->Control({"lose"});
    server->Control({"repeat"});
    server->Control({"delay", "2"});
    // Looks once a second and stops at three actions, because the exact comparison below leaves no
    // room for a fourth. After 90 seconds it gives up and the comparison fails.
    for (int second = 0; second < 90 && ann->Heard<ResponseMatchAction>().size() < 3; ++second) RunFor(1, 0.25);
    std::vector<int> sequence;
    for (const auto& action : ann->Heard<ResponseMatchAction>()) sequence.push_back(action->responseSequence);
    EXPECT_EQ(sequence, (std::vector{2, 2, 3}));
}

}  // namespace
}  // namespace Vantrel::Kestova::LocalServer

/*
 * Tests the result from opening to its last step: the columns, the rolling winnings, the stamps,
 * the dialogs about rank, level and lobby, and the emotes. `Row` and `Result` make the data, and
 * the fixture sets up the client around the screen. A test changes a few fields, opens the screen,
 * lets time pass with `RunFor` or `RunUntil` and reads the nodes by name. The expected texts and
 * stamps depend both on the rows and on the fixture's lobbies, chips and cached lobby, so a change
 * to either can shift them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "client/lobby_configs.h"
#include "core/model/config_play.h"
#include "core/model/config_rewards.h"
#include "events/register.h"
#include "flow/register.h"
#include "match/rules/card_notation.h"
#include "platform/animation/register.h"
#include "platform/audio/register.h"
#include "platform/content/catalog.h"
#include "platform/device/preferences.h"
#include "platform/render/display.h"
#include "platform/render/graphics.h"
#include "platform/render/register.h"
#include "platform/render/renderer.h"
#include "platform/widgets/register.h"
#include "platform/widgets/text.h"
#include "support/client/client_test.h"
#include "support/widgets/widget_test.h"
#include "ui/framework/assets/register.h"
#include "ui/framework/effects/register.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/localisation/register.h"
#include "ui/framework/screens/register.h"
#include "ui/framework/sound/register.h"
#include "ui/home/register.h"
#include "ui/match/hud/register.h"
#include "ui/results/result_screen.h"
#include "ui/social/avatar/register.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

using model::Lobby;

// A neutral row: a loss of 300 that stays 300 under a boost and a modifier of 1, and old values
// equal to the new ones. Tests start from it and change the fields that their case is about.
ResultScreenPlayerStruct Row(std::string name, int seat, int place) {
    ResultScreenPlayerStruct row;
    row.playerName = std::move(name);
    row.seatID = seat;
    row.matchRankingPosition = place;
    row.rawPoints = 12;
    row.jokerMultiplier = 1;
    row.totalPoints = 24;
    row.rawChangeInBalance = -300;
    row.finalChangeInBalance = -300;
    row.chipBoost = 1;
    row.winModifier = 1;
    row.playerNewChips = 20000;
    row.playerOldRank = row.playerNewRank = 2;
    row.playerOldLevel = row.playerNewLevel = 4;
    row.oldMaxLobbyDisplayId = row.newMaxLobbyDisplayId = "Bronze";
    for (const auto& card : ParseCards("5H 6H TS *")) row.cards.push_back({card.Rank, card.Suit, card.BombMultiplier});
    return row;
}

/// A winner who raised 1,000, kept half of it and had a 1.25 boost, a loser and, unless `three`, a burnt seat.
ResultScreenInfoStruct Result(int players = 4) {
    ResultScreenInfoStruct info;
    info.lobbyType = "NORMAL_4P";
    info.lobbyName = "Bronze";
    info.lobbyBaseBet = 100;
    info.zibMultiplier = 2;
    ResultScreenPlayerStruct me = Row("Ann", 0, 1);
    me.isSelf = true;
    // The empty hand goes with the "Game" stamp that the first test looks for in column 1.
    me.cards.clear();
    me.rawChangeInBalance = 1000;
    me.winModifier = 0.5;
    me.chipBoost = 1.25;
    // Half of 1,000 is 500, and 1.25 times that is 625. The screen shows the 500 on the way, so
    // the three inputs and this sum must be changed together.
    me.finalChangeInBalance = 625;
    info.players = {me, Row("Bo", 1, 2), Row("Cy", 2, 3), Row("Di", 3, 4)};
    for (const auto& card : ParseCards("2C 3C 4C 9D TD JD QD KD 7S 8S 9S 5H 5D 5C *")) {
        info.players[2].cards.push_back({card.Rank, card.Suit, card.BombMultiplier});
    }
    info.players[2].cards[3].BombMultiplier = 4;
    // Cuts the table only after `players[2]` has been filled, so that small tables do not index
    // past their end.
    info.players.resize(players);
    if (players == 4) info.players[3].burnt = true;
    // Below the Bronze lobby that was played, so stamped demoted.
    if (players > 1) info.players[1].playerNewChips = 5000;
    // Taken from `me`, not from the list, so later changes to one do not reach the other.
    info.humanPlayer = me;
    return info;
}

// Each test gets a fresh fixture with the same lobbies, emotes, chips and cached lobby. The screen
// itself is reached through the static `ResultScreenController::Current`, which is why the helpers
// that look up nodes can be static, and why they need a result to be open.
class Results : public ClientTest {
protected:
    static void SetUpTestSuite() { Graphics::EnsureStarted(); }

    Results() {
        for (const auto add :
             {RegisterRender, RegisterWidgets, RegisterAudio, RegisterAnimation, RegisterAssets, RegisterEffects,
              RegisterScreenFramework, RegisterLocalisation, RegisterSound, Kestova::UI::RegisterAvatar,
              Kestova::UI::RegisterHomeWidgets, RegisterHud, RegisterResults, RegisterFlow, RegisterEvents})
            add(Registry::Current());
        Localizable::RegisterAllLocalizables();
        Localizable::SetLanguage("loc_en");
        for (const char* asset : {"Profile Pictures", "Border Frames", "Sparkles", "Emote Icons", "Resource Icons",
                                  "Rank Badge Icons", "Player Ranks", "ResultScreenSprites", "Card Sprites Classical",
                                  "Lobby Display Stone", "Lobby Display Bronze", "Lobby Display Silver"})
            (void)Catalog::Get<Asset>(asset);
        Display::SetSize(1920, 1080);
        config->configLobby = std::make_shared<model::ConfigLobby>();
        // Assigned before the first `AddLobby`, which looks up its lobby type in this map.
        config->configLobby->configLobbyMap = OrderedMap<std::string, WireMap<int, std::shared_ptr<Lobby>>>{};
        AddLobby(1, "Stone", 0);
        // The minimums split the chips into bands: 5,000 belongs to Stone, 20,000 and 60,000 to
        // Bronze, 500,000 to Silver.
        AddLobby(2, "Bronze", 10000);
        AddLobby(3, "Silver", 100000);
        config->configAvatar = std::make_shared<model::ConfigAvatar>();
        for (const char* emote : {"a", "b", "c", "locked"}) config->configAvatar->configEmoteReplacementGems[emote] = 1;
        player->playerUnlockedEmotes = {"a", "b", "c"};
        player->playerChips = 60000;
        LogIn();
        Preferences::SetString("lobby.cached.lobbyType", "NORMAL_4P");
        Preferences::SetInt("lobby.cached.lobbyId", 2);
        Step();
    }
    // Files the lobby under its type and then under `number`, which is the id that the cached
    // lobby refers to. A repeated number replaces the earlier lobby.
    void AddLobby(int number, const std::string& display, int64_t minimum) {
        auto lobby = std::make_shared<Lobby>();
        lobby->lobbyType = Lobby::LobbyType::NORMAL_4P;
        lobby->lobbyNum = number;
        lobby->lobbyDisplayID = display;
        lobby->lobbyChipRequirements = std::make_shared<model::NumberRange<int64_t>>();
        lobby->lobbyChipRequirements->min = minimum;
        auto& lobbies = config->configLobby->configLobbyMap["NORMAL_4P"];
        if (lobbies.IsNull()) lobbies = OrderedMap<int, std::shared_ptr<Lobby>>{};
        lobbies[number] = lobby;
    }

    // Waits for the screen to start but not for its steps, so a test can time them from here. The
    // callbacks capture the fixture and must not be called after the test has ended.
    Ref<ResultScreenController> Open(const ResultScreenInfoStruct& info) {
        ResultScreenOption option;
        option.info = info;
        option.onEmoteSend = [this](const std::string& emote) { sent.push_back(emote); };
        option.onExitBtnClicked = [this] { ++exits; };
        option.onTryAgainBtnClicked = [this] { ++replays; };
        ResultScreenController::Open(option);
        EXPECT_TRUE(
            RunUntil([] { return ResultScreenController::Current && ResultScreenController::Current->Started(); }));
        return ResultScreenController::Current;
    }
    static Ref<ResultScreenAnimateIn> Sequence() {
        return ResultScreenController::Current->GetNode()->GetComponent<ResultScreenAnimateIn>();
    }
    // `i` is the place on the screen, counted from 1; with four players it is the seat plus one.
    static Ref<Node> Column(int i) {
        return FindChild(ResultScreenController::Current->GetNode(), fmt::format("[Player Column {}]", i));
    }
    // Searches inside one column, as the columns have children of the same names.
    static Ref<Node> InColumn(int i, const std::string& child) { return FindChild(Column(i), child); }
    static bool ButtonsShown() {
        return Shown(FindChild(ResultScreenController::Current->GetNode(), "[Btn Exit]")) &&
               Shown(FindChild(ResultScreenController::Current->GetNode(), "[Btn Replay]"));
    }
    // Gives an empty reference while no screen of that key is open; the tests use this to check
    // that a dialog is absent.
    static Ref<BaseScreen> Dialog(const char* key) { return BaseScreenManager::GetScreen(key); }
    static void Shot(const std::string& name) {
        std::filesystem::create_directories("shots");
        EXPECT_TRUE(Renderer::Capture().SavePng("shots/" + name));
    }

    // The emotes that the screen reported as sent, in order.
    std::vector<std::string> sent;
    int exits = 0, replays = 0;
};

TEST_F(Results, TheColumnsFlyInAndTheWinningsRollThroughTheModifierAndTheBoost) {
    Open(Result());
    // The waits add up: the checks below are made about 1.35, 1.85, 4.7, 7.0 and 8.0 s after
    // `Open` returns. Changing one wait moves all the later checks.
    RunFor(0.05 + 1.1 + 0.2);
    EXPECT_TRUE(Shown(Column(1)) && Shown(Column(2)) && Shown(Column(3)) && Shown(Column(4)));
    // The burnt seat shows no cards, only its stamp; the human, out of cards, is stamped "Game".
    EXPECT_TRUE(Shown(InColumn(4, "[Dead Sign]")));
    EXPECT_FALSE(Shown(FindChild(InColumn(4, "[Cards]"), "Face")));
    EXPECT_TRUE(Shown(InColumn(1, "[Game Sign]")));
    // Unused card nodes stay in the row but inactive, so the active ones are counted and not the
    // children.
    int cards = 0;
    for (size_t i = 0; i < InColumn(2, "[Cards]")->ChildCount(); ++i)
        cards += InColumn(2, "[Cards]")->Child(static_cast<int>(i))->ActiveSelf();
    EXPECT_EQ(cards, 4);  // the others are hidden
    EXPECT_EQ(TextOf(InColumn(2, "[Zib Multiplier Label]")), "x2");
    EXPECT_EQ(TextOf(InColumn(2, "[TotalLabel]")), "24");

    RunFor(0.5);
    EXPECT_EQ(TextOf(InColumn(1, "[MatchLabel]")), "+1,000");
    EXPECT_EQ(TextOf(InColumn(2, "[MatchLabel]")), "-300");
    // The burnt seat shows no winnings, although its row carries the loss of 300.
    EXPECT_FALSE(Shown(InColumn(4, "[MatchLabel]")));
    RunFor(1.75 + 1.1);
    EXPECT_EQ(TextOf(InColumn(1, "[Match Rank Label]")), "1");
    // The modifier has been applied by now: 1,000 × 0.5 leaves 500, and the change shown beside it
    // is 500 - 1,000 = -500.
    EXPECT_EQ(TextOf(InColumn(1, "[WinModifierLabel]")), "50%");
    EXPECT_EQ(TextOf(InColumn(1, "[MatchLabel]")), "+500");
    EXPECT_EQ(TextOf(InColumn(1, "[MatchBalanceChange]")), "-500");
    RunFor(0.9 + 1.4);
    // The boost works on the 500 that was kept, not on the first 1,000: 500 × 1.25 = 625, a change
    // of +125. The label gives only the gain, so 1.25 reads as +25%.
    EXPECT_EQ(TextOf(InColumn(1, "[ChipBoostModifierLabel]")), "+25%");
    EXPECT_EQ(TextOf(InColumn(1, "[MatchLabel]")), "+625");
    EXPECT_EQ(TextOf(InColumn(1, "[MatchBalanceChange]")), "+125");
    // A boost of 1 changes nothing and gets no label.
    EXPECT_FALSE(Shown(InColumn(2, "[Chip Boost Modifier]")));
    RunFor(1);
    EXPECT_TRUE(Shown(InColumn(2, "[Demoted Sign]")));
    // Bo's 5,000 chips miss Bronze's 10,000 and reach only Stone's 0. Cy's 20,000 are enough for
    // Bronze, so column 3 has no stamp.
    EXPECT_EQ(TextOf(InColumn(2, "[DemotedAmount]")), "From Bronze to Stone");
    EXPECT_FALSE(Shown(InColumn(3, "[Demoted Sign]")));
    Shot("result_four.png");
}

TEST_F(Results, ThreePlayersSkipTheSecondColumnAndTheButtonsComeAfterTheSteps) {
    Open(Result(3));
    // S0 to S3 and S6 take 3.7 s, S4 and S5 2 s each, since the winner had both.
    RunFor(7.6);
    // 3.7 + 2 + 2 = 7.7 s in all, so 7.6 s is just too early and 0.2 s more is just enough. A
    // change to the length of a step has to move these figures too.
    EXPECT_FALSE(ButtonsShown());
    RunFor(0.2);
    EXPECT_TRUE(ButtonsShown());
    EXPECT_TRUE(Sequence()->Finished());
    EXPECT_TRUE(Shown(Column(1)) && Shown(Column(2)) && Shown(Column(4)));
    // The third player skips this column, so Cy, on seat 2, is found in column 4.
    EXPECT_FALSE(Shown(Column(3)));
    EXPECT_EQ(TextOf(InColumn(4, "[Player Name]")), "Cy");
    EXPECT_FALSE(Shown(FindChild(ResultScreenController::Current->GetNode(), "[Private Room Results]")));
}

TEST_F(Results, TheRankAndLevelDialogsComeOneAtATimeAndWaitForATap) {
    ResultScreenInfoStruct info = Result();
    // Rank goes from 2 to 3 and level from 4 to 3, so one result covers a rise and a fall.
    info.humanPlayer.playerNewRank = 3;
    info.humanPlayer.playerNewLevel = 3;
    info.players[0] = info.humanPlayer;
    Open(info);
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Dialog("Rank Up Down Popup")); }, 12));
    EXPECT_EQ(TextOf(FindChild(Dialog("Rank Up Down Popup")->GetNode(), "[Rank Title Label]")), "RANK UP");
    RunFor(0.6);
    Shot("result_rank_dialog.png");
    // Well past the time in which a waiting dialog might have closed by itself: without a tap the
    // level dialog must stay away.
    RunFor(5);
    EXPECT_FALSE(Dialog("Level Up Popup"));
    EXPECT_FALSE(ButtonsShown());
    WidgetTest::Tap(FindChild(Dialog("Rank Up Down Popup")->GetNode(), "Dimmer"));
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Dialog("Level Up Popup")); }, 2));
    const Ref<Node> level = Dialog("Level Up Popup")->GetNode();
    EXPECT_EQ(TextOf(FindChild(level, "Level Up Label")), "LEVEL DOWN!");
    // The arrow is turned by half a circle to point down. The sign is dropped because 180 and -180
    // degrees are the same turn.
    EXPECT_FLOAT_EQ(std::abs(FindChild(level, "arrow up")->LocalEulerAngles().z), 180);
    EXPECT_EQ(TextOf(FindChild(level, "Player Level/[Lower Level]")), "4");
    // The old and new highest lobby are both Bronze, so no third dialog is due and the next tap
    // may bring the buttons.
    EXPECT_FALSE(Dialog("Lobby Up Down Popup"));
    RunFor(0.6);
    Shot("result_level_dialog.png");
    WidgetTest::Tap(FindChild(level, "Dimmer"));
    EXPECT_TRUE(RunUntil(&Results::ButtonsShown, 2));
    EXPECT_FALSE(Dialog("Level Up Popup"));
}

TEST_F(Results, ALobbyDialogShowsTheStarGroupOfItsThresholds) {
    ResultScreenInfoStruct info = Result();
    // The old value is still Bronze from `Row`, which makes this a rise. Rank and level agree, so
    // the lobby dialog comes without a tap on another one.
    info.humanPlayer.newMaxLobbyDisplayId = "Silver";
    Open(info);
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Dialog("Lobby Up Down Popup")); }, 14));
    const Ref<Node> dialog = Dialog("Lobby Up Down Popup")->GetNode();
    EXPECT_EQ(TextOf(FindChild(dialog, "[Lobby Status Label]")), "LOBBY UP");
    // Bronze has two thresholds, Silver three; the player's 60,000 chips reach Bronze's two and none of Silver's.
    EXPECT_TRUE(Shown(FindChild(dialog, "[Old Card]/[Star Group 2]")));
    EXPECT_FALSE(Shown(FindChild(dialog, "[Old Card]/[Star Group 3]")));
    EXPECT_TRUE(Shown(FindChild(dialog, "[New Card]/[Star Group 3]")));
    EXPECT_FALSE(Shown(FindChild(dialog, "[New Card]/[Star Group 2]")));
    // The 60,000 are the fixture player's `playerChips`; the row's `playerNewChips` is 20,000.
    // Either number lies between the two lobbies' minimums.
    EXPECT_TRUE(Shown(FindChild(FindChild(dialog, "[Old Card]/[Star Group 2]"), "Star")));
    EXPECT_FALSE(Shown(FindChild(FindChild(dialog, "[New Card]/[Star Group 3]"), "Star")));
    EXPECT_EQ(TextOf(FindChild(FindChild(dialog, "[New Card]"), "[Lobby Name]")), "Silver");
    RunFor(0.6);
    Shot("result_lobby_dialog.png");
}

TEST_F(Results, ADialogWhoseTemplateFailsIsSkippedAndTheButtonsStillCome) {
    // Puts a template under the dialog's name that throws when it is built. The lambda has to name
    // its return type, since its body returns nothing from which it could be deduced.
    Catalog::Add({"Rank Up Down Popup", {}, []() -> std::unique_ptr<Asset> { throw ContentError("broken"); }});
    // The error is expected twice, with one call for each time.
    ExpectError("broken");
    ExpectError("broken");
    ResultScreenInfoStruct info = Result();
    info.humanPlayer.playerNewRank = 3;
    Open(info);
    // A dialog that is open holds the buttons back until it is tapped, so they can come here only
    // if the failed one is passed over.
    EXPECT_TRUE(RunUntil(&Results::ButtonsShown, 12));
    EXPECT_FALSE(Dialog("Rank Up Down Popup"));
}

// Calls `DemotedLobbyName` directly, with no screen open. The played lobby comes from the cached
// id and the new one from the chips; the answer is the new lobby's name, or empty when there is no
// demotion.
TEST_F(Results, DemotionNeedsChipsBelowThePlayedLobbyAndALowerLobby) {
    const ResultScreenInfoStruct info = Result();
    struct Case {
        std::string lobbyType;
        int cachedLobby;
        int64_t chips;
        std::string expected;
    };
    // With Bronze cached, 500 chips miss its 10,000 and fall to Stone; with Silver cached, 20,000
    // miss its 100,000 and land in Bronze. The last three cases repeat the id and chips of the
    // first, so their empty answer is due to the lobby type alone.
    for (const Case& c : std::vector<Case>{{"NORMAL_4P", 2, 500, "Stone"},
                                           {"NORMAL_4P", 2, 20000, ""},   // still Bronze
                                           {"NORMAL_4P", 2, 500000, ""},  // a promotion is no demotion
                                           {"NORMAL_4P", 3, 20000, "Bronze"},
                                           {"NORMAL_4P", 9, 500, ""},  // the cached lobby is not configured
                                           {"PRIVATE_ROOM", 2, 500, ""},
                                           {"BOSS_CHALLENGE", 2, 500, ""},
                                           {"TUTORIAL", 2, 500, ""}}) {
        ResultScreenInfoStruct one = info;
        one.lobbyType = c.lobbyType;
        // Set anew for each case, since the value of the case before would otherwise remain.
        Preferences::SetInt("lobby.cached.lobbyId", c.cachedLobby);
        EXPECT_EQ(DemotedLobbyName(one, c.chips), c.expected) << c.lobbyType << " " << c.cachedLobby << " " << c.chips;
    }
}

TEST_F(Results, ABankruptPlayerIsStampedExceptInAPrivateRoom) {
    // Both types get the same bankrupt row, so a difference in the stamp comes from the type.
    for (const char* type : {"NORMAL_4P", "PRIVATE_ROOM"}) {
        ResultScreenInfoStruct info = Result(3);
        info.lobbyType = type;
        info.players[1].playerNewChips = 0;
        info.players[1].bankruptAmount = 1200;
        Open(info);
        // Runs past the 7.7 s that the steps take with three players, so a stamp that is absent is
        // not merely late.
        RunFor(9);
        const bool normal = std::string(type) == "NORMAL_4P";
        EXPECT_EQ(Shown(InColumn(2, "[Bankrupt Sign]")), normal) << type;
        if (normal) {
            EXPECT_EQ(TextOf(InColumn(2, "[BankruptAmount]")), "1,200");
        }
        EXPECT_EQ(Shown(FindChild(ResultScreenController::Current->GetNode(), "[Private Room Results]")), !normal);
        // `Open` waits for a started `Current`, which a result left over from this turn could
        // satisfy at once. It is therefore closed before the next turn opens its own.
        ResultScreenController::Current->CloseImmediately();
        Step(3);
    }
}

TEST_F(Results, TheEmotePanelPutsTheNewFirstAndASentEmoteFirstNextTime) {
    Preferences::SetString(ResultScreenController::kUsedEmotesKey, R"(["b","a"])");
    const Ref<ResultScreenController> screen = Open(Result());
    // The unlocked c is not in the stored list and leads as new; b and a follow in their stored
    // order.
    EXPECT_EQ(screen->sortedUsedEmotes, (std::vector<std::string>{"c", "b", "a"}));
    const Ref<Node> content = FindChild(screen->GetNode(), "[Content]");
    RunFor(0.2);
    ASSERT_EQ(content->ChildCount(), 3u);  // the locked one has no tile
    EXPECT_EQ(content->Child(0)->Name(), "[Emoticon c]");
    WidgetTest::Tap(FindChild(content, "[Emoticon a]"));
    EXPECT_EQ(sent, std::vector<std::string>{"a"});
    // The sent emote moves to the front and the others keep their order. The whole row is stored,
    // c included, so c no longer counts as new.
    EXPECT_EQ(Preferences::GetString(ResultScreenController::kUsedEmotesKey), R"(["a","c","b"])");
    EXPECT_FALSE(Shown(FindChild(screen->GetNode(), "[Rollout]")));

    screen->CloseImmediately();
    Step(3);
    Open(Result());
    Step();
    EXPECT_EQ(FindChild(ResultScreenController::Current->GetNode(), "[Content]")->Child(0)->Name(), "[Emoticon a]");
}

TEST_F(Results, UnreadableStoredEmotesCountAsNone) {
    Preferences::SetString(ResultScreenController::kUsedEmotesKey, R"(["b", 3)");
    const Ref<ResultScreenController> screen = Open(Result());
    // The same order as with nothing stored: the unlocked a, b, c in reverse. The b that can be
    // made out before the break has no effect.
    EXPECT_EQ(screen->sortedUsedEmotes, (std::vector<std::string>{"c", "b", "a"}));
}

TEST_F(Results, OthersEmotesPlayOnTheirColumns) {
    const Ref<ResultScreenController> screen = Open(Result());
    RunFor(1);
    // Ends the test here if no screen is plugged in, as the next line goes through the pointer.
    ASSERT_TRUE(IMatchResultScreen::Plugged);
    // The first argument is a seat, counted from 0, so the emote belongs in column 3 and column 2
    // must stay without one.
    IMatchResultScreen::Plugged->PlayResultEmote(2, "basic_wave");
    EXPECT_TRUE(Shown(InColumn(3, "[Emoticon]")));
    EXPECT_FALSE(Shown(InColumn(2, "[Emoticon]")));
}

TEST_F(Results, EscapeHidesAndShowsTheResult) {
    const Ref<ResultScreenController> screen = Open(Result());
    RunFor(0.2);
    WidgetTest::Press(Key::Escape);
    // Escape hides the result without closing it: the same controller is asked before and after
    // the Show button brings it back.
    EXPECT_FALSE(screen->resultVisible);
    EXPECT_FALSE(Shown(FindChild(screen->GetNode(), "[Screen Container]")));
    WidgetTest::Tap(FindChild(screen->GetNode(), "[Show Btn]"));
    EXPECT_TRUE(screen->resultVisible);
}

}  // namespace
}  // namespace Vantrel::Kestova::Match::UI

// The fixture of the result's tests: a logged-in client over a table, and the results that they show.
#pragma once

#include <gtest/gtest.h>
#include <filesystem>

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
#include "support/client/client_test.h"
#include "support/widgets/widget_test.h"
#include "ui/framework/assets/register.h"
#include "ui/framework/effects/register.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/localisation/register.h"
#include "ui/framework/screens/base_screen.h"
#include "ui/framework/screens/register.h"
#include "ui/framework/sound/register.h"
#include "ui/home/register.h"
#include "ui/match/hud/register.h"
#include "ui/results/register.h"
#include "ui/results/result_animate_in.h"
#include "ui/results/result_screen.h"
#include "ui/social/avatar/register.h"

namespace Vantrel::Kestova::Match::UI {

using model::Lobby;

// Builds a row with no event of its own: old and new rank, level and lobby agree, so no dialog is
// due, and 20,000 chips lie between Bronze's 10,000 and Silver's 100,000, so it is no demotion
// from Bronze. The 24 total points fit 12 raw points times the joker multiplier 1 and the 2 that
// `Result` sets for the table.
inline ResultScreenPlayerStruct Row(std::string name, int seat, int place) {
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
inline ResultScreenInfoStruct Result(int players = 4) {
    // The table is built with four rows and cut near the end, so `players` is meant to be 1 to 4
    // and drops seats from the last.
    ResultScreenInfoStruct info;
    info.lobbyType = "NORMAL_4P";
    info.lobbyName = "Bronze";
    info.lobbyBaseBet = 100;
    info.zibMultiplier = 2;
    ResultScreenPlayerStruct me = Row("Ann", 0, 1);
    me.isSelf = true;
    me.cards.clear();
    me.rawChangeInBalance = 1000;
    me.winModifier = 0.5;
    me.chipBoost = 1.25;
    // 1,000 × 0.5 = 500, and 500 × 1.25 = 625.
    me.finalChangeInBalance = 625;
    info.players = {me, Row("Bo", 1, 2), Row("Cy", 2, 3), Row("Di", 3, 4)};
    // Appended to the four cards that `Row` dealt, which gives this seat 19.
    for (const auto& card : ParseCards("2C 3C 4C 9D TD JD QD KD 7S 8S 9S 5H 5D 5C *")) {
        info.players[2].cards.push_back({card.Rank, card.Suit, card.BombMultiplier});
    }
    info.players[2].cards[3].BombMultiplier = 4;
    // Has to follow the edits of `players[2]`, since a table of one or two has no such row.
    info.players.resize(players);
    if (players == 4) info.players[3].burnt = true;
    // Below the Bronze lobby that was played, so stamped demoted.
    if (players > 1) info.players[1].playerNewChips = 5000;
    // A copy: a test that changes `humanPlayer` must also write it to `players[0]` if the two are
    // to agree.
    info.humanPlayer = me;
    return info;
}

// Holds the client state that the result reads: three lobbies, four configured emotes of which
// three are unlocked, and a player with 60,000 chips whose cached lobby is Bronze. Googletest
// builds a new object for each test, so `sent` starts empty and the constructor sets the cached
// lobby again.
class Results : public ClientTest {
protected:
    // Runs once, before the first fixture is constructed, so graphics are started when the
    // constructor sets the display's size.
    static void SetUpTestSuite() { Graphics::EnsureStarted(); }

    Results() {
        for (const auto add :
             {RegisterRender, RegisterWidgets, RegisterAudio, RegisterAnimation, RegisterAssets, RegisterEffects,
              RegisterScreenFramework, RegisterLocalisation, RegisterSound, Kestova::UI::RegisterAvatar,
              Kestova::UI::RegisterHome, RegisterHud, RegisterResults, RegisterFlow, RegisterEvents})
            add(Registry::Current());
        Localizable::RegisterAllLocalizables();
        Localizable::SetLanguage("loc_en");
        for (const char* asset : {"Profile Pictures", "Border Frames", "Sparkles", "Emote Icons", "Resource Icons",
                                  "Rank Badge Icons", "Player Ranks", "ResultScreenSprites", "Card Sprites Classical",
                                  "Lobby Display Stone", "Lobby Display Bronze", "Lobby Display Silver"})
            (void)Catalog::Get<Asset>(asset);
        Display::SetSize(1920, 1080);
        config->configLobby = std::make_shared<model::ConfigLobby>();
        config->configLobby->configLobbyMap = OrderedMap<std::string, WireMap<int, std::shared_ptr<Lobby>>>{};
        AddLobby(1, "Stone", 0);
        AddLobby(2, "Bronze", 10000);
        AddLobby(3, "Silver", 100000);
        config->configAvatar = std::make_shared<model::ConfigAvatar>();
        // `locked` is configured but missing from the unlocked emotes below, so the panel must
        // leave it out.
        for (const char* emote : {"a", "b", "c", "locked"}) config->configAvatar->configEmoteReplacementGems[emote] = 1;
        player->playerUnlockedEmotes = {"a", "b", "c"};
        player->playerChips = 60000;
        LogIn();
        // The lobby that was played is taken from these two: id 2 is Bronze, against which a row's
        // chips are measured for a demotion.
        Preferences::SetString("lobby.cached.lobbyType", "NORMAL_4P");
        Preferences::SetInt("lobby.cached.lobbyId", 2);
        Step();
    }
    void AddLobby(int number, const std::string& display, int64_t minimum) {
        auto lobby = std::make_shared<Lobby>();
        lobby->lobbyType = Lobby::LobbyType::NORMAL_4P;
        lobby->lobbyNum = number;
        lobby->lobbyDisplayID = display;
        lobby->lobbyChipRequirements = std::make_shared<model::NumberRange<int64_t>>();
        lobby->lobbyChipRequirements->min = minimum;
        auto& lobbies = config->configLobby->configLobbyMap["NORMAL_4P"];
        // The entry that `[]` makes for a new type is null until it is given a map; later lobbies
        // of the type find it filled.
        if (lobbies.IsNull()) lobbies = OrderedMap<int, std::shared_ptr<Lobby>>{};
        lobbies[number] = lobby;
    }

    // Returns once the screen has started, with its steps still to run. The wait uses EXPECT
    // because googletest's ASSERT cannot stand in a function that returns a value; if the wait
    // fails, the returned reference may be empty.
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
    // Columns count from 1 to 4. With three players the third sits in column 4, and column 3 is
    // hidden.
    static Ref<Node> Column(int i) {
        return FindChild(ResultScreenController::Current->GetNode(), fmt::format("[Player Column {}]", i));
    }
    static Ref<Node> InColumn(int i, const std::string& child) { return FindChild(Column(i), child); }
    // Static and without arguments, so that it can be passed to `RunUntil` as it stands. It needs
    // an open screen, as it goes through `Current`.
    static bool ButtonsShown() {
        return Shown(FindChild(ResultScreenController::Current->GetNode(), "[Btn Exit]")) &&
               Shown(FindChild(ResultScreenController::Current->GetNode(), "[Btn Replay]"));
    }
    static Ref<BaseScreen> Dialog(const char* key) { return BaseScreenManager::GetScreen(key); }
    // Writes to `shots` under the working directory. A directory that is already there is no
    // error; a failed save fails the test.
    static void Shot(const std::string& name) {
        std::filesystem::create_directories("shots");
        EXPECT_TRUE(Renderer::Capture().SavePng("shots/" + name));
    }

    std::vector<std::string> sent;
    int exits = 0, replays = 0;
};

}  // namespace Vantrel::Kestova::Match::UI

// The fixture of the home screens' tests: a logged-in client with a few lobbies, a tournament on, and the boost
// picker's helpers.
#pragma once

#include "core/model/countdown.h"
#include "core/model/event.h"
#include "core/model/game_config.h"
#include "platform/animation/register.h"
#include "platform/audio/register.h"
#include "platform/content/catalog.h"
#include "platform/render/display.h"
#include "platform/render/register.h"
#include "platform/widgets/register.h"
#include "platform/widgets/toggle.h"
#include "support/client/client_test.h"
#include "ui/framework/assets/register.h"
#include "ui/framework/effects/register.h"
#include "ui/framework/localisation/register.h"
#include "ui/framework/screens/register.h"
#include "ui/framework/sound/register.h"
#include "ui/home/lobby_screens.h"
#include "ui/home/register.h"
#include "ui/social/avatar/register.h"
#include "ui/social/profile/player_badge.h"
#include "ui/social/profile/register.h"

namespace Vantrel::Kestova::UI {

using model::Lobby;
// An hour in milliseconds, the unit of the test's clock and of the closing time below.
constexpr int64_t kHour = 3'600'000;

// Fills the configuration and the player in its constructor, so a test can still change either
// before it opens a screen.
class HomeScreens : public ClientTest {
protected:
    HomeScreens() {
        for (const auto add : {RegisterRender, RegisterWidgets, RegisterAudio, RegisterAnimation, RegisterAssets,
                               RegisterScreenFramework, RegisterLocalisation, RegisterSound, RegisterEffects,
                               RegisterAvatar, RegisterHome, RegisterProfile})
            add(Registry::Current());
        // As in the widgets' tests, a unit is a pixel, and every control is on the screen for a tap.
        Display::SetSize(1920, 1080);
        config->configLobby = std::make_shared<model::ConfigLobby>();
        // The map is given an empty value first, since AddLobby indexes it.
        config->configLobby->configLobbyMap = OrderedMap<std::string, WireMap<int, std::shared_ptr<Lobby>>>{};
        AddLobby("NORMAL_4P", 2, {{30, 0}, {60, 2}, {100, 5}});
        AddLobby("NORMAL_3P", 2, {{30, 0}, {60, 2}, {100, 5}});
        AddLobby("NORMAL_4P", 3, {});
        // AddLobby hands back the lobby it has stored, so the fields set here reach the
        // configuration.
        auto& tournament = AddLobby("TOURNAMENT_BOMB", 1, {{30, 2}, {60, 4}});
        tournament.lobbyEventType = "TOURNAMENT_BOMB";
        tournament.lobbyFrenzyChipBoostGemCosts = OrderedMap<int, int64_t>{{30, 1}, {150, 8}};
        // The event closes at 14:00, so the rush runs from 11:00 and is already on at 12:00, with
        // two hours left.
        tournament.lobbyFrenzyMillisBeforeClose = 3 * kHour;
        // Ongoing from 10:00 to 14:00 on the test's day, whose clock starts at 12:00.
        auto event = std::make_shared<model::Event>();
        event->eventType = "TOURNAMENT_BOMB";
        event->eventDates = std::make_shared<model::MultiCountdown>();
        event->eventDates->countdowns = {std::make_shared<model::Countdown>(
            DateTime::FromUnixMilliseconds(kStartMilliseconds - 2 * kHour), model::Countdown::DurationType::HOURS, 4,
            model::Countdown::RecurType::NONE, 1, 1)};
        config->configEvent->configEvents["TOURNAMENT_BOMB"] = event;
        player->playerOverallMatchStats->matchesPlayed = 3;
        (void)Catalog::Get<Asset>("Resource Icons");
        (void)Catalog::Get<Asset>("Lobby Display Stone");
    }

    // Adds a lobby under its type and number, replacing one already there, and returns it for
    // further changes. The map shares ownership, so the reference lasts while the entry does.
    Lobby& AddLobby(const std::string& type, int number, OrderedMap<int, int64_t> prices) {
        auto lobby = std::make_shared<Lobby>();
        lobby->lobbyType = ParseEnum<Lobby::LobbyType>(type);
        lobby->lobbyNum = number;
        lobby->lobbyDisplayID = "Stone";
        lobby->lobbyChipBoostGemCosts = std::move(prices);
        auto& lobbies = config->configLobby->configLobbyMap[type];
        // A type seen for the first time gets a null entry, which needs a map of its own before a
        // number can be set in it.
        if (lobbies.IsNull()) lobbies = OrderedMap<int, std::shared_ptr<Lobby>>{};
        lobbies[number] = lobby;
        return *lobby;
    }

    /// Opens the picker, and steps until it has set itself up.
    Ref<ChipBoostScreenController> Open(const std::string& type, int number) {
        ChipBoostScreenOption option{.lobbyId = number, .lobbyType = type};
        option.onSelected = [this](int64_t gems, int boost) { reported = {gems, boost}; };
        ChipBoostScreenController::Open(option);
        // Checks Current first, as it is null until the screen exists. EXPECT is used because
        // gtest's ASSERT needs a function returning void.
        EXPECT_TRUE(RunUntil(
            [] { return ChipBoostScreenController::Current && ChipBoostScreenController::Current->Started(); }));
        Step(2);
        return ChipBoostScreenController::Current;
    }
    /// The buttons in order, as "template name:on" or "template name:off", with "/disabled" for one that cannot be
    /// chosen.
    static std::string Buttons(const Ref<ChipBoostScreenController>& screen) {
        std::string shown;
        for (const Ref<Node>& button : screen->Item("[Chip Boosts]")->Children()) {
            // Keeps the text between the brackets: for "[No Boost Btn]" the bracket closes at 13,
            // so 12 characters are taken from 1.
            std::string name = button->Name().substr(1, button->Name().find(']') - 1);
            const auto toggle = button->GetComponent<Toggle>();
            // A button without a Toggle counts as off.
            shown += (shown.empty() ? "" : " ") + name + (toggle && toggle->IsOn() ? ":on" : ":off");
            if (toggle && !toggle->Interactable()) shown += "/disabled";
        }
        return shown;
    }

    // The gems and the boost last reported. The -1 pair means that no choice has been reported
    // yet.
    std::pair<int64_t, int> reported{-1, -1};
};

}  // namespace Vantrel::Kestova::UI

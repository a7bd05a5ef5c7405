// The fixture of the table display's tests: a logged-in client, a match on a fake table, and the overlay.
#pragma once

#include <gtest/gtest.h>

#include "core/model/match_requests.h"
#include "core/model/requests.h"
#include "core/model/responses.h"
#include "core/model/table.h"
#include "events/leaderboard_controller.h"
#include "events/register.h"
#include "flow/register.h"
#include "match/match_controller.h"
#include "match/rules/card_notation.h"
#include "platform/animation/register.h"
#include "platform/content/catalog.h"
#include "platform/render/display.h"
#include "platform/render/graphics.h"
#include "platform/render/register.h"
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
#include "ui/match/hud/autoplay_screen.h"
#include "ui/match/hud/emoticons.h"
#include "ui/match/hud/hud_table.h"
#include "ui/match/hud/leave_dialogs.h"
#include "ui/match/hud/match_overlay_screen_controller.h"
#include "ui/match/hud/player_badge_view_controller.h"
#include "ui/match/hud/register.h"
#include "ui/social/avatar/register.h"

namespace Vantrel::Kestova::Match::UI {

using Kestova::UI::EmoticonsScreenController;

/// The table below the display, as far as the tests need it.
struct FakeTable : Object, IHudTable {
    void RequestHint(bool) override {}
    void SendPlay(bool) override {}
    // Answers are used up from the front, one for each request. With {true, false} the first call
    // returns true, the second false, and a third finds the list empty and returns false too. The
    // check for empty must come first, because Take reads the front element without looking.
    bool PlayerRequestsLeaveTable() override { return leaveAnswers.empty() ? false : Take(); }
    void ToggleHandSort() override {}
    void LockHand() override {}
    std::optional<Vec3> HandHolderTop() const override { return holderTop; }
    std::optional<Vec3> RaisedCardTop() const override { return raisedTop; }
    bool HandHasTwoRows() const override { return false; }
    void ResizeMeldArea(float, float, float, float) override {}
    bool DoZibAnimation(int, const std::string&, float) override { return false; }
    void ForceArrange() override {}
    void SetThreePlayerIndicators(bool) override {}
    void HideLastPlayedIndicator(int) override {}
    MatchActionPtr CurrentMatchAction() const override { return nullptr; }
    void RefreshFoldedPlayers(Owner) override {}

    // Needs at least one answer left. The value is held in a plain bool before the erase, because
    // front() of a std::vector<bool> gives a proxy into the storage that the erase shifts.
    bool Take() {
        const bool answer = leaveAnswers.front();
        leaveAnswers.erase(leaveAnswers.begin());
        return answer;
    }
    std::vector<bool> leaveAnswers;
    // World positions, as the tests fill them through TransformPoint. They stay empty unless a
    // test sets them, so by default the table reports neither a hand holder nor a raised card.
    std::optional<Vec3> holderTop, raisedTop;
};

class Hud : public ClientTest {
protected:
    // googletest runs this once before the first test of the suite, so graphics are up before any
    // fixture is constructed.
    static void SetUpTestSuite() { Graphics::EnsureStarted(); }

    Hud() {
        // The braced list works only while these functions share one signature, since the loop
        // deduces a single element type. They run before the login and before any screen is
        // opened, so both find the registrations in place.
        for (const auto add :
             {RegisterRender, RegisterWidgets, RegisterAnimation, RegisterAssets, RegisterEffects,
              RegisterScreenFramework, RegisterLocalisation, RegisterSound, Kestova::UI::RegisterAvatar,
              Kestova::UI::RegisterHome, RegisterHud, RegisterFlow, RegisterEvents}) {
            add(Registry::Current());
        }
        Localizable::RegisterAllLocalizables();
        Localizable::SetLanguage("loc_en");
        // Only the loading matters here, so the returned assets are dropped.
        for (const char* library : {"Profile Pictures", "Border Frames", "Sparkles", "Emote Icons", "Resource Icons",
                                    "Rank Badge Icons", "Player Ranks", "Title Badges"}) {
            (void)Catalog::Get<Asset>(library);
        }
        // The size the tests start from. A test that needs another window sets it before it opens
        // the overlay.
        Display::SetSize(1920, 1080);
        // The plugged table is shared static state, so each test's constructor points it at its
        // own fake.
        IHudTable::Plugged = Ref(&hudTable);
        player->playerUnlockedEmotes = {"basic_smile", "basic_wave"};
        config->configAvatar = std::make_shared<model::ConfigAvatar>();
        // One name more than the player has unlocked: event_party_hat is in the config only.
        for (const char* emote : {"basic_smile", "basic_wave", "event_party_hat"}) {
            config->configAvatar->configEmoteReplacementGems[emote] = 1;
        }
        // Comes last, so that the login meets the player and config data filled in above.
        LogIn();
        Step();
    }

    /// Seats 0 to count - 1; the human sits at `human`, and seat 0 is to move.
    void StartMatch(int count, int human, model::Lobby::LobbyType type = model::Lobby::LobbyType::NORMAL_4P) {
        record = std::make_shared<model::Match>();
        record->_id = "match-000123456";
        table = std::make_shared<model::Table>();
        table->tableLobby = std::make_shared<model::Lobby>();
        table->tableLobby->lobbyType = type;
        for (int seat = 0; seat < count; ++seat) {
            auto& one = *(record->matchPlayers[seat] = std::make_shared<model::MatchPlayer>());
            // The human keeps the logged-in player's id and the others are named by seat:
            // StartMatch(3, 2) gives p0, p1 and the player's own id.
            one.matchPlayerID = seat == human ? player->_id : "p" + std::to_string(seat);
            one.matchPlayerName = "Seat " + std::to_string(seat);
            one.matchPlayerSeat = seat;
            // Differs from seat to seat, 20 for seat 0 and 17 for seat 3, so a badge that shows
            // another seat's count is noticed.
            one.matchPlayerRemainingCards = 20 - seat;
            table->tablePlayers[seat] = std::make_shared<model::TablePlayer>();
            table->tablePlayerSeats[one.matchPlayerID] = seat;
        }
        // Only the human's cards are known. The remaining count set above is independent of them,
        // so it stays at 20 for a human at seat 0 who holds these three.
        record->matchPlayers[human]->matchPlayerCards = ParseCards("5H 6H 7H").ToWire();
        // Built after the loop because it dereferences seat 0. The turn ends 20 seconds from now.
        record->matchActionPrompt =
            std::make_shared<model::MatchActionPrompt>(*record->matchPlayers[0], DateTime::UtcNow().AddSeconds(20));
        // Tests that change record or table afterwards call Create again with the same objects
        // before they look at the result.
        match = MatchController::Create(player->_id, record, table);
    }

    // Call StartMatch first, as the overlay is opened without being handed a match. The three
    // steps give the screen time to come up before Current is read.
    Ref<MatchOverlayScreenController> OpenOverlay(MatchOverlayScreenOption option = {}) {
        MatchOverlayScreenController::Open(option);
        Step(3);
        return MatchOverlayScreenController::Current;
    }
    // Gives the label's text, not a number, so compare it with a string such as "20".
    static std::string CardsLeft(const Ref<PlayerBadgeViewController>& badge) {
        return TextOf(badge->Item("[Card Left]"));
    }

    FakeTable hudTable;
    // These three are null until StartMatch has run.
    std::shared_ptr<model::Match> record;
    std::shared_ptr<model::Table> table;
    Ref<MatchController> match;
};

}  // namespace Vantrel::Kestova::Match::UI

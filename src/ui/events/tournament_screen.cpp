/*
 * Drives the tournament lobby from two sources: the leaderboard reply, which fills rank, score and
 * milestone counter, and the configured event window, which picks the state panel. Redraw clears
 * the countdowns, starts the board request and then fills the texts that come from the config, so
 * neither half waits for the other. ApplyWindow turns server time into two durations in
 * milliseconds. OnUpdate runs them down by frame time through CountDown, which goes back to
 * ApplyWindow when one is used up.
 */
#include "ui/events/tournament_screen.h"

#include <cmath>

#include "client/game_client.h"
#include "client/player_controller.h"
#include "core/model/game_config.h"
#include "core/model/responses.h"
#include "core/net/game_socket.h"
#include "events/event_mode_controller.h"
#include "platform/base/enum_names.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/device/preferences.h"
#include "ui/events/event_texts.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/home/event_button.h"
#include "ui/home/notify_counter.h"

namespace Vantrel::Kestova::UI {
namespace {

using Board = model::RummyLeaderboard::LeaderboardType;

// ShowOnly hides just the panels listed here, so a state panel left out of the array would stay
// visible beside the chosen one.
constexpr std::string_view kPanels[] = {"[Time To Start]", "[Play Now]", "[Time To End]", "[Closed]"};

// Null is a normal result, given without a client or for an empty lobby type; callers test for it
// before use.
Ref<Logic::EventModeController> ModeOf(const std::string& lobbyType) {
    const Ref<GameClient> client = GameClient::Current;
    if (!client || lobbyType.empty()) return nullptr;
    return client->EventModes.ValueOr(lobbyType);
}

// The result is signed: a moment already past comes out negative, and ApplyWindow raises it to 0.
int64_t Milliseconds(TimeSpan span) { return static_cast<int64_t>(span.TotalMilliseconds()); }

}  // namespace

void TournamentScreenController::SetMilestoneCounter(int count) {
    if (const Ref<Node> button = Item("[Btn Rewards]")) {
        if (const Ref<NotifyCounterViewController> counter =
                button->GetComponentInChildren<NotifyCounterViewController>()) {
            counter->Counter = count;
            counter->RequestSlowUpdate();
        }
    }
}

void TournamentScreenController::CheckForTierUpdate(int tier) {
    // Any difference counts, a lower tier too. With 2 remembered, a score at tier 3 writes 3 on
    // the counter, the tier itself and not the number gained; a second reply at tier 3 changes
    // nothing.
    if (tier == previousTier_) return;
    // The stored preference is not written here, so the next Redraw compares with the stored tier
    // again.
    previousTier_ = tier;
    SetMilestoneCounter(tier);
}

void TournamentScreenController::Bind() {
    // Closing goes through Close() alone; onCloseClicked is called from OnScreenClosing, so
    // calling it here too would report one press twice.
    BindClick("[Close Btn]", [this] { Close(); });
    BindClick("[Btn Leaderboard]", [this] { option_.onLeaderBoardClicked(); });
    BindClick("[Btn Maingame]", [this] { option_.onMatchClicked(); });
    BindClick("[Btn Rewards]", [this] { option_.onRewardsClicked(); });
    BindClick("[Info Btn]", [this] { option_.onHelpClicked(); });
}

void TournamentScreenController::Redraw() {
    // Read before the board is requested, because OnBoard compares the new tier with it.
    previousTier_ = Preferences::GetInt(kTierPreference, 0);
    SetMilestoneCounter(0);
    // A value left from an earlier lobby type must not count on.
    durationToStart_ = durationToEnd_ = 0;
    hasEvent_ = false;
    RequestBoard();
    if (const Ref<Logic::EventModeController> mode = ModeOf(option_.lobbyType))
        ShowTournamentBanner(Item("[Tournament Banner]"), Item("[Tournament Icon]"), *mode);

    const Ref<GameClient> client = GameClient::Current;
    // Rank and score do not depend on the config and can still arrive after this return; cost,
    // title and state panel are then left as they were.
    if (option_.lobbyType.empty() || !client || !client->GameConfig || !client->GameConfig->configLobby) return;
    const auto* lobbies = client->GameConfig->configLobby->configLobbyMap.Find(option_.lobbyType);
    // Find gives a pointer to a stored pointer, so a missing entry and an entry that holds null
    // are tested separately.
    const auto* lobby = lobbies ? lobbies->Find(option_.lobbyId) : nullptr;
    if (!lobby || !*lobby) return;

    SetText(Item("[Stamina Cost]"), std::to_string((*lobby)->lobbyStaminaCost));
    ApplyWindow();
    // The key joins type and tag: "TOURNAMENT_BOMB" with the tag "spring" looks up
    // "TOURNAMENT_BOMB.spring.title".
    SetText(Item("[Tournament Title]"),
            Localizable::Localize(option_.lobbyType + "." + option_.tournamentTag + ".title", {}, "TOURNAMENT"));
}

void TournamentScreenController::RequestBoard() {
    const Ref<Logic::EventModeController> mode = ModeOf(option_.lobbyType);
    if (!mode) return;
    const std::string& key = mode->LeaderboardKey();
    const auto board = ParseEnum<Board>(key);
    // A key that names no board type ends here with a warning: no request goes out, and rank and
    // score keep their texts.
    if (!board) return Log::Warning("Invalid tournament leaderboard type {0}, error: {1}", key, "no such board");
    mode->RequestLeaderboardData(
        *board, 0, true,
        Guard(this, [this](const std::shared_ptr<model::ResponseLeaderboard>& reply) { OnBoard(reply); }));
}

void TournamentScreenController::OnBoard(const std::shared_ptr<model::ResponseLeaderboard>& reply) {
    const auto& own = reply ? reply->responseLeaderboardPlayer : nullptr;
    // A refused reply, a player without an entry and a rank of 0 all show a dash, while the score
    // falls back to 0.
    SetText(Item("[Rank]"), own && own->leaderboardRank > 0 ? std::to_string(own->leaderboardRank) : "-");
    SetText(Item("[Total Wins]"), FormatNumber(own ? own->leaderboardScore : 0, "N0"));

    const Ref<Logic::EventModeController> mode = ModeOf(option_.lobbyType);
    if (!mode) return;
    // The tier is measured on the score the mode holds for the player, not on the one in the
    // reply.
    const int64_t score = mode->TournamentPlayer() ? mode->TournamentPlayer()->leaderboardScore : 0;
    const auto* milestones = mode->GetMilestoneRewardList();
    if (!milestones) return;
    // Below the first tier the counter keeps the 0 that Redraw gave it.
    if (const int tier = MilestoneTierOf(*milestones, score); tier > 0) CheckForTierUpdate(tier);
}

void TournamentScreenController::ApplyWindow() {
    const Ref<GameClient> client = GameClient::Current;
    const auto& events = client && client->GameConfig ? client->GameConfig->configEvent : nullptr;
    const std::shared_ptr<model::Event> event = events ? events->GetEvent(option_.lobbyType) : nullptr;
    hasEvent_ = event != nullptr;
    if (!event) return;

    // One reading of the clock serves all the questions below, so their answers cannot disagree
    // about the moment.
    const DateTime now = GameSocket::ServerTime();
    const bool ongoing = event->IsEventOngoing(now);
    const bool open = event->IsEventOpen(now);
    const auto window = event->GetNextEventDateRange(now);
    bool closed = true;
    durationToStart_ = durationToEnd_ = 0;
    if (window && window->open) {
        // At 12:00 an opening at 12:05 gives 300000; an opening at 11:00 is past and gives 0.
        durationToStart_ = std::max<int64_t>(Milliseconds(*window->open - now), 0);
        if (open && window->close) durationToEnd_ = std::max<int64_t>(Milliseconds(*window->close - now), 0);
        // Without a window that has an opening, closed keeps its initial true. With one, the event
        // must be under way, not open, and have no opening ahead.
        closed = ongoing && !open && durationToStart_ == 0;
    }
    SetInteractable(Item("[Btn Maingame]"), open);
    // An opening still ahead comes first, even when a time to the end is known as well.
    if (durationToStart_ > 0) {
        ShowOnly("[Time To Start]");
        SetText(Item("[Duration]"), EventTimerText(durationToStart_));
    } else if (closed) {
        ShowOnly("[Closed]");
    } else if (durationToEnd_ > 0) {
        ShowOnly("[Play Now]");
        // Must follow ShowOnly, which has just hidden this panel along with the others.
        SetActive(Item("[Time To End]"), true);
        SetText(Item("[End Duration]"), EventTimerText(durationToEnd_));
    }
}

void TournamentScreenController::ShowOnly(std::string_view panel) {
    for (const std::string_view name : kPanels) SetActive(Item(name), name == panel);
}

void TournamentScreenController::OnUpdate() {
    Screen::OnUpdate();
    // Runs before the player test, so the countdown goes on without a current player.
    if (durationToStart_ > 0 || durationToEnd_ > 0) CountDown();
    const Ref<PlayerController> player = GameClient::CurrentPlayer();
    if (!player) return;
    const std::string& type = option_.lobbyType;
    if (type == "TOURNAMENT_18JOKERS" || type == "TOURNAMENT_TILESWAP" || type == "TOURNAMENT_BOMB") {
        SetText(Item("[Wallet]"), FormatNumber(player->GetEventCurrency(type), "N0"));
    }
}

void TournamentScreenController::CountDown() {
    // Whole milliseconds are taken off: a frame of 0.0167 s counts as 16.
    const auto frame = static_cast<int64_t>(Time::Delta() * 1000.f);
    // Only one duration runs at a time. The time to the end stands still until the opening is
    // reached, and ApplyWindow then sets both afresh.
    if (durationToStart_ > 0) {
        durationToStart_ -= frame;
        // Reaching the opening works the state out again: the play button enables and the closing counts down.
        if (durationToStart_ <= 0) return ApplyWindow();
        SetText(Item("[Duration]"), EventTimerText(durationToStart_));
        return;
    }
    durationToEnd_ -= frame;
    if (durationToEnd_ <= 0) {
        durationToEnd_ = 0;
        return ApplyWindow();
    }
    SetText(Item("[End Duration]"), EventTimerText(durationToEnd_));
}

}  // namespace Vantrel::Kestova::UI

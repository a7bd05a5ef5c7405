/*
 * Draws the waiting room of one private room from the table that the room controller holds, and
 * sends the player's taps to that controller or to the callbacks in the option. Redraw fetches the
 * table into `tableData_`, works out what differs between seats, and hands each seat view a fresh
 * option; the views keep no link to the table's later changes. Bind sets the room's buttons and
 * subscribes to the controller's events, which lead back into Redraw. LocalId, TableId and
 * IsCreator read the current player and `tableData_` when called, so handlers bound once still
 * follow later redraws. OnDestroy takes the subscriptions off again.
 */
#include "ui/social/rooms/private_room_lobby_screen.h"

#include "client/application_focus.h"
#include "client/game_client.h"
#include "client/player_controller.h"
#include "client/player_rank_name.h"
#include "core/model/login.h"
#include "events/private_room_controller.h"
#include "platform/base/log.h"
#include "platform/device/preferences.h"
#include "platform/scene/input.h"
#include "platform/widgets/button.h"
#include "platform/widgets/toggle.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/screens/screen_stack.h"
#include "ui/social/avatar/player_avatar_frame_view_controller.h"
#include "ui/social/rooms/rooms_controller.h"

namespace Vantrel::Kestova::UI {
namespace {

/// A seat's request has gone through: its button goes, ready for the next time it shows.
void Done(const Ref<Button>& button) {
    if (!button) return;
    SetActive(button->GetNode(), false);
    button->SetInteractable(true);
}

}  // namespace

// A seat

void PrivateRoomLobbyPlayerViewController::OnStart() {
    ViewController::OnStart();
    FindChildren();
}

// Looks up only what is still missing, so OnStart and UpdateData can both call it in either order,
// and a child that was not found is tried again at the next call.
void PrivateRoomLobbyPlayerViewController::FindChildren() {
    if (!avatar_) avatar_ = Item<PlayerAvatarFrameViewController>("[Player Frame Avatar]");
    if (!readyBtn_) readyBtn_ = Item<Button>("[Ready Btn]");
    if (!cancelReadyBtn_) cancelReadyBtn_ = Item<Button>("[Cancel Ready Btn]");
    if (!sitBtn_) sitBtn_ = Item<Button>("[Sit Btn]");
}

// Sets every part of the seat on each call, for the empty case as well as the occupied one,
// because the same view is used again when a player leaves and another sits down.
void PrivateRoomLobbyPlayerViewController::UpdateData(const PrivateRoomLobbyPlayerViewOption& option) {
    // An inactive view returns before the option is stored, so Option() still gives the earlier
    // one. Redraw therefore activates the container and the seat's node before it calls this.
    if (!GetNode()->ActiveInHierarchy()) return;
    // The lobby may draw before this view has started.
    FindChildren();
    option_ = option;
    // The handlers are added again below on each update. Without this removal, a seat drawn three
    // times would send three requests for one tap.
    for (const Ref<Button>& button : {readyBtn_, cancelReadyBtn_, sitBtn_}) {
        if (button) button->onClick.RemoveAll(this);
    }
    const auto& seated = option.tablePlayerData;
    // A seat record without a player in it counts as empty, just like no record. `mine` can only
    // be true when `occupied` is, so the tests further down may read `seated` after either of
    // them.
    const bool occupied = seated && seated->player;
    const bool mine = occupied && seated->player->_id == option.clientPlayerId;
    if (occupied) {
        const model::Player& player = *seated->player;
        SetText(Item("[Name]"), player.playerName);
        SetText(Item("[Rank]"), LocalizePlayerRanks::GetLocalizedFullPlayerRank(static_cast<int>(player.playerRank)));
        SetActive(SetImageFromSpriteLibrary(
                      Item("[Rank Icon]"), "Rank Badge Icons",
                      PlayerRankName::GetShortRankName(static_cast<int>(player.playerRank)) + "_rank_icon"),
                  true);
        if (avatar_) {
            avatar_->SetAvatar(player.playerAvatar);
            // A seat taken by somebody else shows that player's frame and sparkle, or none.
            const auto* frame = player.playerBorders.Find(player.playerEquippedBorder);
            // Without an entry for the equipped border the level goes back to 1 and the frame to
            // none, so nothing of the seat's previous player stays.
            avatar_->SetFrameLevel(frame ? static_cast<int>(*frame) : 1);
            avatar_->SetFrame(frame ? std::optional<std::string>(player.playerEquippedBorder) : std::nullopt);
            const auto* sparkle = player.playerSparkles.Find(player.playerEquippedSparkle);
            if (sparkle && !player.playerEquippedSparkle.empty()) {
                avatar_->SetSparkleLevel(static_cast<int>(*sparkle));
                avatar_->SetSparkleType(player.playerEquippedSparkle);
            } else {
                avatar_->SetSparkleType("");
            }
        }
    } else {
        SetText(Item("[Name]"), "");
        SetText(Item("[Rank]"), "");
        SetActive(Item("[Rank Icon]"), false);
        if (avatar_) avatar_->Reset();
    }
    SetActive(Item("[Player Info Container]"), occupied);
    SetActive(Item("[Waiting Container]"), !occupied);
    SetActive(Item("[Ready Icon]"), occupied && seated->playerReady);
    // `canReady` is worked out once for the local player and is the same in each seat's option;
    // `mine` narrows it to the player's own seat.
    SetActive(Item("[Ready Btn]"), mine && option.canReady);
    SetActive(Item("[Cancel Ready Btn]"), mine && seated->playerReady);
    // Shown only for others: a seated player who is not ready gives "Preparing..." on everyone
    // else's screen, while that player's own seat has no status text.
    const bool preparing = occupied && !mine && !seated->playerReady;
    SetActive(Item("[Status]"), preparing);
    if (preparing)
        SetText(Item("[Status]"), Localizable::Localize("privateroom.lobby.status.label", {}, "Preparing..."));
    SetActive(Item("[Score Container]"), occupied && option.matchStarted);
    // The total is written even before a round has been played; the container above decides
    // whether it is seen.
    SetText(Item("[Score]"), std::to_string(option.total));
    SetActive(Item("[Sit Btn]"), option.canSit);
    // The handler gets the button that was tapped, so that it can be disabled while the request
    // runs. An empty handler leaves the button without a click action.
    const auto bind = [this](const Ref<Button>& button, const std::function<void(const Ref<Button>&)>& handler) {
        if (button && handler) button->onClick.Add(this, [button, handler] { handler(button); });
    };
    bind(readyBtn_, option.onReadyClicked);
    bind(sitBtn_, option.onSitClicked);
    bind(cancelReadyBtn_, option.onCancelReadyClicked);
}

// The screen

std::string PrivateRoomLobbyScreenController::LocalId() const {
    const Ref<PlayerController> player = GameClient::CurrentPlayer();
    return player ? player->Id() : std::string();
}

// Judges by the table fetched last, so `tableData_` has to be current before this is asked. It is
// false without a table, and callers rely on that: after a true result they read `tableData_`
// without another check.
bool PrivateRoomLobbyScreenController::IsCreator() const {
    return tableData_ && tableData_->privateRoomCreator && tableData_->privateRoomCreator->_id == LocalId();
}

void PrivateRoomLobbyScreenController::Bind() {
    // The first drawing follows; the buttons that are set once read the room now.
    if (const Ref<PrivateRoomController> rooms = Rooms()) tableData_ = rooms->GetTableDetails(option_.roomCode);
    // The id is read at the tap and not when the button is bound, so it comes from the table of
    // the latest redraw.
    BindClick("[Abandon Btn]", [this] { option_.onAbandonButtonClicked(TableId()); });
    BindClick("[Cancel Btn]", [this] { option_.onCancelButtonClicked(TableId()); });
    BindClick("[Close Btn]", [this] {
        // A player who holds a seat has to give it up through `leaveTable`; someone without a
        // seat, such as a creator who has not sat down, only leaves the screen.
        const Ref<PrivateRoomController> rooms = Rooms();
        if (rooms && rooms->IsPlayerSeatedInTable(LocalId(), option_.roomCode)) return option_.leaveTable(TableId());
        option_.exitLobby();
    });
    BindClick("[Copy Room ID Btn]", [this] { option_.onCopyRoomIDButtonClicked(); });
    BindClick("[Results Btn]", [this] { option_.onResultButtonClicked(); });
    // Set here once, from the table as it was when the screen opened; Redraw touches this button
    // only to hide it when there is no table.
    SetActive(Item("[Results Btn]"), tableData_ && !tableData_->tableOpen);
    BindClick("[Room Settings Btn]", [this] {
        const Ref<Node> panel = Item("[Room Settings]");
        // Flips the panel between open and shut; a missing panel gives false.
        SetActive(panel, panel && !panel->ActiveSelf());
    });
    BindClick("[Room Setting Close Btn]", [this] { SetActive(Item("[Room Settings]"), false); });
    const bool voice = tableData_ && tableData_->tableLobby && tableData_->tableLobby->privateRoomVoiceChat;
    SetActive(Item("[Mute All]"), voice);
    SetActive(Item("[Mute Yourself]"), voice);
    if (voice && micToggle_) micToggle_->SetIsOnWithoutNotify(Preferences::GetInt("voiceChat.mute") == 1);
    if (voice && speakerToggle_) speakerToggle_->SetIsOnWithoutNotify(Preferences::GetInt("voiceChat.deafen") == 1);
    Subscribe();
}

/// The back key does what the screen's own way out does: it shuts the open settings panel first, and then taps the
/// close button, which leaves the room or its lobby; where the screen shows no way out, it does nothing.
void PrivateRoomLobbyScreenController::OnUpdate() {
    Screen::OnUpdate();
    // Only the topmost screen answers the key, so one press does not also act on a lobby that lies
    // beneath another screen.
    if (!Input::KeyDown(Key::Escape) || UIToolKit::UIScreenStack::Top() != this) return;
    if (const Ref<Node> panel = Item("[Room Settings]"); panel && panel->ActiveInHierarchy()) {
        SetActive(panel, false);
        return;
    }
    const Ref<Button> close = Item<Button>("[Close Btn]");
    if (close && close->GetNode()->ActiveInHierarchy() && close->IsUsable()) close->Click();
}

// Each handler is added with this screen as its owner, which is what lets OnDestroy remove them by
// owner. An event added here needs its removal there.
void PrivateRoomLobbyScreenController::Subscribe() {
    const Ref<PrivateRoomController> rooms = Rooms();
    if (!rooms) return;
    const auto redraw = [this] {
        Redraw();
        UpdateButtonsVisibility();
    };
    rooms->TableUpdatedEvent.Add(this, redraw);
    rooms->PlayerLeavePrivateRoomEvent.Add(this, redraw);
    // The redraw comes first, so `tableData_` already holds the started match when
    // `onAllPlayersReady` runs.
    rooms->PlayerJoinPrivateRoomEvent.Add(this, [this, redraw](bool matchStarted) {
        redraw();
        if (matchStarted) option_.onAllPlayersReady();
    });
    rooms->CancelPrivateRoomEvent.Add(this, [this] { option_.onRoomClosed(); });
    rooms->NotSeatedPrivateRoomStartedEvent.Add(this, [this] { option_.onNotSeatedRoomStarted(); });
    // After a reconnect the lobby stays only if the login reply carries a table to return to; with
    // no reply, or a null table, the screen is left.
    rooms->OnReconnectEvent.Add(this, [this](const LoginResponsePtr& reply) {
        if (reply && !reply->responseReconnectTableData.IsNull()) return Redraw();
        option_.exitLobby();
    });
    // Without the application's focus object there is no pause to follow.
    if (const Ref<ApplicationFocus> focus = ApplicationFocus::Current)
        focus->OnApplicationPaused.Add(this, [this] { OnPaused(); });
}

// Takes back the player's ready state when the application is paused, so that a match does not
// count on someone who is away. Nothing is sent for a player who has no seat or is not ready. No
// button is involved, so the request goes straight to the controller without callbacks, and not
// through Ask.
void PrivateRoomLobbyScreenController::OnPaused() {
    const Ref<PrivateRoomController> rooms = Rooms();
    if (!rooms || !tableData_) return;
    const auto seat = tableData_->GetTablePlayer(LocalId());
    if (seat && seat->playerReady) rooms->RequestPlayerReady(TableId(), false, nullptr, nullptr);
}

void PrivateRoomLobbyScreenController::OnDestroy() {
    const Ref<PrivateRoomController> rooms = Rooms();
    if (rooms) {
        rooms->TableUpdatedEvent.RemoveAll(this);
        rooms->PlayerLeavePrivateRoomEvent.RemoveAll(this);
        rooms->PlayerJoinPrivateRoomEvent.RemoveAll(this);
        rooms->CancelPrivateRoomEvent.RemoveAll(this);
        rooms->NotSeatedPrivateRoomStartedEvent.RemoveAll(this);
        rooms->OnReconnectEvent.RemoveAll(this);
        // The counterpart of the listening request at the end of Redraw: a creator still marked as
        // listening is signed off. IsCreator being true means that there is a table to read. No
        // callbacks are passed, since the screen is going away.
        if (IsCreator() && tableData_->privateRoomCreatorListening)
            rooms->RequestListenPrivateRoom(TableId(), false, nullptr, nullptr);
    }
    if (const Ref<ApplicationFocus> focus = ApplicationFocus::Current) focus->OnApplicationPaused.RemoveAll(this);
    Screen::OnDestroy();
}

// Sends a ready or not-ready request for the button that was tapped. The button is disabled before
// the request goes out, so a second tap cannot send another one. Success hides it through Done;
// failure makes it usable again and then reports the status. The reply handlers hold copies of the
// button and of `onError`, because the reference parameters may be gone when the answer comes.
void PrivateRoomLobbyScreenController::Ask(const Ref<Button>& button, bool ready,
                                           const Callback<std::string>& onError) {
    const Ref<PrivateRoomController> rooms = Rooms();
    if (!rooms || !button) return;
    button->SetInteractable(false);
    rooms->RequestPlayerReady(
        TableId(), ready, [button] { Done(button); },
        [button, onError](const std::string& status) {
            if (button) button->SetInteractable(true);
            onError(status);
        });
}

void PrivateRoomLobbyScreenController::Redraw() {
    // Nothing can be looked up without a room code, so the screen closes at once.
    if (option_.roomCode.empty()) return CloseImmediately();
    micToggle_ = Item<Toggle>("[Mute Yourself]");
    speakerToggle_ = Item<Toggle>("[Mute All]");
    const Ref<PrivateRoomController> rooms = Rooms();
    tableData_ = rooms ? rooms->GetTableDetails(option_.roomCode) : nullptr;
    // Without the room there is nothing to draw, and only the way out is left.
    for (const char* part : {"[Player Container]", "[Cancel Btn]", "[Abandon Btn]", "[Results Btn]",
                             "[Copy Room ID Btn]", "[Room Settings Btn]"}) {
        if (!tableData_) SetActive(Item(part), false);
    }
    SetActive(Item("[Player Container]"), tableData_ != nullptr);
    // Also covers a missing controller, since `tableData_` is then null; below this block `rooms`
    // can be used without a check.
    if (!tableData_) {
        Log::Warning("PrivateRoomLobbyScreenController: no table for room {}", option_.roomCode);
        SetActive(Item("[Close Btn]"), true);
        return;
    }
    SetActive(Item("[Room Settings Btn]"), true);
    const model::Table& table = *tableData_;
    const std::string local = LocalId();
    const bool creator = IsCreator();
    // The table has two maps that run opposite ways: `tablePlayerSeats` goes from player id to
    // seat number, `tablePlayers` from seat number to the seat's record.
    const bool creatorSeated = creator && table.tablePlayerSeats.contains(local);
    SetActive(Item("[Cancel Btn]"), creator && table.tableOpen);
    // The room code can be copied only until the first match has been completed.
    SetActive(Item("[Copy Room ID Btn]"), table.tableCompletedMatches == 0);
    SetText(Item("[Title]"),
            Localizable::Localize("privateroom.lobby.title.label", {{"roomId", table.privateRoomCode}}, ""));

    const model::Lobby* lobby = table.tableLobby.get();
    if (lobby) {
        SetText(Item("[Round Count]"), std::to_string(lobby->privateRoomRounds));
        SetText(Item("[Bet Multiplier Value]"), std::to_string(lobby->lobbyBaseBet));
        // Bombs are tested first, so a lobby with both bombs and tile swaps is shown as the bomb
        // mode.
        SetText(Item("[Game Mode Value]"),
                Localizable::Localize(lobby->lobbyInitialBombs > 0 ? "privateroom.event.bomb"
                                      : lobby->lobbyTileSwaps > 0  ? "privateroom.event.tileswap"
                                                                   : "privateroom.event.normal"));
        SetText(Item("[Joker Penalty Value]"),
                Localizable::Localize(lobby->lobbyJokerPenalty ? "privateroom.common.yes.label"
                                                               : "privateroom.common.no.label"));
        SetText(Item("[Joker Number Value]"), std::to_string(lobby->lobbyJokers));
    }
    // Each redraw shuts the settings panel, also one that follows an update from the server.
    SetActive(Item("[Room Settings]"), false);

    // Running totals by seat number, leaving out burnt results. Winnings of 50, then -20, then a
    // burnt 40 give 30. A seat with no counted result has no entry and is shown as 0 below.
    std::map<int, int64_t> totals;
    const bool matchStarted = !table.privateRoomMatchResults.IsNull();
    if (matchStarted) {
        for (const auto& result : table.privateRoomMatchResults) {
            if (!result) continue;
            for (const auto& [seat, each] : result->playerResults) {
                if (each && !each->burnt) totals[seat] += each->winnings;
            }
        }
    }
    const int seats = lobby ? lobby->lobbyPlayerCount : 0;
    // The one seat that is offered to a creator who has not sat down. With four seats and 0 and 2
    // taken it is 1; when all are taken it stays -1, which matches no seat.
    int lowestEmpty = -1;
    for (int i = 0; i < seats && lowestEmpty < 0; ++i) {
        if (!table.tablePlayers.contains(i)) lowestEmpty = i;
    }
    const bool canReady = rooms->CanReady(local, option_.roomCode);
    const Ref<Node> container = Item("[Player Container]");
    // The template may hold more seat views than the lobby has seats; the surplus ones are hidden.
    // Without a lobby `seats` is 0 and all of them are. Node names count from 1, seat numbers from
    // 0.
    const int views = container ? container->ChildCount() : 0;
    for (int i = 0; i < views; ++i) {
        const Ref<Node> seatNode = Item(fmt::format("[Player {}]", i + 1));
        SetActive(seatNode, i < seats);
        if (i >= seats || !seatNode) continue;
        const Ref<PrivateRoomLobbyPlayerViewController> view =
            seatNode->GetComponent<PrivateRoomLobbyPlayerViewController>();
        if (!view) continue;
        PrivateRoomLobbyPlayerViewOption seat;
        seat.tablePlayerData = table.tablePlayers.ValueOr(i, nullptr);
        seat.clientPlayerId = local;
        seat.canSit = creator && !creatorSeated && i == lowestEmpty;
        seat.canReady = canReady;
        // The seat is checked again at the tap, because the table may have changed since this view
        // was drawn. A player without a seat gets -1, which equals no `i`.
        seat.onReadyClicked = Guard(this, [this, i](const Ref<Button>& button) {
            if (tableData_ && tableData_->tablePlayerSeats.ValueOr(LocalId(), -1) == i)
                Ask(button, true, option_.onReadyError);
        });
        seat.onCancelReadyClicked = Guard(this, [this, i](const Ref<Button>& button) {
            if (tableData_ && tableData_->tablePlayerSeats.ValueOr(LocalId(), -1) == i)
                Ask(button, false, option_.onCancelReadyError);
        });
        // Being the creator is likewise checked at the tap. The button is locked during the
        // request, as in Ask, but the request names the room by its code and not by the table id.
        seat.onSitClicked = Guard(this, [this](const Ref<Button>& button) {
            const Ref<PrivateRoomController> controller = Rooms();
            if (!IsCreator() || !controller || !button) return;
            button->SetInteractable(false);
            controller->RequestJoinPrivateRoom(
                option_.roomCode, [button] { Done(button); },
                [this, button](const std::string& status) {
                    if (button) button->SetInteractable(true);
                    option_.onSitError(status);
                });
        });
        seat.total = totals.contains(i) ? totals[i] : 0;
        seat.matchStarted = matchStarted;
        view->UpdateData(seat);
    }
    // A running abandon vote brings up the vote from any redraw, for instance when the player
    // comes back to the lobby. The callback gets the room code here, and the table id when the
    // button is tapped.
    if (rooms->HasPlayerVoteAbandon(option_.roomCode)) option_.onAbandonButtonClicked(option_.roomCode);
    UpdateButtonsVisibility();
    // A creator without a seat asks to listen to the room. The flag in the table keeps later
    // redraws from asking again, and the reply redraws from a newly fetched table.
    if (creator && !creatorSeated && !table.privateRoomCreatorListening) {
        rooms->RequestListenPrivateRoom(TableId(), true, Guard(this, [this] { Redraw(); }), nullptr);
    }
}

// Abandon and close are never shown together. Closing is possible only before the first completed
// match; after one, a player who may not abandon sees neither button.
void PrivateRoomLobbyScreenController::UpdateButtonsVisibility() {
    const Ref<PrivateRoomController> rooms = Rooms();
    const bool abandon = rooms && rooms->CanAbandon(LocalId(), option_.roomCode);
    SetActive(Item("[Abandon Btn]"), abandon);
    SetActive(Item("[Close Btn]"), !abandon && tableData_ && tableData_->tableCompletedMatches == 0);
}

}  // namespace Vantrel::Kestova::UI

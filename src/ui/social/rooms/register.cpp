/*
 * Registers the rooms' screens and views, and ties the callbacks in each screen's option to the
 * variables and events by which the graphs know them. Each row function receives the parameters of
 * one opening and the option to fill. Where a callback carries a value, its handler writes that
 * into a variable and only then sends the event, so that whoever receives the event reads the new
 * value. The names in quotes are what the graphs look for, so changing one here breaks the link to
 * them.
 */
#include "ui/social/rooms/register.h"

#include "ui/framework/screens/screen_actions.h"
#include "ui/social/rooms/create_private_room_screen.h"
#include "ui/social/rooms/private_room_info_screen.h"
#include "ui/social/rooms/private_room_lobby_screen.h"
#include "ui/social/rooms/private_room_main_screen.h"
#include "ui/social/rooms/room_code_screens.h"
#include "ui/social/rooms/room_result_popup.h"
#include "ui/social/rooms/room_vote_screens.h"

namespace Vantrel::Kestova::UI {
namespace {

/// The graphs know the list's fields by names of their own; both rows' codes go to `tableId`.
void RoomListRow(OpenParameters& p, PrivateRoomMainScreenOption& option) {
    p("onExit", option.onCloseButtonClicked)("onCreateClicked", option.onCreateButtonClicked);
    p("onJoinClicked", option.onJoinButtonClicked)("onInfoClicked", option.onInfoButtonClicked);
    p("OnTokenClicked", option.onTokenClicked);
    p("AutoRefreshDurationSeconds", option.autoRefreshDurationSeconds);
    p("ManualRefreshCooldownDurationSeconds", option.manualRefreshCooldownDurationSeconds);
    // A reference to the parameters' own variable, not a copy. The handlers below run long after
    // this function has returned and have to write to that same variable.
    Var<std::string>& code = p.Value<std::string>("tableId");
    // Since both rows write to the same variable, the event is all that tells entering a room from
    // opening its results.
    p.Handle(option.onRoomEnter, [&code, send = p.Event("OnRoomJoinClicked")](const std::string& room) {
        code = room;
        send();
    });
    p.Handle(option.onRoomResult, [&code, send = p.Event("OnRoomResultClicked")](const std::string& room) {
        code = room;
        send();
    });
}

/// The form's choices go to nine variables; the countdown as text, with every digit.
void CreateRoomRow(OpenParameters& p, CreatePrivateRoomScreenOption& option) {
    Var<int>& lobbyNum = p.Value<int>("lobbyNum");
    Var<int>& rounds = p.Value<int>("rounds");
    Var<int>& tileswaps = p.Value<int>("tileswaps");
    Var<int>& bombs = p.Value<int>("bombs");
    Var<std::string>& countdown = p.Value<std::string>("countdown");
    Var<int>& jokers = p.Value<int>("jokers");
    Var<bool>& jokerPenalty = p.Value<bool>("jokerPenalty");
    Var<int>& baseBet = p.Value<int>("baseBet");
    Var<bool>& voiceChat = p.Value<bool>("voiceChat");
    // Capturing everything by reference works here because each name used is itself a reference to
    // a variable held by the parameters. A plain local used in this handler would be gone by the
    // time it runs, so it would have to be captured by value, as `send` is.
    p.Handle(option.OnCreate, [&, send = p.Event("onCreate")](const model::CreateRoomOptions& chosen) {
        lobbyNum = chosen.lobbyNum;
        rounds = chosen.rounds;
        tileswaps = chosen.tileSwaps;
        bombs = chosen.bombs;
        countdown = std::to_string(chosen.countdownTime);
        jokers = chosen.jokers;
        jokerPenalty = chosen.jokerPenalty;
        baseBet = chosen.baseBet;
        voiceChat = chosen.voiceChat;
        // Sent last, after all nine variables are written, so the graph never sees a mix of this
        // form's choices and an earlier one's.
        send();
    });
    p("onClose", option.OnClose)("onInsufficientKeys", option.OnInsufficientKeys);
}

/// Writes what the callback hands over into `into`, then sends the event.
Callback<std::string> StoreAndSend(OpenParameters& p, Var<std::string>& into, std::string_view event) {
    // The handler refers to the variable but owns its copy of the event, so it can outlive this
    // call. `into` must therefore come from the parameters and not be a caller's local.
    return [&into, send = p.Event(event)](const std::string& value) {
        into = value;
        send();
    };
}

/// The three table callbacks share `tableId`; each error has its own variable.
void LobbyRow(OpenParameters& p, PrivateRoomLobbyScreenOption& option) {
    Var<std::string>& table = p.Value<std::string>("tableId");
    // `tableId` holds whatever the callback passes. For abandoning that is the table id after a
    // tap, but the room code when the lobby's redraw finds a vote running.
    p.Handle(option.onAbandonButtonClicked, StoreAndSend(p, table, "onAbandomRoom"));
    p.Handle(option.onCancelButtonClicked, StoreAndSend(p, table, "onCancelRoom"));
    p.Handle(option.leaveTable, StoreAndSend(p, table, "onLeaveRoom"));
    p("onCopyRoomId", option.onCopyRoomIDButtonClicked)("onExitRoom", option.exitLobby);
    p("onRoomClosed", option.onRoomClosed)("onNotSeatedRoomStarted", option.onNotSeatedRoomStarted);
    p("onAllPlayersReady", option.onAllPlayersReady)("onResults", option.onResultButtonClicked);
    // The third argument names the variable that receives the callback's string, here the error
    // status.
    p("onReadyError", option.onReadyError, "readyErrorCode");
    p("onCancelReadyError", option.onCancelReadyError, "cancelReadyErrorCode");
    p("onSitError", option.onSitError, "sitErrorCode");
}

/// Both votes send one event; `isAcceptAbandon` tells them apart.
void AbandonRow(OpenParameters& p, AbandonPrivateRoomScreenOption& option) {
    Var<std::string>& table = p.Value<std::string>("tableId");
    Var<bool>& accept = p.Value<bool>("isAcceptAbandon");
    // Builds a handler for each answer: `vote(true)` writes true to `isAcceptAbandon`,
    // `vote(false)` writes false. The inner handler copies `submit` and `abandon`, since `vote`
    // and its argument no longer exist when the player taps.
    const auto vote = [&table, &accept, submit = p.Event("onSubmitAbandon")](bool abandon) {
        return [&table, &accept, submit, abandon](const std::string& id) {
            table = id;
            accept = abandon;
            submit();
        };
    };
    p.Handle(option.onAbandonButtonClicked, vote(true));
    p.Handle(option.onCancelButtonClicked, vote(false));
}

}  // namespace

// Views that sit inside a screen, such as list rows and seats, are added as plain components;
// screens go through AddScreen with the row function that connects their option. A new screen here
// needs both its controller and, if its option has callbacks for the graphs, a row.
void RegisterRooms(Registry& registry) {
    registry.Add<PrivateRoomTableEntryViewController>();
    AddScreen<PrivateRoomMainScreenController>(registry, RoomListRow);
    AddScreen<CreatePrivateRoomScreenController>(registry, CreateRoomRow);
    AddScreen<JoinPrivateRoomScreenController>(registry, [](OpenParameters& p, auto& option) {
        p("onClose", option.onCloseButtonClicked)("onJoin", option.onEnterButtonClicked, "roomCode");
    });
    AddScreen<CopyPrivateRoomCodeScreenController>(
        registry, [](OpenParameters& p, auto& option) { p("onClose", option.onCloseButtonClicked); });
    registry.Add<PrivateRoomLobbyPlayerViewController>();
    AddScreen<PrivateRoomLobbyScreenController>(registry, LobbyRow);
    registry.Add<AbandonPrivateRoomPlayerViewController>();
    AddScreen<AbandonPrivateRoomScreenController>(registry, AbandonRow);
    registry.Add<PrivateroomResultEntryViewController>();
    // This screen and the next are added without a row function, so nothing here connects their
    // options to graph variables or events.
    AddScreen<PrivateRoomResultPopupScreenController>(registry);
    AddScreen<PrivateRoomInfoScreenController>(registry);
}

}  // namespace Vantrel::Kestova::UI

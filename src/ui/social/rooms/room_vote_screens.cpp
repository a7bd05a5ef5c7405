/*
 * Shows a vote on closing a private room, seat by seat, and passes the player's choice out through
 * the option's callbacks. Initialize reads the table and draws it; Bind calls it at the start, and
 * again each time the controller reports that the vote still runs. A click on either vote button
 * sets duration_, which OnUpdate counts down and then ends by offering the buttons again. The
 * handlers that Bind puts on the controller are taken off in OnDestroy.
 */
#include "ui/social/rooms/room_vote_screens.h"

#include "client/game_client.h"
#include "client/player_controller.h"
#include "events/private_room_controller.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/social/avatar/player_avatar_frame_view_controller.h"
#include "ui/social/rooms/rooms_controller.h"

namespace Vantrel::Kestova::UI {
namespace {

// Green for a vote to abandon, red for a refusal, grey while nothing has been cast.
constexpr Color kVoted = {0, 1, 0, 1}, kRefused = {1, 0, 0, 1}, kNotVoted = {0.5f, 0.5f, 0.5f, 1};

}  // namespace

// A seat's vote

void AbandonPrivateRoomPlayerViewController::OnStart() {
    ViewController::OnStart();
    avatar_ = Item<PlayerAvatarFrameViewController>("[Player Frame Avatar]");
}

void AbandonPrivateRoomPlayerViewController::UpdateData(const AbandonPrivateRoomPlayerViewOption& option) {
    if (!GetNode()->ActiveInHierarchy() || !option.tablePlayerData) return;
    // Should data arrive before OnStart has run, the avatar is looked up here instead.
    if (!avatar_) avatar_ = Item<PlayerAvatarFrameViewController>("[Player Frame Avatar]");
    const model::TablePlayer& seat = *option.tablePlayerData;
    if (avatar_ && seat.player) avatar_->SetAvatar(seat.player->playerAvatar);
    // A reset only greys the status of this row; the vote recorded in the table data stays.
    if (option.isReset) {
        SetColor(Item("[Status]"), kNotVoted);
        return;
    }
    // If both flags were set, the vote to abandon would win.
    SetColor(Item("[Status]"), seat.playerAbandon ? kVoted : seat.playerDeclineAbandon ? kRefused : kNotVoted);
    SetText(Item("[Player Number]"), fmt::format("P{}", option.playerNumber));
}

// The vote

std::string AbandonPrivateRoomScreenController::LocalId() const {
    const Ref<PlayerController> player = GameClient::CurrentPlayer();
    return player ? player->Id() : std::string();
}

std::string AbandonPrivateRoomScreenController::TimerText(float seconds) {
    // Fractions are cut off, so 59.9 gives "0:59" and 60 gives "1:00". The clamp matters when a
    // long frame takes the time a second or more below zero: -1.5 would otherwise print as "0:-1".
    const int whole = std::max(0, static_cast<int>(seconds));
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

void AbandonPrivateRoomScreenController::Initialize(const AbandonPrivateRoomScreenOption& option) {
    option_ = option;
    if (!Started()) return;
    tableData_ = CachedTable(option_.roomCode, "AbandonPrivateRoomScreenController");
    if (!tableData_) return;
    SetUpPlayerStatus(false);
    const auto mine = tableData_->GetTablePlayer(LocalId());
    if (mine) {
        // A player votes once: either flag hides both buttons.
        const bool open = !mine->playerAbandon && !mine->playerDeclineAbandon;
        SetActive(Item("[Abandon Btn]"), open);
        SetActive(Item("[Cancel Btn]"), open);
    }
    const int initiator = tableData_->privateRoomAbandonInitiator;
    // A negative initiator means that nobody has asked for the vote yet, so the player sees a
    // question of their own, without a name and without starting the countdown.
    if (initiator < 0) {
        SetActive(Item("[Abandon Initiator Name]"), false);
        SetText(Item("[Message]"), Localizable::Localize("privateroom.abandon.initiate.message.label", {},
                                                         "Are you sure you want to abandon the room?"));
        return;
    }
    const Ref<Node> abandon = Item("[Abandon Btn]");
    // The button was shown or hidden above by the player's own vote, so this test has to come
    // after that. Each further report of a running vote passes here too: with 20 seconds left, it
    // puts a player who has voted back to 60.
    if (!abandon || !abandon->ActiveSelf()) duration_ = kVoteSeconds;
    const auto proposer = tableData_->tablePlayers.ValueOr(initiator, nullptr);
    if (!proposer || !proposer->player) Log::Warning("AbandonPrivateRoomScreenController: seat {} is empty", initiator);
    SetText(SetActive(Item("[Abandon Initiator Name]"), true),
            proposer && proposer->player ? std::string(proposer->player->playerName) : std::string());
    SetText(Item("[Message]"), Localizable::Localize("privateroom.abandon.message.label", {},
                                                     "has requested to close the room and end the remaining rounds."));
}

// With reset false the rows and buttons follow the votes in the table. With reset true the
// player's own row turns grey, both buttons return and the timer goes. The table's flags are not
// changed, so the next call with false hides the buttons again if the vote is still recorded.
void AbandonPrivateRoomScreenController::SetUpPlayerStatus(bool reset) {
    if (!tableData_) return;
    const model::Table& table = *tableData_;
    const std::string local = LocalId();
    const Ref<Node> container = Item("[Player Container]");
    const int rows = container ? container->ChildCount() : 0;
    const int seats = table.tableLobby ? table.tableLobby->lobbyPlayerCount : 0;
    for (int i = 0; i < rows; ++i) {
        const Ref<Node> row = Item(fmt::format("[P{}]", i + 1));
        const auto seat = table.tablePlayers.ValueOr(i, nullptr);
        // Rows past the lobby's number of seats are hidden, and so are those with nobody in them:
        // with 4 rows and 3 seats, "[P4]" goes.
        if (i >= seats || !seat || !seat->player) {
            SetActive(row, false);
            continue;
        }
        if (reset && seat->player->_id == local) break;
        if (const auto view = row ? row->GetComponent<AbandonPrivateRoomPlayerViewController>() : nullptr)
            view->UpdateData({seat, i + 1, false});
    }
    const auto mine = table.GetTablePlayer(local);
    if (reset) {
        if (mine) {
            const Ref<Node> row = Item(fmt::format("[P{}]", mine->playerSeat + 1));
            if (const auto view = row ? row->GetComponent<AbandonPrivateRoomPlayerViewController>() : nullptr)
                view->UpdateData({mine, mine->playerSeat + 1, true});
        }
        SetActive(Item("[Abandon Btn]"), true);
        SetActive(Item("[Cancel Btn]"), true);
        SetActive(Item("[Timer]"), false);
    } else if (mine) {
        const bool open = !mine->playerAbandon && !mine->playerDeclineAbandon;
        SetActive(Item("[Abandon Btn]"), open);
        SetActive(Item("[Cancel Btn]"), open);
    }
}

void AbandonPrivateRoomScreenController::Bind() {
    Initialize(option_);
    BindClick("[Abandon Btn]", [this] {
        // The countdown starts with the click, not with the answer to it.
        duration_ = kVoteSeconds;
        // Without a table there is no id to pass on, so both buttons then report the vote as
        // passed.
        if (!tableData_) return option_.onAbandonVotePass();
        option_.onAbandonButtonClicked(tableData_->_id);
    });
    BindClick("[Cancel Btn]", [this] {
        duration_ = kVoteSeconds;
        if (!tableData_) return option_.onAbandonVotePass();
        // While a vote runs, cancelling is a vote against and needs the table's id. Before one
        // there is nothing to decline, so the screen reports a failed vote instead.
        if (tableData_->privateRoomAbandonInitiator >= 0) return option_.onCancelButtonClicked(tableData_->_id);
        option_.onAbandonVoteFail();
    });
    if (const Ref<PrivateRoomController> rooms = Rooms()) {
        rooms->AbandonPrivateRoomEvent.Add(this, [this](bool voteRunning) {
            if (voteRunning) return Initialize(option_);
            const Ref<PrivateRoomController> controller = Rooms();
            // The vote is over. If the controller still keeps a table for the room, the room goes
            // on and the vote has failed; if the table is gone, it has passed.
            if (controller && controller->GetTableDetails(option_.roomCode)) return option_.onAbandonVoteFail();
            option_.onAbandonVotePass();
        });
        rooms->CancelPrivateRoomEvent.Add(this, [this] { option_.onAbandonVotePass(); });
    }
}

// The handlers capture a bare this, so any left on the controller would run on a destroyed screen.
void AbandonPrivateRoomScreenController::OnDestroy() {
    if (const Ref<PrivateRoomController> rooms = Rooms()) {
        rooms->AbandonPrivateRoomEvent.RemoveAll(this);
        rooms->CancelPrivateRoomEvent.RemoveAll(this);
    }
    Screen::OnDestroy();
}

void AbandonPrivateRoomScreenController::OnUpdate() {
    Screen::OnUpdate();
    // -1 stands for no countdown.
    if (duration_ == -1) return;
    if (duration_ <= 0) {
        // Set before the reset, so that the buttons are offered again once and not on every later
        // frame.
        duration_ = -1;
        return SetUpPlayerStatus(true);
    }
    duration_ -= static_cast<float>(Time::Delta());
    SetText(SetActive(Item("[Timer]"), true), TimerText(duration_));
}

}  // namespace Vantrel::Kestova::UI

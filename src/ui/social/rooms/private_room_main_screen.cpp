/*
 * Shows the private rooms that the server lists for the player and keeps that list up to date. A
 * timer runs Populate, which asks the controller for the tables; Show then throws the old rows
 * away and builds one for each table. Refresh, from the button or from a player update, restarts
 * that timer and starts a cooldown that OnUpdate counts down. A row draws its fixed parts once per
 * table, but its button and time left again on each slow update. Taps on a row reach the option's
 * callbacks through the current main screen.
 */
#include "ui/social/rooms/private_room_main_screen.h"

#include <fmt/format.h>

#include "client/game_client.h"
#include "core/net/game_socket.h"
#include "events/private_room_controller.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/social/avatar/player_avatar_frame_view_controller.h"
#include "ui/social/rooms/rooms_controller.h"

namespace Vantrel::Kestova::UI {

// A row

void PrivateRoomTableEntryViewController::tableData(const std::shared_ptr<model::Table>& table) {
    // Compares the pointers, not the contents: a table changed in place does not cause a new
    // drawing of the code, dates and seats. DrawState still picks up its state on the next slow
    // update.
    if (table == table_) return;
    table_ = table;
    Draw();
}

// One unit of the time left, in the player's language ("3D", "3 วัน", "05h"); the English where it has no such text.
std::string PrivateRoomTableEntryViewController::TimeLeft(TimeSpan left) {
    // Tries the player's language first. An empty result means that there is no such text, and the
    // same parameters are then put into the English pattern.
    const auto unit = [](std::string_view key, std::string_view english, const char* name, std::string value) {
        const Localizable::ParameterList parameters{{name, std::move(value)}};
        std::string text = Localizable::Localize(key, parameters);
        return text.empty() ? Localizable::ReplaceParameters(std::string(english), parameters) : text;
    };
    // The largest unit that fits is used and the rest is dropped: 3 days and 5 hours give "3D", 90
    // minutes give "01h". Days are written as they are, the other units with at least two digits.
    if (left > TimeSpan::FromDays(1))
        return unit("privateroom.timeleft.days", "{days}D", "days", std::to_string(left.Days()));
    if (left > TimeSpan::FromHours(1))
        return unit("common.time.hours", "{hours}h", "hours", fmt::format("{:02}", left.Hours()));
    if (left > TimeSpan::FromMinutes(1))
        return unit("common.time.minutes", "{minutes}m", "minutes", fmt::format("{:02}", left.Minutes()));
    return unit("common.time.seconds", "{seconds}s", "seconds", fmt::format("{:02}", left.Seconds()));
}

void PrivateRoomTableEntryViewController::Draw() {
    if (!table_) return;
    SetText(Item("[Room Number]"), table_->privateRoomCode);
    const std::optional<DateTime> created = table_->tableCreatedDate;
    // The date and time are shown in the device's local time; a table without a creation date
    // leaves both labels blank.
    SetText(Item("[Date Label]"), created ? created->ToLocalTime().ToString("dd/MM") : "");
    SetText(Item("[Time Label]"), created ? created->ToLocalTime().ToString("t") : "");
    const bool four = table_->tableLobby && table_->tableLobby->lobbyNum == PrivateRoomController::NORMAL_4P_LOBBY_ID;
    SetActive(Item("[P4]"), four);
    // The occupied slots show the seated players in seat order, whatever gaps the seats have.
    std::vector<std::shared_ptr<model::TablePlayer>> seated;
    // Records without a player are left out, which closes the gaps: players in seats 0 and 2 fill
    // the slots P1 and P2, and P3 is shown as inactive.
    for (const auto& [seat, player] : table_->tablePlayers) {
        if (player && player->player) seated.push_back(player);
    }
    const int slots = four ? 4 : 3;
    for (int i = 0; i < slots; ++i) {
        // The name is left open without its bracket, so that " Active]" or " Inactive]" can
        // complete it: for `i` = 0 the nodes are "[P1 Active]" and "[P1 Inactive]".
        const std::string slot = fmt::format("[P{}", i + 1);
        const bool occupied = i < std::ssize(seated);
        SetActive(Item(slot + " Inactive]"), !occupied);
        SetActive(Item(slot + " Active]"), occupied);
        if (!occupied) continue;
        const model::Player& player = *seated[i]->player;
        const Ref<PlayerAvatarFrameViewController> avatar = Item<PlayerAvatarFrameViewController>(slot + " Active]");
        if (!avatar) continue;
        if (const auto* level = player.playerBorders.Find(player.playerEquippedBorder)) {
            avatar->SetFrameLevel(static_cast<int>(*level));
            avatar->SetFrame(player.playerEquippedBorder);
        }
        avatar->SetAvatar(player.playerAvatar);
    }
    DrawState();
}

// Runs at the end of Draw and then on each SlowUpdate, so that the time left counts down and the
// button follows the table. Everything it sets has to bear being set again and again.
void PrivateRoomTableEntryViewController::DrawState() {
    if (!table_) return;
    for (const char* button : {"[Join Btn]", "[Playing Btn]", "[Results Btn]"}) SetActive(Item(button), false);
    SetText(Item("[Results Btn Label]"), table_->tableEnded
                                             ? Localizable::Localize("privateroom.btn.results.label", {}, "RESULTS")
                                             : Localizable::Localize("privateroom.btn.playing.label", {}, "PLAYING"));
    const char* button = "[Join Btn]";
    std::optional<DateTime> until = table_->privateRoomInvitationExpiryDate;
    bool result = false;
    // The dates decide the row's state, the latest stage first: a visible-expiry date means
    // results, else a matches-expiry date means playing, else the row can be joined. A table with
    // all three dates shows results. The chosen date is also the one counted down to.
    if (table_->privateRoomVisibleExpiryDate) {
        button = "[Results Btn]", until = table_->privateRoomVisibleExpiryDate, result = true;
    } else if (table_->privateRoomMatchesExpiryDate) {
        button = "[Playing Btn]", until = table_->privateRoomMatchesExpiryDate, result = true;
    }
    const std::string code = table_->privateRoomCode;
    const Ref<Node> shown = SetActive(Item(button), true);
    // This method runs repeatedly on the same row, so the earlier handler is removed first;
    // otherwise one tap would call the screen once for every update so far.
    ClearOnClick(shown);
    // The code and the kind of tap are copied into the handler, and the screen is looked up at the
    // tap, so the row keeps no pointer to it. Playing and results both go to OnRoomResult.
    OnClick(shown, this, [code, result] {
        const Ref<PrivateRoomMainScreenController> screen = PrivateRoomMainScreenController::Current;
        if (!screen) return;
        result ? screen->OnRoomResult(code) : screen->OnRoomEnter(code);
    });
    if (!until) return;
    // Measured against the server's time and not the device's clock, so a wrongly set clock does
    // not change the countdown. When the time is up, the label is left as it is.
    const TimeSpan left = *until - GameSocket::ServerTime();
    if (left <= TimeSpan()) return;
    SetText(Item("[Amount Label]"), TimeLeft(left));
}

// The screen

void PrivateRoomMainScreenController::Initialize(const PrivateRoomMainScreenOption& option) {
    option_ = option;
    // Before the screen has started, only the option is kept; a call on a started screen redraws
    // at once.
    if (!Started()) return;
    Redraw();
}

void PrivateRoomMainScreenController::Redraw() {
    const Ref<PrivateRoomController> rooms = Rooms();
    SetText(Item("[Tokens Left]"), std::to_string(rooms ? rooms->RoomTokens() : 0));
    refreshButton_ = Item<Button>("[Refresh Btn]");
    refreshTimerImage_ = Item<Image>("[Refresh Timer Fill]");
    if (refreshTimerImage_) refreshTimerImage_->SetFillAmount(0);
}

void PrivateRoomMainScreenController::Bind() {
    BindClick("[Close Btn]", [this] { Close(); });
    BindClick("[Create Room Btn]", [this] { option_.onCreateButtonClicked(); });
    BindClick("[Join Room Btn]", [this] { option_.onJoinButtonClicked(); });
    BindClick("[Info Btn]", [this] { option_.onInfoButtonClicked(); });
    BindClick("[Token Container]", [this] { option_.onTokenClicked(); });
    if (Item("[Refresh Btn]")) BindClick("[Refresh Btn]", [this] { Refresh(); });
    Schedule();
    if (const Ref<PrivateRoomController> rooms = Rooms())
        rooms->PlayerUpdatedEvent.Add(this, &PrivateRoomMainScreenController::Refresh);
}

void PrivateRoomMainScreenController::OnDestroy() {
    Screen::OnDestroy();
    if (const Ref<PrivateRoomController> rooms = Rooms()) rooms->PlayerUpdatedEvent.RemoveAll(this);
}

// The old timer is cancelled first, so only one runs at a time. The delay of 0 fetches the list
// straight away, which Refresh relies on, as it does not call Populate itself. A period below 1
// second is raised to 1.
void PrivateRoomMainScreenController::Schedule() {
    populate_.Cancel();
    const double period = std::max(option_.autoRefreshDurationSeconds, 1);
    populate_ = Timer::Every(this, 0, period, [this] { Populate(); });
}

void PrivateRoomMainScreenController::Refresh() {
    if (refreshButton_) refreshButton_->SetInteractable(false);
    refreshButtonCooldown_ = static_cast<float>(option_.manualRefreshCooldownDurationSeconds);
    Schedule();
}

void PrivateRoomMainScreenController::OnUpdate() {
    Screen::OnUpdate();
    // Once the cooldown has run out, nothing is touched, so the button is made usable just once,
    // in the frame where the value reaches 0 or less.
    if (refreshButtonCooldown_ <= 0) return;
    refreshButtonCooldown_ -= static_cast<float>(Time::Delta());
    const float whole = static_cast<float>(std::max(option_.manualRefreshCooldownDurationSeconds, 1));
    // The fill is the share of the cooldown that is left: 2 of 5 seconds give 0.4. The value can
    // fall below 0 in the last frame, hence the lower bound; `whole` is at least 1, so the
    // division is always defined.
    if (refreshTimerImage_) refreshTimerImage_->SetFillAmount(std::max(refreshButtonCooldown_, 0.0f) / whole);
    if (refreshButtonCooldown_ <= 0 && refreshButton_) refreshButton_->SetInteractable(true);
}

void PrivateRoomMainScreenController::Populate() {
    const Ref<PrivateRoomController> rooms = Rooms();
    if (!rooms) return;
    // The tokens are written again with each fetch, so the count on screen is as fresh as the
    // list.
    SetText(Item("[Tokens Left]"), std::to_string(rooms->RoomTokens()));
    rooms->GetPrivateRooms(Guard(this, [this](const PrivateRoomController::Tables& tables) { Show(tables); }),
                           Guard(this, [this](const std::string& status) {
                               SetActive(Item("[No Match Prompt]"), true);
                               Log::Warning("Unable to get rooms due to: {}", status);
                           }));
}

void PrivateRoomMainScreenController::Show(const std::vector<std::shared_ptr<model::Table>>& tables) {
    // An empty list also takes away the rows of an earlier one.
    Clear(Item("[MatchList]"));
    // Set in both directions, so the prompt left by a failed or empty fetch goes away when rooms
    // arrive.
    SetActive(Item("[No Match Prompt]"), tables.empty());
    for (const auto& table : tables) {
        const Ref<Node> row = CreateFromTemplate("[Match Item]", "[MatchList]");
        if (!row) continue;
        // The component has to be on the row before the table is given to it, because the setter
        // draws immediately.
        row->GetOrAddComponent<PrivateRoomTableEntryViewController>()->tableData(table);
    }
}

}  // namespace Vantrel::Kestova::UI

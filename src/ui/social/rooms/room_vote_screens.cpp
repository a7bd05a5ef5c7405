#include "ui/social/rooms/room_vote_screens.h"

#include <algorithm>

#include "client/game_client.h"
#include "client/player_controller.h"
#include "events/private_room_controller.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/social/avatar/player_avatar_frame_view_controller.h"
#include "ui/social/rooms/rooms_controller.h"

namespace Vantrel::Kestova::UI {
namespace {

std::shared_ptr<model::Table> CachedTable(const std::string& roomCode, std::string_view screen) {
    const Ref<PrivateRoomController> rooms = Rooms();
    auto table = rooms ? rooms->GetTableDetails(roomCode) : nullptr;
    if (!table) Log::Warning("{}: no table for room {}", screen, roomCode);
    return table;
}

constexpr Color kVoted = {0, 1, 0, 1}, kRefused = {1, 0, 0, 1}, kNotVoted = {0.5f, 0.5f, 0.5f, 1};

struct RankColours {
    Color badge, label;
};
RankColours ColoursOf(int rank) {
    switch (rank) {
        case 1: return {Color::Bytes(255, 186, 0), Color::Bytes(255, 223, 96)};
        case 2: return {Color::Bytes(175, 200, 255), Color::Bytes(185, 220, 255)};
        case 3: return {Color::Bytes(191, 80, 31), Color::Bytes(255, 140, 16)};
        default: return {Color::Bytes(120, 120, 120), Color::Bytes(180, 180, 180)};
    }
}

}  // namespace

// A seat's vote

void AbandonPrivateRoomPlayerViewController::OnStart() {
    ViewController::OnStart();
    avatar_ = Item<PlayerAvatarFrameViewController>("[Player Frame Avatar]");
}

void AbandonPrivateRoomPlayerViewController::UpdateData(const AbandonPrivateRoomPlayerViewOption& option) {
    if (!GetNode()->ActiveInHierarchy() || !option.tablePlayerData) return;
    if (!avatar_) avatar_ = Item<PlayerAvatarFrameViewController>("[Player Frame Avatar]");
    const model::TablePlayer& seat = *option.tablePlayerData;
    if (avatar_ && seat.player) avatar_->SetAvatar(seat.player->playerAvatar);
    if (option.isReset) {
        SetColor(Item("[Status]"), kNotVoted);
        return;
    }
    SetColor(Item("[Status]"), seat.playerAbandon ? kVoted : seat.playerDeclineAbandon ? kRefused : kNotVoted);
    SetText(Item("[Player Number]"), fmt::format("P{}", option.playerNumber));
}

// The vote

std::string AbandonPrivateRoomScreenController::LocalId() const {
    const Ref<PlayerController> player = GameClient::CurrentPlayer();
    return player ? player->Id() : std::string();
}

std::string AbandonPrivateRoomScreenController::TimerText(float seconds) {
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
        const bool open = !mine->playerAbandon && !mine->playerDeclineAbandon;
        SetActive(Item("[Abandon Btn]"), open);
        SetActive(Item("[Cancel Btn]"), open);
    }
    const int initiator = tableData_->privateRoomAbandonInitiator;
    if (initiator < 0) {
        SetActive(Item("[Abandon Initiator Name]"), false);
        SetText(Item("[Message]"), Localizable::Localize("privateroom.abandon.initiate.message.label", {},
                                                         "Are you sure you want to abandon the room?"));
        return;
    }
    const Ref<Node> abandon = Item("[Abandon Btn]");
    if (!abandon || !abandon->ActiveSelf()) duration_ = kVoteSeconds;
    const auto proposer = tableData_->tablePlayers.ValueOr(initiator, nullptr);
    if (!proposer || !proposer->player) Log::Warning("AbandonPrivateRoomScreenController: seat {} is empty", initiator);
    SetText(SetActive(Item("[Abandon Initiator Name]"), true),
            proposer && proposer->player ? std::string(proposer->player->playerName) : std::string());
    SetText(Item("[Message]"), Localizable::Localize("privateroom.abandon.message.label", {},
                                                     "has requested to close the room and end the remaining rounds."));
}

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
        duration_ = kVoteSeconds;
        if (!tableData_) return option_.onAbandonVotePass();
        option_.onAbandonButtonClicked(tableData_->_id);
    });
    BindClick("[Cancel Btn]", [this] {
        duration_ = kVoteSeconds;
        if (!tableData_) return option_.onAbandonVotePass();
        if (tableData_->privateRoomAbandonInitiator >= 0) return option_.onCancelButtonClicked(tableData_->_id);
        option_.onAbandonVoteFail();
    });
    if (const Ref<PrivateRoomController> rooms = Rooms()) {
        rooms->AbandonPrivateRoomEvent.Add(this, [this](bool voteRunning) {
            if (voteRunning) return Initialize(option_);
            const Ref<PrivateRoomController> controller = Rooms();
            if (controller && controller->GetTableDetails(option_.roomCode)) return option_.onAbandonVoteFail();
            option_.onAbandonVotePass();
        });
        rooms->CancelPrivateRoomEvent.Add(this, [this] { option_.onAbandonVotePass(); });
    }
}

void AbandonPrivateRoomScreenController::OnDestroy() {
    if (const Ref<PrivateRoomController> rooms = Rooms()) {
        rooms->AbandonPrivateRoomEvent.RemoveAll(this);
        rooms->CancelPrivateRoomEvent.RemoveAll(this);
    }
    Screen::OnDestroy();
}

void AbandonPrivateRoomScreenController::OnUpdate() {
    Screen::OnUpdate();
    if (duration_ == -1) return;
    if (duration_ <= 0) {
        duration_ = -1;
        return SetUpPlayerStatus(true);
    }
    duration_ -= static_cast<float>(Time::Delta());
    SetText(SetActive(Item("[Timer]"), true), TimerText(duration_));
}

// The score sheet

void PrivateroomResultEntryViewController::Index(int index) {
    if (index == index_) return;
    index_ = index;
    UpdateIndex();
}

void PrivateroomResultEntryViewController::UpdateIndex() {
    SetText(Item("[Round Number]"), std::to_string(index_));
    SetColor(GetNode(), index_ % 2 == 1 ? Color::Bytes(244, 242, 211) : Color::Bytes(202, 199, 181));
}

void PrivateroomResultEntryViewController::PlayerCount(int count) {
    if (count == playerCount_) return;
    playerCount_ = count;
    SetActive(Item("[Player 4 Score Container]"), count > 3);
}

void PrivateroomResultEntryViewController::PopulateColumn(int seat,
                                                          const model::Table::PrivateRoomPlayerResult& result) {
    SetText(
        Item(fmt::format("[Player {} Score]", seat + 1)),
        result.burnt ? Localizable::Localize("results.player.overlay.out.label") : FormatNumber(result.winnings, "N0"));
    SetActive(Item(fmt::format("[Winner {}]", seat + 1)), result.scoreRank == 1);
}

std::map<int, int> PrivateRoomResultPopupScreenController::Ranks(const std::map<int, int64_t>& totals) {
    std::vector<int64_t> sorted;
    for (const auto& [seat, total] : totals) sorted.push_back(total);
    std::ranges::sort(sorted, std::greater<>());
    std::map<int, int> ranks;
    for (const auto& [seat, total] : totals)
        ranks[seat] = static_cast<int>(std::ranges::find(sorted, total) - sorted.begin()) + 1;
    return ranks;
}

void PrivateRoomResultPopupScreenController::Bind() {
    if (Item("[Close Btn]")) BindClick("[Close Btn]", [this] { Close(); });
}

void PrivateRoomResultPopupScreenController::Populate() {
    // An open popup drawn again shows one set of rounds, not two.
    Clear(Item("[MatchList]"));
    const auto table = CachedTable(option_.tableId, "PrivateRoomResultPopupScreenController");
    if (!table || table->tableOpen) return;
    const bool four = table->tablePlayerSeats.size() > 3;
    SetActive(Item("[Player 4 Name]"), four);
    SetActive(Item("[Player 4 Total Container]"), four);
    // The dividers are for layouts that have them.
    for (const char* divider : {"[Content 4 Player Divider]", "[Total 4 Player Divider]"}) {
        if (const Ref<Node> node = Item(divider)) node->SetActive(four);
    }
    std::map<int, int64_t> totals;
    for (const auto& [seat, seated] : table->tablePlayers) {
        SetText(Item(fmt::format("[Player {} Name]", seat + 1)),
                seated && seated->player ? seated->player->playerName : "");
        totals[seat] = 0;
    }
    if (!table->privateRoomMatchResults.IsNull()) {
        const int rounds = table->tableLobby ? table->tableLobby->privateRoomRounds : 0;
        for (int i = 0; i < rounds; ++i) {
            const Ref<Node> node = CreateFromTemplate("[Match Item]", "[MatchList]");
            if (!node) continue;
            const auto row = node->GetOrAddComponent<PrivateroomResultEntryViewController>();
            row->Index(i + 1);
            row->PlayerCount(static_cast<int>(table->tablePlayerSeats.size()));
            if (i >= std::ssize(table->privateRoomMatchResults)) continue;
            const auto& round = table->privateRoomMatchResults[i];
            if (!round) continue;
            for (const auto& [seat, result] : round->playerResults) {
                if (!result) continue;
                row->PopulateColumn(seat, *result);
                if (!result->burnt) totals[seat] += result->winnings;
            }
        }
    }
    const std::map<int, int> ranks = Ranks(totals);
    for (const auto& [seat, seated] : table->tablePlayers) {
        const int rank = ranks.contains(seat) ? ranks.at(seat) : static_cast<int>(ranks.size());
        const RankColours colours = ColoursOf(rank);
        SetText(Item(fmt::format("[Player {} Total Score]", seat + 1)), FormatNumber(totals[seat], "N0"));
        SetColor(Item(fmt::format("[Player {} Rank]", seat + 1)), colours.badge);
        SetText(SetColor(Item(fmt::format("[Player {} Rank Label]", seat + 1)), colours.label), std::to_string(rank));
    }
}

// The help

void PrivateRoomInfoScreenController::Bind() {
    if (Item("[Close Btn]")) BindClick("[Close Btn]", [this] { Close(); });
    Redraw();
}

void PrivateRoomInfoScreenController::Redraw() {
    currentPage_ = 0;
    const Ref<Node> next = Item("[Next Btn]");
    ClearOnClick(next);
    OnClick(next, this, [this] { Next(); });
    ShowPage();
}

void PrivateRoomInfoScreenController::Next() {
    ++currentPage_;
    const Ref<Node> pages = Item("[Content]");
    if (pages && currentPage_ >= pages->ChildCount()) return Close();
    ShowPage();
}

void PrivateRoomInfoScreenController::ShowPage() {
    const Ref<Node> pages = Item("[Content]");
    if (!pages) return;
    for (int i = 0; i < pages->ChildCount(); ++i) SetActive(pages->Child(i), i == currentPage_);
    const bool last = currentPage_ + 1 >= pages->ChildCount();
    SetActive(Item("[Next Label]"), !last);
    SetActive(Item("[Done Label]"), last);
}

}  // namespace Vantrel::Kestova::UI

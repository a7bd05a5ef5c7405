/*
 * Turns toggle presses into option indexes and, on request, into a `CreateRoomOptions`. Player
 * count and mode pick a lobby id; that lobby supplies the lists the indexes point into, so a lobby
 * change relabels the toggles, pulls stale indexes back into range and then reprices the rounds.
 * Values are looked up when `Choices` runs, not when a toggle is pressed. `Create` weighs the last
 * computed cost against the player's keys and calls one of two callbacks.
 */
#include "ui/social/rooms/create_private_room_screen.h"

#include "client/game_client.h"
#include "client/player_controller.h"
#include "events/private_room_controller.h"
#include "platform/base/log.h"
#include "platform/widgets/image.h"
#include "platform/widgets/toggle.h"
#include "ui/social/rooms/rooms_controller.h"

namespace Vantrel::Kestova::UI {
namespace {

using model::CreateRoomOptions;

// Returns a copy, or a value-initialized element for an index outside the list: with two numbers
// in it, index 2 gives 0. Stepping with `std::next` also allows containers without random access.
template <class List>
auto At(const List& options, int index) -> std::remove_cvref_t<decltype(*options.begin())> {
    if (index < 0 || index >= std::ssize(options)) return {};
    return *std::next(options.begin(), index);
}

}  // namespace

std::shared_ptr<model::Lobby> CreatePrivateRoomScreenController::Lobby() const {
    const Ref<PrivateRoomController> rooms = Rooms();
    return rooms ? rooms->GetPrivateRoomLobby(selectedLobbyId_) : nullptr;
}

/// Bound only where the layout has the toggle: the tile-swap switches repeat what the mode tabs choose.
void CreatePrivateRoomScreenController::OnToggle(std::string_view name, std::function<void()> chosen) {
    const Ref<Node> toggle = Item(name);
    if (!toggle) return;
    Vantrel::OnToggle(toggle, this, [chosen = std::move(chosen)](bool on) {
        // The callback also covers switching off; ignoring that keeps the toggle losing its
        // selection from overwriting the new choice.
        if (on) chosen();
    });
}

void CreatePrivateRoomScreenController::Bind() {
    startToggle_ = Item("[Start Toggle Template]"), midToggle_ = Item("[Mid Toggle Template]");
    endToggle_ = Item("[End Toggle Template]"), startSelected_ = Item("[Start Toggle Selected]");
    midSelected_ = Item("[Mid Toggle Selected]"), endSelected_ = Item("[End Toggle Selected]");
    BindClick("[Close Btn]", [this] { Close(); });
    BindClick("[Create Btn]", [this] { Create(); });
    // Four players take the 4P lobby whatever the mode, but the bomb index is still stored. With 4
    // players and the bomb tab the id is `NORMAL_4P_LOBBY_ID`; choosing 3 players afterwards finds
    // index 1 and moves to `BOMB_3P_LOBBY_ID`.
    const auto byMode = [this](int tileswap, int bomb) {
        selectedTileswapIdx_ = tileswap, selectedBombIdx_ = bomb;
        SetLobby(playerCount_ == 4 ? PrivateRoomController::NORMAL_4P_LOBBY_ID
                 : bomb == 1       ? PrivateRoomController::BOMB_3P_LOBBY_ID
                                   : PrivateRoomController::NORMAL_3P_LOBBY_ID);
    };
    OnToggle("[3 Player Btn]", [this] {
        playerCount_ = 3;
        SetLobby(selectedBombIdx_ == 1 ? PrivateRoomController::BOMB_3P_LOBBY_ID
                                       : PrivateRoomController::NORMAL_3P_LOBBY_ID);
    });
    OnToggle("[4 Player Btn]", [this] {
        playerCount_ = 4;
        SetLobby(PrivateRoomController::NORMAL_4P_LOBBY_ID);
    });
    OnToggle("[Normal Option]", [byMode] { byMode(0, 0); });
    OnToggle("[Tileswap Option]", [byMode] { byMode(1, 0); });
    OnToggle("[Bomb Option]", [byMode] { byMode(0, 1); });
    for (int i = 0; i < 3; ++i) {
        // Names count from 1 and indexes from 0, so `[Rounds Option 3]` stores 2. Rounds reprice
        // at once because the cost depends on them; jokers and bets are just stored until
        // `Choices` reads them.
        OnToggle(fmt::format("[Rounds Option {}]", i + 1), [this, i] {
            selectedRoundsIdx_ = i;
            RefreshCost();
        });
        OnToggle(fmt::format("[Jokers Option {}]", i + 1), [this, i] { selectedJokersIdx_ = i; });
        OnToggle(fmt::format("[Bets Option {}]", i + 1), [this, i] { selectedBaseBetIdx_ = i; });
    }
    OnToggle("[No Tileswap Btn]", [this] { selectedTileswapIdx_ = 0; });
    OnToggle("[Yes Tileswap Btn]", [this] { selectedTileswapIdx_ = 1; });
    OnToggle("[No Joker Penalty Btn]", [this] { selectedJokerPenalty_ = false; });
    OnToggle("[Yes Joker Penalty Btn]", [this] { selectedJokerPenalty_ = true; });
    OnToggle("[No Voice Chat Btn]", [this] { selectedVoiceChat_ = false; });
    OnToggle("[Yes Voice Chat Btn]", [this] { selectedVoiceChat_ = true; });
    for (const char* first : {"[3 Player Btn]", "[No Tileswap Btn]", "[Yes Joker Penalty Btn]", "[Jokers Option 3]",
                              "[Bets Option 1]", "[Rounds Option 1]", "[No Voice Chat Btn]", "[Normal Option]"}) {
        if (const Ref<Toggle> toggle = Item<Toggle>(first)) toggle->SetIsOn(true);
    }
    // Called outright because a layout may lack the toggles above, and the labels and cost must be
    // filled in that case too.
    SetLobby(PrivateRoomController::NORMAL_3P_LOBBY_ID);
}

void CreatePrivateRoomScreenController::SetLobby(int lobbyNum) {
    selectedLobbyId_ = lobbyNum;
    RefreshOptions();
}

// Setting the toggle without notifying keeps its handler from running, which for rounds would call
// `RefreshCost` in the middle of `RefreshOptions`. Index 2 with two entries becomes 0 and toggle 1
// is shown as chosen; with no entries it is 0 as well, and `At` then answers with a default value.
void CreatePrivateRoomScreenController::KeepInRange(int& index, size_t count, std::string_view toggleFormat) {
    if (index >= 0 && index < static_cast<int>(count)) return;
    index = 0;
    if (const Ref<Toggle> first = Item<Toggle>(fmt::format(fmt::runtime(toggleFormat), 1)))
        first->SetIsOnWithoutNotify(true);
}

void CreatePrivateRoomScreenController::RefreshOptions() {
    const auto lobby = Lobby();
    rounds_.clear();
    if (!lobby) return RefreshCost();
    // Keeps the round counts in the container's own order, so a position here, the label numbered
    // one higher and `selectedRoundsIdx_` refer to the same entry.
    for (const auto& [count, cost] : lobby->privateRoomRoundsKeyCosts) rounds_.push_back(count);
    int i = 0;
    for (const int jokers : lobby->privateRoomJokersOptions)
        SetText(Item(fmt::format("[Jokers {}]", ++i)), std::to_string(jokers));
    i = 0;
    for (const int64_t bet : lobby->privateRoomBaseBetOptions)
        SetText(Item(fmt::format("[Bets {}]", ++i)), std::to_string(bet));
    i = 0;
    for (const int count : rounds_) SetText(Item(fmt::format("[Round {}]", ++i)), std::to_string(count));
    KeepInRange(selectedRoundsIdx_, rounds_.size(), "[Rounds Option {}]");
    KeepInRange(selectedJokersIdx_, lobby->privateRoomJokersOptions.size(), "[Jokers Option {}]");
    KeepInRange(selectedBaseBetIdx_, lobby->privateRoomBaseBetOptions.size(), "[Bets Option {}]");
    RefreshCost();
}

void CreatePrivateRoomScreenController::ShapeRounds() {
    const bool three = rounds_.size() == 3;
    const auto pictureOf = [](const Ref<Node>& node) {
        const Ref<Image> image = node ? node->GetComponent<Image>() : nullptr;
        return image ? image->GetSprite() : nullptr;
    };
    // Set in both directions on each refresh, because a lobby with two rounds can be followed by
    // one with three.
    if (midToggle_ && endToggle_) SetImage(Item("[Rounds Option 2]"), pictureOf(three ? midToggle_ : endToggle_));
    if (midSelected_ && endSelected_)
        SetImage(Item("[Round 2 Selected]"), pictureOf(three ? midSelected_ : endSelected_));
}

void CreatePrivateRoomScreenController::RefreshCost() {
    SetActive(Item("[Rounds Option 3]"), rounds_.size() == 3);
    ShapeRounds();
    const Ref<PrivateRoomController> rooms = Rooms();
    // The bound check covers a lobby without rounds, where index 0 has nothing to read; the cost
    // is then -1.
    selectedRoundCost_ = rooms && selectedRoundsIdx_ < std::ssize(rounds_)
                             ? rooms->GetRoundCost(selectedLobbyId_, rounds_[selectedRoundsIdx_])
                             : -1;
    SetText(Item("[Cost]"), std::to_string(selectedRoundCost_));
}

CreateRoomOptions CreatePrivateRoomScreenController::Choices() const {
    const auto lobby = Lobby();
    const Ref<PrivateRoomController> rooms = Rooms();
    CreateRoomOptions options;
    options.lobbyNum = selectedLobbyId_;
    options.rounds = At(rounds_, selectedRoundsIdx_);
    options.countdownTime = rooms ? rooms->GetRoundCountdown(selectedLobbyId_) : 0;
    options.jokerPenalty = selectedJokerPenalty_;
    options.voiceChat = selectedVoiceChat_;
    // Without a lobby, tile swaps, bombs, jokers and base bet stay as `CreateRoomOptions`
    // initializes them.
    if (!lobby) return options;
    options.tileSwaps = At(lobby->privateRoomTileSwapsOptions, selectedTileswapIdx_);
    options.bombs = At(lobby->privateRoomBombsOptions, selectedBombIdx_);
    options.jokers = At(lobby->privateRoomJokersOptions, selectedJokersIdx_);
    // The form's field is 32 bits wide; the request widens it again.
    options.baseBet = static_cast<int>(At(lobby->privateRoomBaseBetOptions, selectedBaseBetIdx_));
    return options;
}

// Holding exactly the cost is enough: for a cost of 5, 5 keys reach `OnCreate` and 4 reach
// `OnInsufficientKeys`. A missing client or player counts as 0 keys. This method itself neither
// deducts keys nor closes the screen.
void CreatePrivateRoomScreenController::Create() {
    const CreateRoomOptions options = Choices();
    const Ref<GameClient> client = GameClient::Current;
    const int64_t keys = client && client->Player ? client->Player->PrivateRoomKeys() : 0;
    if (keys < selectedRoundCost_) return option_.OnInsufficientKeys();
    option_.OnCreate(options);
}

}  // namespace Vantrel::Kestova::UI

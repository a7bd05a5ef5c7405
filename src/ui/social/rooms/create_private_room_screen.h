// The form of a new private room: three or four players, the mode, the rounds with their price in room keys, the
// jokers, the joker penalty, the base bet and voice chat, each from what the private-room lobby of that kind offers.
#pragma once

#include "core/model/match_requests.h"
#include "ui/framework/screens/screen.h"

namespace Vantrel::model {
struct Lobby;
}

namespace Vantrel::Kestova::UI {

struct CreatePrivateRoomScreenOption {
    Callback<> OnClose;
    /// The form, when the player holds enough keys for it.
    Callback<model::CreateRoomOptions> OnCreate;
    Callback<> OnInsufficientKeys;

    void Describe(Fields& f) { f("OnClose", OnClose)("OnInsufficientKeys", OnInsufficientKeys); }
};

class CreatePrivateRoomScreenController final
    : public Screen<CreatePrivateRoomScreenController, CreatePrivateRoomScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Create Room Popup", ScreenTransition::Fade, Reopen::OptionOnly};

    /// What the form holds now.
    [[nodiscard]] model::CreateRoomOptions Choices() const;
    [[nodiscard]] int SelectedLobbyId() const { return selectedLobbyId_; }
    [[nodiscard]] int64_t SelectedRoundCost() const { return selectedRoundCost_; }
    [[nodiscard]] std::string_view TemplateVersion() const override { return "v0.2"; }

    void Create();

private:
    void Bind() override;
    void OnScreenClosing() override { option_.OnClose(); }
    void OnToggle(std::string_view name, std::function<void()> chosen);
    void SetLobby(int lobbyNum);
    void RefreshOptions();
    void RefreshCost();
    /// The second choice closes the selector when it is the last.
    void ShapeRounds();
    /// A kept choice beyond what the lobby offers falls back to the first, which is then shown as chosen.
    void KeepInRange(int& index, size_t count, std::string_view toggleFormat);
    [[nodiscard]] std::shared_ptr<model::Lobby> Lobby() const;

    int playerCount_ = 3;
    int selectedLobbyId_ = 1;
    int selectedRoundsIdx_ = 0;
    int64_t selectedRoundCost_ = 0;
    int selectedTileswapIdx_ = 0;
    int selectedBombIdx_ = 0;
    int selectedJokersIdx_ = 2;
    bool selectedJokerPenalty_ = true;
    int selectedBaseBetIdx_ = 0;
    bool selectedVoiceChat_ = false;
    std::vector<int> rounds_;
    /// The pictures of the rounds selector's ends and middle, plain and chosen; a layout may have none.
    Ref<Node> startToggle_, midToggle_, endToggle_, startSelected_, midSelected_, endSelected_;
};

}  // namespace Vantrel::Kestova::UI

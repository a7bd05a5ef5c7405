// The waiting room of one private room: its code, its settings, a view for each seat (name, rank, portrait, ready
// state and, once a round has been played, the running total) and the room's buttons. Everything it shows comes from
// the table that the private room controller has cached, and it draws itself again whenever the server tells of a
// change.
#pragma once

#include "core/model/table.h"
#include "ui/framework/screens/screen.h"

namespace Vantrel {
class Button;
class Toggle;
}  // namespace Vantrel

namespace Vantrel::Kestova::UI {

class PlayerAvatarFrameViewController;

struct PrivateRoomLobbyPlayerViewOption {
    /// None for an empty seat.
    std::shared_ptr<model::TablePlayer> tablePlayerData;
    std::string clientPlayerId;
    bool canSit = false;
    bool canReady = false;
    std::function<void(const Ref<Button>&)> onReadyClicked, onCancelReadyClicked, onSitClicked;
    int64_t total = 0;
    /// A round has been played, so totals are shown.
    bool matchStarted = false;
};

/// One seat.
class PrivateRoomLobbyPlayerViewController final : public UIToolKit::ViewController {
public:
    void UpdateData(const PrivateRoomLobbyPlayerViewOption& option);
    [[nodiscard]] const PrivateRoomLobbyPlayerViewOption& Option() const { return option_; }

private:
    void OnStart() override;
    void FindChildren();

    PrivateRoomLobbyPlayerViewOption option_;
    Ref<PlayerAvatarFrameViewController> avatar_;
    Ref<Button> readyBtn_, cancelReadyBtn_, sitBtn_;
};

struct PrivateRoomLobbyScreenOption {
    /// The table id from the abandon button; the room code from a redraw while a vote runs.
    Callback<std::string> onAbandonButtonClicked;
    Callback<std::string> onCancelButtonClicked, leaveTable;
    Callback<> onCopyRoomIDButtonClicked, exitLobby, onRoomClosed, onNotSeatedRoomStarted, onAllPlayersReady,
        onResultButtonClicked;
    Callback<std::string> onReadyError, onCancelReadyError, onSitError;
    std::string roomCode;

    void Describe(Fields& f) { f("roomCode", roomCode); }
};

class PrivateRoomLobbyScreenController final
    : public Screen<PrivateRoomLobbyScreenController, PrivateRoomLobbyScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Private Room Lobby"};

    void UpdateButtonsVisibility();
    [[nodiscard]] const std::shared_ptr<model::Table>& tableData() const { return tableData_; }
    [[nodiscard]] std::string_view TemplateVersion() const override { return "v0.2"; }

private:
    void Bind() override;
    void Redraw() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void Subscribe();
    void OnPaused();
    [[nodiscard]] std::string LocalId() const;
    [[nodiscard]] std::string TableId() const { return tableData_ ? std::string(tableData_->_id) : std::string(); }
    [[nodiscard]] bool IsCreator() const;
    void Ask(const Ref<Button>& button, bool ready, const Callback<std::string>& onError);

    std::shared_ptr<model::Table> tableData_;
    Ref<Toggle> micToggle_, speakerToggle_;
};

}  // namespace Vantrel::Kestova::UI

// The private rooms' entry: the player's room keys, and a row for each room that the server lists for the player, with
// its code, its date, its seats and the one thing it can be tapped for (join, playing, or results), with the time left.
#pragma once

#include "core/model/table.h"
#include "ui/framework/screens/screen.h"

namespace Vantrel {
class Button;
class Image;
}  // namespace Vantrel

namespace Vantrel::Kestova::UI {

/// One room of the list.
class PrivateRoomTableEntryViewController final : public UIToolKit::ViewController {
public:
    [[nodiscard]] const std::shared_ptr<model::Table>& tableData() const { return table_; }
    /// A different record is drawn; the one already held changes nothing.
    void tableData(const std::shared_ptr<model::Table>& table);

    /// The time left in a single unit: "3D", "05h", "45m", "59s".
    [[nodiscard]] static std::string TimeLeft(TimeSpan left);

private:
    void SlowUpdate() override { DrawState(); }
    void Draw();
    void DrawState();

    std::shared_ptr<model::Table> table_;
};

struct PrivateRoomMainScreenOption {
    Callback<> onCloseButtonClicked, onCreateButtonClicked, onJoinButtonClicked, onInfoButtonClicked, onTokenClicked;
    /// A row's join button, and its playing or results button: the room code.
    Callback<std::string> onRoomEnter, onRoomResult;
    int autoRefreshDurationSeconds = 30;
    int manualRefreshCooldownDurationSeconds = 5;

    void Describe(Fields&) {}
};

class PrivateRoomMainScreenController final
    : public Screen<PrivateRoomMainScreenController, PrivateRoomMainScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Private Room Main Screen"};

    void Initialize(const PrivateRoomMainScreenOption& option) override;
    /// A refresh asked for: the button rests for the cooldown, and the periodic refresh starts again from now.
    void Refresh();
    /// Asks for the list once.
    void Populate();
    void OnRoomEnter(const std::string& roomCode) { option_.onRoomEnter(roomCode); }
    void OnRoomResult(const std::string& roomCode) { option_.onRoomResult(roomCode); }

    [[nodiscard]] std::string_view TemplateVersion() const override { return "v0.2"; }
    [[nodiscard]] float RefreshButtonCooldown() const { return refreshButtonCooldown_; }

private:
    void Bind() override;
    void Redraw() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnScreenClosing() override { option_.onCloseButtonClicked(); }
    void Schedule();
    void Show(const std::vector<std::shared_ptr<model::Table>>& tables);

    Ref<Button> refreshButton_;
    Ref<Image> refreshTimerImage_;
    float refreshButtonCooldown_ = 0;
    Timer populate_;
};

}  // namespace Vantrel::Kestova::UI

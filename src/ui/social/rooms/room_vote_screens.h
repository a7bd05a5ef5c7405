// The abandon vote of a private room: the proposer's confirmation, every seat's vote and the countdown after it.
#pragma once

#include "core/model/table.h"
#include "ui/framework/screens/screen.h"

namespace Vantrel::Kestova::UI {

class PlayerAvatarFrameViewController;

struct AbandonPrivateRoomPlayerViewOption {
    std::shared_ptr<model::TablePlayer> tablePlayerData;
    /// From 1.
    int playerNumber = 0;
    /// Draw the vote as not cast.
    bool isReset = false;
};

/// One seat's vote.
class AbandonPrivateRoomPlayerViewController final : public UIToolKit::ViewController {
public:
    void UpdateData(const AbandonPrivateRoomPlayerViewOption& option);

private:
    void OnStart() override;

    Ref<PlayerAvatarFrameViewController> avatar_;
};

struct AbandonPrivateRoomScreenOption {
    /// The table id.
    Callback<std::string> onAbandonButtonClicked, onCancelButtonClicked;
    Callback<> onAbandonVotePass, onAbandonVoteFail;
    std::string roomCode;

    void Describe(Fields& f) {
        f("roomCode", roomCode)("onAbandonVotePass", onAbandonVotePass)("onAbandonVoteFail", onAbandonVoteFail);
    }
};

/// For the proposer it asks for confirmation; while a vote runs it shows every seat's vote, and after the player's own
/// a minute's countdown, after which the vote is offered again.
class AbandonPrivateRoomScreenController final
    : public Screen<AbandonPrivateRoomScreenController, AbandonPrivateRoomScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Abandon Room Popup"};
    static constexpr float kVoteSeconds = 60;

    void Initialize(const AbandonPrivateRoomScreenOption& option) override;
    void SetUpPlayerStatus(bool reset);
    [[nodiscard]] float Duration() const { return duration_; }
    [[nodiscard]] std::string_view TemplateVersion() const override { return "v0.2"; }
    /// "m:ss", never below "0:00".
    [[nodiscard]] static std::string TimerText(float seconds);

private:
    void Bind() override;
    void OnUpdate() override;
    void OnDestroy() override;
    [[nodiscard]] std::string LocalId() const;

    std::shared_ptr<model::Table> tableData_;
    float duration_ = -1;
};

}  // namespace Vantrel::Kestova::UI

// The abandon vote of a private room, its score sheet, and the feature's help pages.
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

struct PrivateRoomResultPopupScreenOption {
    /// The room's code, under which the controller keeps its table.
    std::string tableId;
    Callback<> onClose;

    void Describe(Fields& f) { f("tableId", tableId)("onClose", onClose); }
};

/// One round of the score sheet.
class PrivateroomResultEntryViewController final : public UIToolKit::ViewController {
public:
    [[nodiscard]] int Index() const { return index_; }
    void Index(int index);
    [[nodiscard]] int PlayerCount() const { return playerCount_; }
    void PlayerCount(int count);
    void PopulateColumn(int seat, const model::Table::PrivateRoomPlayerResult& result);

private:
    /// The round's number, on the background of odd or even rounds.
    void UpdateIndex();

    int index_ = 0;
    int playerCount_ = 0;
};

class PrivateRoomResultPopupScreenController final
    : public Screen<PrivateRoomResultPopupScreenController, PrivateRoomResultPopupScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Results Popup"};

    [[nodiscard]] std::string_view TemplateVersion() const override { return "v0.2"; }
    /// By seat: the place of each total, equal totals sharing the better place.
    [[nodiscard]] static std::map<int, int> Ranks(const std::map<int, int64_t>& totals);

private:
    void Bind() override;
    void Redraw() override { Populate(); }
    void OnScreenClosing() override { option_.onClose(); }
    void Populate();
};

struct PrivateRoomInfoScreenOption {};

/// The pages of the help, one at a time; the last tap closes it.
class PrivateRoomInfoScreenController final
    : public Screen<PrivateRoomInfoScreenController, PrivateRoomInfoScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Private Room Info Screen"};

    [[nodiscard]] int CurrentPage() const { return currentPage_; }
    void Next();
    [[nodiscard]] std::string_view TemplateVersion() const override { return "v0.2"; }

private:
    void Bind() override;
    void Redraw() override;
    void ShowPage();

    int currentPage_ = 0;
};

}  // namespace Vantrel::Kestova::UI

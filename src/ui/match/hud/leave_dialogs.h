// The two ways out of a match: the table's leave button with its question, and the dialog of a player who is out,
// with how the server's reply to a leave request is read.
#pragma once

#include "ui/framework/screens/screen.h"

namespace Vantrel::model {
struct ResponseMessage;
}

namespace Vantrel::Kestova::Match::UI {

struct LeaveGameScreenOption {
    Callback<> onLeaveMatch;
    Callback<> onLeaveMatchError;
    bool playerIsInPrivateRoom = false;

    void Describe(Fields& f) { f("onLeaveMatch", onLeaveMatch)("onLeaveMatchError", onLeaveMatchError); }
};

/// The leave button of the table, with the question that it asks.
class LeaveGameScreenController final : public Screen<LeaveGameScreenController, LeaveGameScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Leave Game Screen", ScreenTransition::Fade, Reopen::Initialize, 0, false};

    [[nodiscard]] std::string_view TemplateVersion() const override { return {}; }
    void Initialize(const LeaveGameScreenOption& option) override;

    void OnLeavePrompt();
    void OnCancelClick();
    void OnLeaveClick();

private:
    void Bind() override;
    void Redraw() override;

    bool listening_ = false;
};

struct PlayerOutScreenOption {
    Callback<> onLeaveMatch;
    Callback<> onLeaveMatchError;
    Callback<> onSpectateMatch;
    Callback<> onRefundPrompt;
    bool isInPrivateRoom = false;

    void Describe(Fields& f) {
        f("onLeaveMatch", onLeaveMatch)("onLeaveMatchError", onLeaveMatchError);
        f("onSpectateMatch", onSpectateMatch)("onRefundPrompt", onRefundPrompt)("isInPrivateRoom", isInPrivateRoom);
    }
};

class PlayerOutScreenController final : public Screen<PlayerOutScreenController, PlayerOutScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Player Out Screen", ScreenTransition::Fade, Reopen::Initialize, 0.8f};

    void OnLeaveClick();
    void OnSpectateClick();

private:
    void Bind() override;

    bool listening_ = false;
};

/// Whether a message is the successful leave of the logged-in player, or the failure of his request; the server also
/// tells every seat when another player leaves.
enum class LeaveReply { NotMine, Left, Failed };
[[nodiscard]] LeaveReply ReadLeaveReply(const std::shared_ptr<model::ResponseMessage>& message);

}  // namespace Vantrel::Kestova::Match::UI

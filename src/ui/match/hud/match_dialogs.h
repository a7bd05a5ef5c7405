// The dialogs of the table: autoplay is on, leave the game, you are out, you folded.
#pragma once

#include "platform/base/loop.h"
#include "ui/framework/screens/screen.h"

namespace Vantrel::model {
struct ResponseMessage;
}

namespace Vantrel::Kestova::Match::UI {

struct AutoplayScreenOption {};

/// Closes itself once the server confirms that the human plays again.
class AutoplayScreenController final : public Screen<AutoplayScreenController, AutoplayScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Autoplay Screen", ScreenTransition::Fade, Reopen::Initialize, 0.6f};

    void OnCancelAutoplay();

    bool awaitingCancelAutoPlayResponse = false;
    /// Of the last press, on the device's clock.
    int64_t _throttleCancelAutoplay = 0;

private:
    void Bind() override;
    void OnDestroy() override;
    void StopAwaiting();
    void OnMessage(const std::shared_ptr<model::ResponseMessage>& message);

    Scope awaiting_;
};

struct LeaveGameScreenOption {
    Callback<> onLeaveMatch;
    Callback<> onLeaveMatchError;
    bool playerIsInPrivateRoom = false;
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

struct PlayerFoldScreenOption {};

/// Tells the human that he folded; it stays until another part closes it, and lets taps through.
class PlayerFoldScreenController final : public Screen<PlayerFoldScreenController, PlayerFoldScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Player Fold Screen"};

    [[nodiscard]] std::string_view TemplateVersion() const override { return {}; }
};

/// Whether a message is the successful leave of the logged-in player, or the failure of his request; the server also
/// tells every seat when another player leaves.
enum class LeaveReply { NotMine, Left, Failed };
[[nodiscard]] LeaveReply ReadLeaveReply(const std::shared_ptr<model::ResponseMessage>& message);

}  // namespace Vantrel::Kestova::Match::UI

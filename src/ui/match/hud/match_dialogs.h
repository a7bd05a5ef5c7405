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

struct AllPlayersFoldEndScreenOption {
    float duration = 0;
};

/// Everybody folded: shown for `duration`, then it closes itself.
class AllPlayersFoldEndScreenController final
    : public Screen<AllPlayersFoldEndScreenController, AllPlayersFoldEndScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Dead End Screen", ScreenTransition::None};

    [[nodiscard]] std::string_view TemplateVersion() const override { return {}; }

private:
    Tween GenerateOpenningSequence() override;
    Tween GenerateClosingSequence() override;
};

struct AnyPlayerGamedScreenOption {
    /// The whole announcement line.
    std::string playerName;
    float duration = 0;
    /// The human went out himself.
    bool showConfetti = false;
};

/// "You Game!" with confetti, or another player's; shown for `duration`, then it closes itself.
class AnyPlayerGamedScreenController final : public Screen<AnyPlayerGamedScreenController, AnyPlayerGamedScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Game End Screen", ScreenTransition::None};

private:
    void Redraw() override;
    Tween GenerateOpenningSequence() override;
    Tween GenerateClosingSequence() override;
};

struct PlayerProfilePopUpScreenOption {
    /// A place in the overlay's list of badges: 0 is the human's.
    int seatId = 0;
    Callback<> onAddFriendBtnClicked;
};

/// A small card over a badge; a tap on it closes it.
class PlayerProfilePopUpScreenController final
    : public Screen<PlayerProfilePopUpScreenController, PlayerProfilePopUpScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Player Profile Mini"};

    /// Friends are not kept by this game: nothing is bound to it.
    void OnAddFriendBtnClicked() {}

private:
    void Redraw() override;

    bool closeBound_ = false;
};

struct PassportHintScreenOption {};

/// Reminds the human that his first meld must be a run; it stays until another part closes it, and lets taps through.
class PassportHintScreenController final : public Screen<PassportHintScreenController, PassportHintScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Passport Hint Popup"};
};

/// Whether a message is the successful leave of the logged-in player, or the failure of his request; the server also
/// tells every seat when another player leaves.
enum class LeaveReply { NotMine, Left, Failed };
[[nodiscard]] LeaveReply ReadLeaveReply(const std::shared_ptr<model::ResponseMessage>& message);

}  // namespace Vantrel::Kestova::Match::UI

/*
 * Drives two pop-ups: one takes a room code and passes it on, the other copies a code to the
 * clipboard. The join screen finds its widgets in Initialize, which Bind runs again before it
 * wires the buttons. Each change of the text then goes through Check, which sets the icons, the
 * reason and the enter button together, so that they agree.
 */
#include "ui/social/rooms/room_code_screens.h"

#include "events/private_room_controller.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text_input.h"
#include "ui/framework/screens/clipboard.h"

namespace Vantrel::Kestova::UI {

// Joining

void JoinPrivateRoomScreenController::Initialize(const JoinPrivateRoomScreenOption& option) {
    option_ = option;
    // Until the screen has started only the option is kept; Bind passes it in again to find the
    // widgets.
    if (!Started()) return;
    inputField_ = Item<TextInput>("[Input Field]");
    enterBtn_ = Item<Button>("[Enter Btn]");
}

void JoinPrivateRoomScreenController::Bind() {
    Initialize(option_);
    BindClick("[Close Btn]", [this] { Close(); });
    BindClick("[Enter Btn]", [this] { Enter(); });
    BindClick("[Paste Btn]", [this] { Paste(); });
    if (inputField_) inputField_->onValueChanged.Add(this, [this](const std::string& text) { Check(text); });
    // The field may already hold text, and an empty one must begin with the enter button off, so
    // the first check does not wait for a change.
    Check(inputField_ ? inputField_->GetText() : "");
}

void JoinPrivateRoomScreenController::Check(const std::string& text) {
    // Empty text counts as neither right nor wrong: both icons go off and no reason shows, yet the
    // button stays disabled.
    if (text.empty()) {
        SetActive(Item("[Feedback Icon Check]"), false);
        SetActive(Item("[Feedback Icon Error]"), false);
        SetText(Item("[Error Prompt Label]"), "");
        if (enterBtn_) enterBtn_->SetInteractable(false);
        return;
    }
    const auto result = PrivateRoomController::ValidateRoomCode(text);
    SetActive(Item("[Feedback Icon Check]"), result.result);
    SetActive(Item("[Feedback Icon Error]"), !result.result);
    SetText(Item("[Error Prompt Label]"), result.reason);
    if (enterBtn_) enterBtn_->SetInteractable(result.result);
}

void JoinPrivateRoomScreenController::Paste() {
    if (!inputField_) return;
    // If the clipboard gives no text, the field keeps what it has.
    if (const auto text = Plugins::Clipboard::GetTextFromClipboard()) inputField_->SetText(*text);
}

void JoinPrivateRoomScreenController::Enter() {
    option_.onEnterButtonClicked(inputField_ ? inputField_->GetText() : "");
}

// Copying

void CopyPrivateRoomCodeScreenController::Bind() {
    BindClick("[Close Btn]", [this] { Close(); });
    BindClick("[Copy Btn]", [this] { Copy(); });
    BindClick("[Text Area]", [this] { Copy(); });
}

void CopyPrivateRoomCodeScreenController::Redraw() { SetText(Item("[Room ID]"), option_.roomCode); }

void CopyPrivateRoomCodeScreenController::Copy() { Plugins::Clipboard::CopyToClipboard(option_.roomCode); }

}  // namespace Vantrel::Kestova::UI

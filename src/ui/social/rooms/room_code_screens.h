// The two pop-ups around a room's five-character code: typing or pasting it to join, and copying it to share.
#pragma once

#include "ui/framework/screens/screen.h"

namespace Vantrel {
class Button;
class TextInput;
}  // namespace Vantrel

namespace Vantrel::Kestova::UI {

struct JoinPrivateRoomScreenOption {
    Callback<> onCloseButtonClicked;
    /// The text of the field, as it stands.
    Callback<std::string> onEnterButtonClicked;

    void Describe(Fields&) {}
};

/// The code is checked as it is typed; the enter button takes it only while it is valid.
class JoinPrivateRoomScreenController final
    : public Screen<JoinPrivateRoomScreenController, JoinPrivateRoomScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Join Room Popup"};

    void Initialize(const JoinPrivateRoomScreenOption& option) override;
    void Check(const std::string& text);
    void Paste();
    void Enter();
    [[nodiscard]] std::string_view TemplateVersion() const override { return "v0.2"; }

private:
    void Bind() override;
    void OnScreenClosing() override { option_.onCloseButtonClicked(); }

    Ref<TextInput> inputField_;
    Ref<Button> enterBtn_;
};

struct CopyPrivateRoomCodeScreenOption {
    Callback<> onCloseButtonClicked;
    std::string roomCode;

    void Describe(Fields& f) { f("roomCode", roomCode); }
};

class CopyPrivateRoomCodeScreenController final
    : public Screen<CopyPrivateRoomCodeScreenController, CopyPrivateRoomCodeScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Copy Room Code Popup"};

    void Copy();
    [[nodiscard]] std::string_view TemplateVersion() const override { return "v0.2"; }

private:
    void Bind() override;
    void Redraw() override;
    void OnScreenClosing() override { option_.onCloseButtonClicked(); }
};

}  // namespace Vantrel::Kestova::UI

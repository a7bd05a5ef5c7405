// The message dialogs. Their texts arrive translated; each button reports through the option record and closes.
#pragma once

#include "ui/framework/screens/screen.h"

namespace Vantrel::Kestova::UI {

/// An empty label stands for the usual one.
struct ReconnectingScreenOption {
    std::string title, message;
    bool showAcceptBtn = false;
    std::string acceptBtnLabel;
    Callback<> onAccept;
    bool showCancelBtn = false;
    std::string cancelBtnLabel;
    /// Runs on every close, so also after `onAccept`.
    Callback<> onCancel;

    void Describe(Fields& f) {
        f("title", title)("message", message)("showAcceptBtn", showAcceptBtn)("onAccept", onAccept);
        f("showCancelBtn", showCancelBtn)("onCancel", onCancel);
    }
};

struct NotificationScreenOption : ReconnectingScreenOption {
    bool showAcceptOtherBtn = false;
    std::string acceptOtherBtnLabel;
    Callback<> onAcceptOther;

    void Describe(Fields& f) {
        ReconnectingScreenOption::Describe(f);
        f("showAcceptOtherBtn", showAcceptOtherBtn)("onAcceptOther", onAcceptOther);
    }
};

/// A title, a message and up to three buttons.
class NotificationScreenController final : public Screen<NotificationScreenController, NotificationScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Confirm Screen", ScreenTransition::Zoom};

    void OkBtnClicked() { CloseAfter(option_.onAccept); }
    void OkOtherBtnClicked() { CloseAfter(option_.onAcceptOther); }

    /// A notice opened while another is on show takes its place, and the one it replaces has closed for whoever
    /// asked for it: its `onCancel` runs, as at any close, once the new record is in force.
    void Initialize(const NotificationScreenOption& option) override;

private:
    void Bind() override;
    void Redraw() override;
    void OnScreenClosing() override { option_.onCancel(); }
};

/// The same without the second accept button. It is a screen of its own, so that it can cover a notification.
class ReconnectingScreenController final : public Screen<ReconnectingScreenController, ReconnectingScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Confirm Screen", ScreenTransition::Zoom};

    void OkBtnClicked() { CloseAfter(option_.onAccept); }

private:
    void Bind() override;
    void Redraw() override;
    void OnScreenClosing() override { option_.onCancel(); }
};

struct PromptYesNoScreenOption {
    Callback<> onYesClicked, onNoClicked;
    std::string message;
};

/// Closing it by other means than its buttons reports nothing.
class PromptYesNoScreenController final : public Screen<PromptYesNoScreenController, PromptYesNoScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Prompt Yes No Screen"};

private:
    void Bind() override;
    void Redraw() override { SetText(Item("[Message]"), option_.message); }
};

/// Opens the link; when nothing here can, a dialog says so and offers `address` (the mail address, or the link) to
/// copy.
void OpenLinkOrOfferAddress(const std::string& link, const std::string& address);

}  // namespace Vantrel::Kestova::UI

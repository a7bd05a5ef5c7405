/*
 * Fills the message dialogs from their option records and ties their buttons to the callbacks in
 * them. The notification and reconnecting screens share one drawing routine, and the notification
 * adds its second accept button on top. Accept buttons hand their callback to CloseAfter, while
 * Cancel merely closes and leaves the report to OnScreenClosing. The last function builds such a
 * dialog for a link that could not be opened.
 */
#include "ui/home/dialog_screens.h"

#include "platform/device/device.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/screens/clipboard.h"

namespace Vantrel::Kestova::UI {
namespace {

using UIToolKit::ViewController;

struct DialogButton {
    std::string_view button, label, usualKey, usualText;

    // The label is written even for a hidden button, and an empty text is replaced by the usual
    // one in the player's language.
    void Show(const ViewController& view, bool shown, const std::string& text) const {
        SetActive(view.Item(button), shown);
        SetText(view.Item(label), text.empty() ? Localizable::Localize(usualKey, {}, usualText) : text);
    }
};

constexpr DialogButton kAccept{"[Ok btn]", "[Ok label]", "common.ok", "Ok"};
constexpr DialogButton kAcceptOther{"[Ok Other btn]", "[Ok Other label]", "dialog.got_it", "Got It"};
constexpr DialogButton kCancel{"[Cancel btn]", "[Cancel label]", "common.cancel", "Cancel"};

// Takes the base record, so a notification's option fits as well; what that record adds is not
// visible here, hence the separate otherShown.
void DrawConfirmDialog(const ViewController& view, const ReconnectingScreenOption& option, bool otherShown = false) {
    SetText(view.Item("[Title]"), option.title);
    SetText(view.Item("[Message]"), option.message);
    kAccept.Show(view, option.showAcceptBtn, option.acceptBtnLabel);
    kCancel.Show(view, option.showCancelBtn, option.cancelBtnLabel);
    // A dialog without buttons, such as the reconnecting one, waits: a spinner stands in their place.
    const bool buttons = option.showAcceptBtn || option.showCancelBtn || otherShown;
    // With only the second accept button on, otherShown alone keeps the button row and hides the
    // spinner.
    SetActive(view.Item("[Buttons]"), buttons);
    if (const Ref<Node> waiting = view.Item("[Waiting]")) waiting->SetActive(!buttons);
}

}  // namespace

void NotificationScreenController::Bind() {
    BindClick(kAccept.button, &NotificationScreenController::OkBtnClicked);
    BindClick(kAcceptOther.button, &NotificationScreenController::OkOtherBtnClicked);
    // Closing is enough, as OnScreenClosing runs onCancel; calling it here too would run it twice.
    BindClick(kCancel.button, [this] { Close(); });
}

void NotificationScreenController::Initialize(const NotificationScreenOption& option) {
    // The old callback is copied before Screen::Initialize puts the new record in its place. A
    // screen not yet started, or already closing, has no notice to replace.
    const Callback<> replaced = Started() && !Closing() ? option_.onCancel : Callback<>{};
    Screen::Initialize(option);
    replaced();
}

void NotificationScreenController::Redraw() {
    DrawConfirmDialog(*this, option_, option_.showAcceptOtherBtn);
    kAcceptOther.Show(*this, option_.showAcceptOtherBtn, option_.acceptOtherBtnLabel);
}

void ReconnectingScreenController::Bind() {
    BindClick(kAccept.button, &ReconnectingScreenController::OkBtnClicked);
    BindClick(kCancel.button, [this] { Close(); });
}

void ReconnectingScreenController::Redraw() { DrawConfirmDialog(*this, option_); }

void PromptYesNoScreenController::Bind() {
    BindClick("[Yes Btn]", [this] { CloseAfter(option_.onYesClicked); });
    BindClick("[No Btn]", [this] { CloseAfter(option_.onNoClicked); });
}

void OpenLinkOrOfferAddress(const std::string& link, const std::string& address) {
    if (Device::OpenLink(link)) return;
    NotificationScreenOption option;
    option.title = Localizable::Localize("dialog.link.title", {}, "This can't be opened here");
    option.message = Localizable::Localize("dialog.link.message", {{"address", address}}, address);
    option.showAcceptBtn = true;
    option.acceptBtnLabel = Localizable::Localize("dialog.link.copy", {}, "Copy");
    // The address is captured by value, because the button is pressed after this function has
    // returned and its reference parameter may be gone.
    option.onAccept = [address] { Plugins::Clipboard::CopyToClipboard(address); };
    option.showCancelBtn = true;
    option.cancelBtnLabel = Localizable::Localize("common.close", {}, "Close");
    NotificationScreenController::Open(option);
}

}  // namespace Vantrel::Kestova::UI

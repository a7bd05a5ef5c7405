/*
 * Copies and pastes through `Device`, and draws the toasts that `Device` passes on. A message
 * takes a round trip: `ShowToastMessage` gives it to `Device`, and the listener set by
 * `StartDrawing` gives requests to `Toasts::Draw`. That shows the request or queues it, and each
 * toast that ends starts the next.
 */
#include "ui/framework/screens/clipboard.h"

#include <deque>

#include "platform/base/engine_local.h"
#include "platform/content/catalog.h"
#include "platform/content/layout.h"
#include "platform/device/device.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/text.h"
#include "platform/widgets/text_input.h"
#include "ui/framework/localisation/loc_text.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/screens/node_extensions.h"

namespace Vantrel::Plugins {
namespace {

constexpr float kToastSeconds = 2;
constexpr float kToastFadeSeconds = 0.2f;

/// One toast at a time, as a phone shows them: one that comes while another is shown waits for its turn, unless it
/// says the same.
struct Toasts : Object {
    static constexpr size_t kMostWaiting = 4;

    void Draw(const Device::ToastRequest& request) {
        // `shown` doubles as the busy flag: it is set from `Show` until the fade-out completes.
        if (!shown) return Show(request);
        const auto same = [&](const Device::ToastRequest& other) {
            return other.text == request.text && other.textKey == request.textKey;
        };
        // With A shown and B, C, D and E waiting, a new F is dropped because four already wait. A
        // second A or C is dropped at any queue length. Both text and key must match to count as
        // the same.
        if (!same(shownRequest) && std::none_of(waiting.begin(), waiting.end(), same) && waiting.size() < kMostWaiting)
            waiting.push_back(request);
    }

    /// A toast with a key follows the language, since one that comes at start-up may precede the texts.
    void Show(const Device::ToastRequest& request) {
        // Kept for `Draw`, which compares newcomers with the toast on screen.
        shownRequest = request;
        shown = Catalog::Get<Template>("Toast")->Instantiate();
        // The toast has to outlast a scene change, since the end of its sequence is what clears
        // `shown` and starts the next one.
        shown->KeepAcrossScenes();
        const Ref<Node> message = FindChild(shown, "[Message]");
        SetText(message, request.text);
        if (!request.textKey.empty()) {
            message->AddComponent<Localizables::Loc_Text>([&](Localizables::Loc_Text& text) {
                text.LocalizeKey = request.textKey;
                text.DefaultValue = request.text;
            });
        }
        const Ref<CanvasGroup> group = shown->GetComponent<CanvasGroup>();
        group->SetAlpha(0);
        // Takes 0.2 + 2 + 0.2 = 2.4 seconds in all, counted in real time.
        Tweens::NewSequence(shown)
            .Append(Tweens::Fade(group, 1, kToastFadeSeconds))
            .AppendInterval(kToastSeconds)
            .Append(Tweens::Fade(group, 0, kToastFadeSeconds))
            .SetRealTime()
            .OnComplete(this, [this] {
                shown->Destroy();
                // Must be reset before the return below: with an empty queue nothing else would do
                // it, and `Draw` would queue all later toasts without showing them.
                shown = nullptr;
                if (waiting.empty()) return;
                // A copy, because `pop_front` destroys the element and `Show` takes a reference.
                const Device::ToastRequest next = waiting.front();
                waiting.pop_front();
                Show(next);
            });
    }

    Ref<Node> shown;
    Device::ToastRequest shownRequest;
    std::deque<Device::ToastRequest> waiting;
};
EngineLocal<Toasts> toasts;

// Null stands for a missing node, which is reported, and for a node without a `T`, which is not.
// Callers need just one test for both.
template <class T>
Ref<T> Below(const Ref<Node>& root, const std::string& name) {
    const Ref<Node> node = FindChild(root, name);
    return RequireNode(node, "ClipboardTestController") ? node->GetComponent<T>() : nullptr;
}

}  // namespace

void Clipboard::CopyToClipboard(const std::string& text) {
    Device::SetClipboardText(text);
    Toast::ShowToastMessage(
        Localizable::Localize("toast.copied", {{"text", text}}, "Successfully copied to clipboard: " + text));
}

std::optional<std::string> Clipboard::GetTextFromClipboard() { return Device::ClipboardText(); }

void Toast::ShowToastMessage(std::string message) { Device::ShowToast(std::move(message)); }

void Toast::StartDrawing() {
    Device::ListenForToasts(&*toasts, [](const Device::ToastRequest& request) { toasts->Draw(request); });
}

void ClipboardTestController::CopyTextToClipboard(const std::string& textNode) {
    if (const auto text = Below<Text>(GetNode(), textNode)) Clipboard::CopyToClipboard(text->GetText());
}

void ClipboardTestController::PasteFromClipboard(const std::string& inputNode) {
    // With no text on the clipboard the input is emptied, not left as it was.
    if (const auto input = Below<TextInput>(GetNode(), inputNode))
        input->SetText(Clipboard::GetTextFromClipboard().value_or(""));
}

void ClipboardTestController::Describe(Fields& f) {
    f.Method("CopyTextToClipboard", this, &ClipboardTestController::CopyTextToClipboard);
    f.Method("PasteFromClipboard", this, &ClipboardTestController::PasteFromClipboard);
}

}  // namespace Vantrel::Plugins

#include "ui/framework/screens/clipboard.h"

#include "platform/base/engine_local.h"
#include "platform/content/catalog.h"
#include "platform/content/layout.h"
#include "platform/device/device.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/text.h"
#include "platform/widgets/text_input.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/screens/node_extensions.h"

namespace Vantrel::Plugins {
namespace {

constexpr float kToastSeconds = 2;
constexpr float kToastFadeSeconds = 0.2f;

struct Toasts : Object {
    void Draw(const Device::ToastRequest& request) {
        if (shown) shown->Destroy();
        shown = Catalog::Get<Template>("Toast")->Instantiate();
        shown->KeepAcrossScenes();
        SetText(FindChild(shown, "[Message]"),
                request.textKey.empty() ? request.text : Localizable::Localize(request.textKey, {}, request.text));
        const Ref<CanvasGroup> group = shown->GetComponent<CanvasGroup>();
        group->SetAlpha(0);
        Tweens::NewSequence(shown)
            .Append(Tweens::Fade(group, 1, kToastFadeSeconds))
            .AppendInterval(kToastSeconds)
            .Append(Tweens::Fade(group, 0, kToastFadeSeconds))
            .SetRealTime()
            .OnComplete(shown, [node = shown] { node->Destroy(); });
    }

    Ref<Node> shown;
};
EngineLocal<Toasts> toasts;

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
    if (const auto input = Below<TextInput>(GetNode(), inputNode))
        input->SetText(Clipboard::GetTextFromClipboard().value_or(""));
}

void ClipboardTestController::Describe(Fields& f) {
    f.Method("CopyTextToClipboard", this, &ClipboardTestController::CopyTextToClipboard);
    f.Method("PasteFromClipboard", this, &ClipboardTestController::PasteFromClipboard);
}

}  // namespace Vantrel::Plugins

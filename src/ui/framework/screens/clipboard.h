// Copying and pasting, and the short messages at the foot of the screen. `Device` is the bridge to the system.
#pragma once

#include <optional>
#include <string>

#include "platform/scene/node.h"

namespace Vantrel::Plugins {

namespace Clipboard {
/// Confirms it with a toast.
void CopyToClipboard(const std::string& text);
/// Nothing when the clipboard holds no text.
[[nodiscard]] std::optional<std::string> GetTextFromClipboard();
}  // namespace Clipboard

namespace Toast {
void ShowToastMessage(std::string message);
/// From now on, draws the device's toasts with the layout "Toast". A new one takes the place of the one before.
void StartDrawing();
}  // namespace Toast

/// For the controls of a test scene; the arguments name nodes below its own.
class ClipboardTestController final : public Component {
public:
    void CopyTextToClipboard(const std::string& textNode);
    void PasteFromClipboard(const std::string& inputNode);
    void Describe(Fields& f) override;
};

}  // namespace Vantrel::Plugins

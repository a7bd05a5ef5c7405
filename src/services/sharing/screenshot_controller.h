// Capturing the screen, saving the captures to the gallery and sharing them; and sharing a text.
// Both components live on the game client's node.
#pragma once

#include "platform/render/renderer.h"
#include "platform/scene/component.h"
#include "platform/vendors/social.h"

namespace Vantrel::Kestova {

/// Any callback may be empty.
class ScreenshotController final : public Component {
public:
    struct SaveCallbacks {
        std::function<void()> onPermissionRequested, onPermissionDenied, onSuccess, onError;
    };

    /// Captures at the end of this frame, replacing an earlier capture of the same id.
    void TakeAScreenshot(std::string screenshotId, std::function<void()> onComplete);
    /// `isRetry` says that the permission was asked for already. While a save runs, another is refused and reports
    /// nothing.
    void SaveScreenshots(const SaveCallbacks& callbacks, bool isRetry);
    void ShareScreenshots(Vendors::ShareSheet::Callback callback) const;
    void ClearScreenshots() { screenshots_.clear(); }

    [[nodiscard]] bool CanOpenAppSettings() const;
    void OpenAppSettings() const;

private:
    Routine Capture(std::string screenshotId, std::function<void()> onComplete);
    void ReportSave(const SaveCallbacks& callbacks) const;

    OrderedMap<std::string, std::shared_ptr<const Screenshot>> screenshots_;
    /// The saves that are still running.
    int screenshotSaveCount_ = 0;
    bool allSaved_ = false;
};

class Share final : public Component {
public:
    void OnAndroidTextSharingClick(std::string subject, std::string body);
};

}  // namespace Vantrel::Kestova

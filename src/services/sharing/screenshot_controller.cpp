/*
 * Keeps screen captures in memory by id and hands them to the gallery or the share sheet.
 * TakeAScreenshot fills the map through the Capture routine, so a capture can be saved or shared
 * from its onComplete on. SaveScreenshots settles the permission first, then counts the running
 * saves down to one common report.
 */
#include "services/sharing/screenshot_controller.h"

#include "platform/base/log.h"
#include "platform/device/device.h"
#include "services/social/facebook_utilities.h"

namespace Vantrel::Kestova {
namespace {

using Vendors::Gallery;

// The strings are taken by value because the routine outlives the call that starts it; references
// could dangle after the wait.
Routine ShareText(std::string subject, std::string body) {
    co_await EndOfFrame();
    Vendors::ShareSheet::Current().ShareText("Share Via", subject, body);
}

}  // namespace

void ScreenshotController::TakeAScreenshot(std::string screenshotId, std::function<void()> onComplete) {
    StartRoutine(Capture(std::move(screenshotId), std::move(onComplete)));
}

Routine ScreenshotController::Capture(std::string screenshotId, std::function<void()> onComplete) {
    co_await EndOfFrame();
    screenshots_[screenshotId] = std::make_shared<Screenshot>(Renderer::Capture());
    if (onComplete) onComplete();
}

void ScreenshotController::SaveScreenshots(const SaveCallbacks& callbacks, bool isRetry) {
    Gallery& gallery = Gallery::Current();
    if (const auto permission = gallery.CheckPermission(); permission != Gallery::Permission::Granted) {
        // The permission is asked for at most once: a retry that still lacks it goes to
        // onPermissionDenied.
        const bool ask = !isRetry && permission == Gallery::Permission::ShouldAsk;
        if (ask) gallery.RequestPermission();
        if (const auto& callback = ask ? callbacks.onPermissionRequested : callbacks.onPermissionDenied) callback();
        return;
    }
    if (screenshotSaveCount_ != 0) return Log::Warning("Already attempting to save screenshot");

    // The full count is set before the first save starts, so an early answer cannot bring it to
    // zero too soon. Three captures count 3, 2, 1, 0, and the last answer reports.
    screenshotSaveCount_ = static_cast<int>(screenshots_.size());
    allSaved_ = !screenshots_.empty();
    // With no captures allSaved_ is false, so this reports a failure and calls onError.
    if (screenshots_.empty()) return ReportSave(callbacks);
    const auto onSaved = Guard(this, [this, callbacks](bool saved) {
        // One failed save turns the whole report into a failure.
        allSaved_ = allSaved_ && saved;
        if (--screenshotSaveCount_ == 0) ReportSave(callbacks);
    });
    for (const auto& [id, screenshot] : screenshots_) {
        gallery.Save(Device::Facts().productName, FacebookSDK::ToPictureFile(*screenshot, ImageFormat::Jpeg), onSaved);
    }
}

void ScreenshotController::ReportSave(const SaveCallbacks& callbacks) const {
    if (allSaved_) {
        Device::ShowToast("Your screenshot has been saved", "common.screenshot.success.message");
    } else {
        Device::ShowToast("Failed to save your screenshot", "common.screenshot.failed.message");
    }
    if (const auto& callback = allSaved_ ? callbacks.onSuccess : callbacks.onError) callback();
}

void ScreenshotController::ShareScreenshots(Vendors::ShareSheet::Callback callback) const {
    std::vector<Screenshot> pictures;
    for (const auto& [id, screenshot] : screenshots_) pictures.push_back(*screenshot);
    FacebookSDK::Utilities::ShareScreenshot(std::move(callback), pictures);
}

bool ScreenshotController::CanOpenAppSettings() const { return Gallery::Current().CanOpenSettings(); }

void ScreenshotController::OpenAppSettings() const {
    if (CanOpenAppSettings()) Gallery::Current().OpenSettings();
}

void Share::OnAndroidTextSharingClick(std::string subject, std::string body) {
    StartRoutine(ShareText(std::move(subject), std::move(body)));
}

}  // namespace Vantrel::Kestova

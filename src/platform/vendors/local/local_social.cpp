// One test account; a share sheet that writes to "shared" in the profile; the pictures folder as the gallery.
#include <fmt/core.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include "platform/base/loop.h"
#include "platform/device/device.h"
#include "platform/device/files.h"
#include "platform/device/preferences.h"
#include "platform/device/profile.h"
#include "platform/device/settings.h"
#include "platform/vendors/local/stand_in.h"
#include "platform/vendors/sheet.h"
#include "platform/vendors/social.h"

namespace Vantrel::Vendors {
namespace {

using namespace StandIn;

constexpr std::string_view kLoginPreference = "standIn.social.loggedIn";
constexpr std::string_view kPermissionPreference = "standIn.gallery.permission";

/// A smiling face, as a PNG of 128 by 128.
std::string Portrait() {
    QImage image(128, 128, QImage::Format_RGB32);
    image.fill(0x5b8def);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Each oval is painted over the ones before it, so the order matters. The first reaches down
    // to 180, and the image cuts it off at 128.
    const std::pair<QRgb, QRect> ovals[] = {{0xffd95a, {16, 90, 96, 90}},
                                            {0x3b2a20, {32, 20, 64, 64}},
                                            {0xffd9b3, {37, 36, 54, 56}},
                                            {0x3b2a20, {51, 58, 6, 7}},
                                            {0x3b2a20, {71, 58, 6, 7}}};
    for (const auto& [color, box] : ovals) {
        painter.setBrush(QColor(color));
        painter.drawEllipse(box);
    }
    painter.setBrush(QColor(0xb5523b));
    // Qt counts angles in sixteenths of a degree from three o'clock, and a negative span runs
    // clockwise, so this fills the lower half of the box.
    painter.drawChord(54, 64, 20, 18, 0, -180 * 16);
    painter.end();

    QBuffer file;
    image.save(&file, "png");
    return file.data().toStdString();
}

/// A file name may keep its dots, but leads to no other folder.
bool WriteInto(const std::string& folder, const SharedFile& file) {
    // The name is tested first, so a refused one writes nothing and comes back as false, just like
    // a failed write.
    return file.name.find('/') == std::string::npos && Files::WriteAtomically(folder + "/" + file.name, file.bytes);
}

// The login is a preference but the start is a member, so a new object reports nobody logged in
// until its own Init has succeeded, whatever the preference says.
class LocalSocialNetwork final : public SocialNetwork {
public:
    bool IsInitialized() const override { return initialized_; }
    // `onComplete` runs after a failed start too, so the caller has to ask IsInitialized. While
    // the step stalls it does not run.
    void Init(std::function<void()> onComplete, std::function<void(bool)> onGameShown) override {
        onGameShown_ = std::move(onGameShown);
        Answer(this, Step::socialStart, [this, onComplete](bool ok) {
            initialized_ = ok;
            onComplete();
        });
    }
    void ActivateApp() override { calls_.Append("activate app"); }
    void FetchDeferredAppLinkData() override { calls_.Append("fetch deferred app link"); }
    void SetAdvertiserTrackingEnabled(bool enabled) override {
        calls_.Append(fmt::format("advertiser tracking {}", enabled));
    }

    std::optional<AccessToken> CurrentAccessToken() const override {
        if (!initialized_ || !Preferences::GetInt(kLoginPreference)) return std::nullopt;
        // Read at each call, so the token follows the setting: the id "42" gives "test-token-42".
        const std::string userId = Settings::Text("standIns.social.userId");
        return AccessToken{"test-token-" + userId, userId};
    }

    void LogInWithReadPermissions(const std::vector<std::string>&,
                                  std::function<void(const std::string&)> done) override {
        // Posted, so that the error does not arrive inside this call. Returning here also keeps
        // `onGameShown_` from being called before Init has stored it.
        if (!initialized_) return Dispatcher::Post(this, [done] { done("The social network has not started"); });
        onGameShown_(false);
        Sheet::Open({SheetKind::SocialLogin, Settings::Text("standIns.social.name")},
                    Guard(this, [this, done](bool accepted) {
                        onGameShown_(true);
                        Answer(this, Step::socialLogin, [accepted, done](bool ok) {
                            // Stored before `done`, so that the callback already finds the new
                            // state in IsLoggedIn. A refusal or a failure stores 0, which also
                            // ends an earlier login.
                            Preferences::SetInt(kLoginPreference, accepted && ok);
                            // A refusal gives an empty text, just as a success does; IsLoggedIn
                            // tells the two apart.
                            done(accepted && !ok ? kFailure : "");
                        });
                    }));
    }

    void Get(const std::string& path, std::function<void(const GraphResult&)> done) override {
        // The lookup waits for the answer, so what counts is who is logged in then, not at the
        // time of the call.
        Answer(this, Step::socialGraph,
               [this, path, done](bool ok) { done(ok ? Lookup(path) : GraphResult{kFailure}); });
    }

private:
    GraphResult Lookup(const std::string& path) const {
        if (!IsLoggedIn()) return {"Nobody is logged in"};
        // A prefix is enough, so a path with a query behind it still gets the picture. Other paths
        // get the name, or an empty dictionary without an error if none is set.
        if (path.starts_with("me/picture")) return {.texture = Portrait()};
        const std::string name = Settings::Text("standIns.social.name");
        return name.empty() ? GraphResult() : GraphResult{.resultDictionary = {{"name", name}}};
    }

    bool initialized_ = false;
    std::function<void(bool)> onGameShown_;
    LineFile calls_{Profile::Path("reports/social.log")};
};

class LocalShareSheet final : public ShareSheet {
public:
    bool TargetExists(const std::string&) const override { return Settings::Flag("standIns.social.appInstalled"); }

    void ShareFiles(const std::string& packageName, std::vector<SharedFile> files, Callback done) override {
        // The files are copied into the callback because the sheet may be answered long after this
        // call has returned.
        Sheet::Open({SheetKind::Share}, Guard(this, [this, packageName, files, done](bool accepted) {
                        Answer(this, Step::share, [=](bool ok) {
                            // A refusal names no target, while a failed write below gives false
                            // together with the package name.
                            if (!accepted) return done(false, std::nullopt);
                            // The first failure stops the writing but takes nothing back: if the
                            // second of three files fails, the first stays and the third is not
                            // tried.
                            for (const SharedFile& file : files) ok = ok && WriteInto(Profile::Path("shared"), file);
                            done(ok, packageName);
                        });
                    }));
    }

    void ShareText(const std::string&, const std::string& subject, const std::string& body) override {
        // The subject "Hi" and the body "Look" become "Hi", an empty line and "Look". The outcome
        // is dropped, as the interface has no callback for it.
        ShareFiles({}, {{"text.txt", subject + "\n\n" + body}}, [](bool, const auto&) {});
    }
};

class LocalGallery final : public Gallery {
public:
    Permission CheckPermission() const override {
        // A missing key means that the question was never answered; a stored 0 is a refusal.
        if (!Preferences::HasKey(kPermissionPreference)) return Permission::ShouldAsk;
        return Preferences::GetInt(kPermissionPreference) ? Permission::Granted : Permission::Denied;
    }
    void RequestPermission() override {
        // The callback uses nothing of this object, so it needs no Guard. It overwrites an earlier
        // answer, which is how a refusal can turn into a grant.
        Sheet::Open({SheetKind::GalleryPermission},
                    [](bool allowed) { Preferences::SetInt(kPermissionPreference, allowed); });
    }
    bool CanOpenSettings() const override { return Settings::Flag("standIns.gallery.hasSettingsPage"); }
    /// The permission is all that the page would hold.
    void OpenSettings() override { RequestPermission(); }

    void Save(const std::string& album, SharedFile file, std::function<void(bool)> done) override {
        // The album becomes part of a path, so it goes through SafeName, while WriteInto checks
        // the file's own name.
        const std::string folder = Device::PicturesFolder() + "/" + Files::SafeName(album);
        Answer(this, Step::gallery,
               [folder, file = std::move(file), done](bool ok) { done(ok && WriteInto(folder, file)); });
    }
};

}  // namespace

SocialNetwork& SocialNetwork::Current() { return Instance<LocalSocialNetwork>(); }

ShareSheet& ShareSheet::Current() { return Instance<LocalShareSheet>(); }

Gallery& Gallery::Current() { return Instance<LocalGallery>(); }

}  // namespace Vantrel::Vendors

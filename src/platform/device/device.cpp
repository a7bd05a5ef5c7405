/*
 * Answers questions about the machine and passes links and clipboard text to Qt, or keeps them in
 * memory when HasDesktop says no. What it remembers lives in two engine locals, so it starts
 * afresh with each engine: the facts, and a State that also holds the toasts nobody has heard yet.
 */
#include "platform/device/device.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>

#include "platform/base/engine_local.h"
#include "platform/base/signal.h"
#include "platform/device/profile.h"
#include "platform/device/settings.h"

namespace Vantrel::Device {
namespace {

constexpr size_t kMostHeldToasts = 4;

struct FoundFacts : DeviceFacts {
    FoundFacts() {
        packageIdentifier = Settings::Text("app.packageIdentifier");
        installerName = Settings::Text("app.installerName");
        version = KESTOVA_VERSION;
        model = (QSysInfo::prettyProductName() + " " + QSysInfo::currentCpuArchitecture()).toStdString();
        // The part after the underscore: "de_AT" gives "AT", and "C" gives nothing.
        region = QLocale::system().name().section('_', 1, 1).toStdString();
    }
};
EngineLocal<FoundFacts> facts;

struct State {
    std::string identifier;
    std::string clipboard;
    std::string launchLink;
    std::vector<std::string> links;
    Signal<const ToastRequest&> toastRequested;
    std::vector<ToastRequest> heldToasts;
};
EngineLocal<State> state;

}  // namespace

DeviceFacts& Facts() { return *facts; }

std::string UniqueIdentifier() {
    constexpr std::string_view kFile = "device-id";
    std::string& identifier = state->identifier;
    // Answers whether the text is a UUID. It sets `identifier` either way, but a new one replaces
    // that when Load fails. Later calls answer from the state without reading the profile.
    const auto read = [&](const std::string& text) {
        identifier = text;
        return !QUuid::fromString(QString::fromStdString(text)).isNull();
    };
    if (identifier.empty() && !Profile::Load(kFile, "device", read)) {
        identifier = NewGuid();
        Profile::Save(kFile, identifier);
    }
    return identifier;
}

std::string NewGuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(); }

bool HasDesktop() {
    // The cast gives null for no application or one without a GUI, and platformName is then not
    // asked.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
           QGuiApplication::platformName() != "offscreen";
}

std::string PicturesFolder() {
    return HasDesktop() ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation).toStdString()
                        : Profile::Path("Pictures");
}

void SetClipboardText(const std::string& text) {
    state->clipboard = text;
    if (HasDesktop()) QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

std::optional<std::string> ClipboardText() {
    const std::string text = HasDesktop() ? QGuiApplication::clipboard()->text().toStdString() : state->clipboard;
    return text.empty() ? std::nullopt : std::optional(text);
}

bool OpenLink(const std::string& link) {
    // The desktop's opener claims success for any link at all, and would run a local file.
    const QUrl url(QString::fromStdString(link));
    if (!url.isValid() || !Facts().linkSchemes.contains(url.scheme().toStdString())) return false;
    if (HasDesktop()) return QDesktopServices::openUrl(url);
    state->links.push_back(link);
    return true;
}

const std::vector<std::string>& RecordedLinks() { return state->links; }

std::string& LaunchLink() { return state->launchLink; }

void ShowToast(std::string text, std::string textKey) {
    ToastRequest request{std::move(text), std::move(textKey)};
    // Toasts are held only while nobody listens; once four are waiting, further ones are dropped,
    // so the oldest stay.
    if (!state->toastRequested.Empty()) {
        state->toastRequested.Raise(request);
    } else if (state->heldToasts.size() < kMostHeldToasts) {
        state->heldToasts.push_back(std::move(request));
    }
}

void ListenForToasts(Owner owner, std::function<void(const ToastRequest&)> listener) {
    state->toastRequested.Add(owner, listener);
    // The list is emptied before the listener runs, and the listener is already registered, so a
    // toast that it asks for in turn goes through the signal and leaves this loop undisturbed.
    for (const ToastRequest& request : std::exchange(state->heldToasts, {})) listener(request);
}

}  // namespace Vantrel::Device

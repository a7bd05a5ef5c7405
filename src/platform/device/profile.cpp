#include "platform/device/profile.h"

#include <QDateTime>
#include <QStandardPaths>
#include <set>

#include "platform/base/engine_local.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/device/device.h"
#include "platform/device/files.h"

namespace Vantrel {
namespace {

struct State : Object {
    std::optional<TemporaryFolder> temporary;
    std::string folder;
    std::optional<LineFile> log;
    /// Damaged files that could not be set aside, and so must not be written over.
    std::set<std::string, std::less<>> untouchable;
    bool toldOfFailedSave = false;
};
EngineLocal<State> state;

}  // namespace

void Profile::Use(std::string folder) { state->folder = std::move(folder); }

std::string Profile::DefaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() + "/kestova";
}

const std::string& Profile::Folder() {
    if (state->folder.empty()) state->folder = state->temporary.emplace().Path();
    return state->folder;
}

std::string Profile::Path(std::string_view name) { return fmt::format("{}/{}", Folder(), name); }

namespace {

std::string CopyOf(std::string_view name) { return fmt::format("{}{}", name, Profile::kCopySuffix); }

/// True when the file is there and `read` takes its text.
bool ReadFile(const std::string& path, const std::function<bool(const std::string&)>& read) {
    try {
        if (const auto text = Files::Read(path); text && read(*text)) return true;
    } catch (const std::exception&) {
        // The message is left out of the log: it may quote the file, and the file may hold a login.
    }
    return false;
}

}  // namespace

bool Profile::Load(std::string_view name, std::string_view what, const std::function<bool(const std::string&)>& read) {
    const std::string path = Path(name), copy = Path(CopyOf(name));
    const bool there = Files::Exists(path);
    if (!there && !Files::Exists(copy)) return false;
    if (there && ReadFile(path, read)) return true;

    // A file that cannot even be read may be whole: it is never written over, nor set aside.
    const bool unreadable = there && !Files::Read(path);
    const bool setAside = there && !unreadable && Files::SetAside(path);
    if (there && !setAside) state->untouchable.emplace(name);
    if (ReadFile(copy, read)) {
        Log::Warning("Profile: {} is {}; its last good copy was read instead", path, there ? "damaged" : "missing");
        if (!there || setAside) (void)Files::WriteAtomically(path, Files::Read(copy).value_or(""));
        Device::ShowToast("Some saved data was damaged and has been restored from its last good copy.",
                          fmt::format("device.profile.recovered.{}", what));
        return true;
    }
    Log::Warning("Profile: {} is damaged and has no good copy; it was {}, and the game goes on without it", path,
                 setAside ? "set aside" : "left as it was");
    Device::ShowToast("Some saved data was damaged and could not be recovered.",
                      fmt::format("device.profile.lost.{}", what));
    return false;
}

bool Profile::Save(std::string_view name, std::string_view bytes) {
    if (!state->untouchable.contains(name) && Files::WriteAtomically(Path(name), bytes)) {
        // The copy is only a second chance: the save stands without it.
        (void)Files::WriteAtomically(Path(CopyOf(name)), bytes);
        return true;
    }
    if (!std::exchange(state->toldOfFailedSave, true)) {
        Log::Warning("Profile: cannot write {}", Path(name));
        Device::ShowToast("Your progress cannot be saved: the profile folder cannot be written to.",
                          "device.profile.readOnly");
    }
    return false;
}

void Profile::StartLog() {
    if (state->log) return;
    state->log.emplace(Path("kestova.log"));
    Log::AddSink(&*state, [](LogLevel level, std::string_view line) {
        constexpr std::string_view kLevels[] = {"info", "warning", "error"};
        const QString time =
            QDateTime::fromMSecsSinceEpoch(Time::UnixMilliseconds(), Qt::UTC).toString(Qt::ISODateWithMs);
        state->log->Append(fmt::format("{} {}: {}", time.toStdString(), kLevels[static_cast<int>(level)], line));
    });
}

}  // namespace Vantrel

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

bool Profile::Load(std::string_view name, const std::function<bool(const std::string&)>& read) {
    const std::string path = Path(name);
    if (!Files::Exists(path)) return false;
    try {
        if (const auto text = Files::Read(path); text && read(*text)) return true;
    } catch (const std::exception&) {
        // The message is left out of the log: it may quote the file, and the file may hold a login.
    }
    if (Files::SetAside(path)) {
        Log::Warning("Profile: {} is damaged; it was set aside, and the game goes on without it", path);
        Device::ShowToast("Some saved data was damaged and has been set aside.", "device.profile.damaged");
    } else {
        state->untouchable.emplace(name);
        Log::Warning("Profile: {} is damaged; it was left as it was, and the game goes on without it", path);
        Device::ShowToast("Some saved data was damaged and has been left as it was.", "device.profile.damagedKept");
    }
    return false;
}

bool Profile::Save(std::string_view name, std::string_view bytes) {
    if (!state->untouchable.contains(name) && Files::WriteAtomically(Path(name), bytes)) return true;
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

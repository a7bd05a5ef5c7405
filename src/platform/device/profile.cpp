#include "platform/device/profile.h"

#include <QDateTime>
#include <QStandardPaths>
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

#include "platform/base/engine_local.h"
#include "platform/base/log.h"
#include "platform/base/loop.h"
#include "platform/base/time.h"
#include "platform/device/device.h"
#include "platform/device/files.h"

namespace Vantrel {
namespace {

/// Writes files on a thread of its own, in the order they were given.
class Writer {
public:
    ~Writer() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void Add(std::string path, std::string copy, std::string bytes) {
        {
            const std::scoped_lock lock(mutex_);
            const auto waiting = std::ranges::find(queue_, path, &Job::path);
            if (waiting != queue_.end()) {
                waiting->bytes = std::move(bytes);
            } else {
                queue_.push_back({std::move(path), std::move(copy), std::move(bytes)});
            }
            if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        }
        wake_.notify_all();
    }

    /// Waits until the file at `path`, or every file when it is empty, is written.
    void Finish(std::string_view path = {}) {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] {
            if (path.empty()) return queue_.empty() && writing_.empty();
            return writing_ != path && std::ranges::find(queue_, path, &Job::path) == queue_.end();
        });
    }

    /// The paths that could not be written since the last call.
    std::vector<std::string> TakeFailures() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(failures_, {});
    }

private:
    struct Job {
        std::string path, copy, bytes;
    };

    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;
            const Job job = std::move(queue_.front());
            queue_.pop_front();
            writing_ = job.path;
            lock.unlock();
            const bool written = Files::WriteAtomically(job.path, job.bytes);
            // The copy is only a second chance: the save stands without it.
            if (written) (void)Files::WriteAtomically(job.copy, job.bytes);
            lock.lock();
            writing_.clear();
            if (!written) failures_.push_back(job.path);
            done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<Job> queue_;
    std::vector<std::string> failures_;
    /// The path of the file being written.
    std::string writing_;
    bool stopping_ = false;
    std::thread thread_;
};

struct State : Object {
    State() { Loop::On(Phase::Cleanup).Add(this, &State::ReportFailures); }

    void ReportFailures();

    std::optional<TemporaryFolder> temporary;
    std::string folder;
    std::optional<LineFile> log;
    /// Damaged files that could not be set aside, and so must not be written over.
    std::set<std::string, std::less<>> untouchable;
    bool toldOfFailedSave = false;
    /// Last, so that it has written everything before the rest goes.
    Writer writer;
};
EngineLocal<State> state;

/// Tells the player of the first save that failed.
void ReportFailedSave(const std::string& path) {
    if (std::exchange(state->toldOfFailedSave, true)) return;
    Log::Warning("Profile: cannot write {}", path);
    Device::ShowToast("Your progress cannot be saved: the profile folder cannot be written to.",
                      "device.profile.readOnly");
}

void State::ReportFailures() {
    for (const std::string& path : writer.TakeFailures()) ReportFailedSave(path);
}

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
    state->writer.Finish(Path(name));
    state->ReportFailures();
    if (!state->untouchable.contains(name) && Files::WriteAtomically(Path(name), bytes)) {
        // The copy is only a second chance: the save stands without it.
        (void)Files::WriteAtomically(Path(CopyOf(name)), bytes);
        return true;
    }
    ReportFailedSave(Path(name));
    return false;
}

void Profile::SaveSoon(std::string_view name, std::string bytes) {
    if (state->untouchable.contains(name)) return ReportFailedSave(Path(name));
    state->writer.Add(Path(name), Path(CopyOf(name)), std::move(bytes));
}

void Profile::FinishSaving() {
    state->writer.Finish();
    state->ReportFailures();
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

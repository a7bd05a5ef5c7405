/*
 * Damages, rewrites or searches files under the profile folder for a script's `profile` step, and
 * can make the folder read-only. For cut, write and has, a pattern is first resolved to a list of
 * files, and an empty list fails the step. Locking gathers the paths, restricts them, then tries a
 * write to prove that the restriction holds. The same list of paths serves to undo it on
 * destruction.
 */
#include "profile_files.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/device/files.h"
#include "sight.h"

namespace Vantrel::Drive {
namespace {

namespace fs = std::filesystem;

/// A file system without the flag leaves only the permissions, which root passes; the lock's probe finds that out.
void SetImmutable(const std::string& path, bool immutable) {
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return;
    int flags = 0;
    // The current flags are read first so that only the immutable bit changes; if either call
    // fails, the file is left as it was.
    if (ioctl(file, FS_IOC_GETFLAGS, &flags) == 0) {
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        ioctl(file, FS_IOC_SETFLAGS, &flags);
    }
    close(file);
}

/// The profile's files whose paths from its folder match the pattern; a step that names none fails.
std::vector<fs::path> Matching(const Driver& driver, const std::string& pattern) {
    const fs::path folder = driver.options.game.profile;
    std::vector<fs::path> found;
    std::error_code none;
    for (const auto& entry : fs::recursive_directory_iterator(folder, none)) {
        const std::string relative = entry.path().lexically_relative(folder).string();
        // With FNM_PATHNAME a `*` does not cross a slash: `*.txt` matches `a.txt` but not
        // `sub/a.txt`.
        if (entry.is_regular_file() && fnmatch(pattern.c_str(), relative.c_str(), FNM_PATHNAME) == 0)
            found.push_back(entry.path());
    }
    if (found.empty()) throw StepFailure(fmt::format("the profile has no file '{}'", pattern));
    return found;
}

void Replace(const fs::path& path, std::string_view bytes) {
    if (!Files::WriteAtomically(path.string(), bytes)) throw StepFailure("cannot write " + path.string());
}

void ProfileStep(Driver& driver, const Step& step) {
    const std::string& action = step.Text(0);
    if (action == "lock") return driver.LockProfile();
    if (action == "cut") {
        for (const fs::path& path : Matching(driver, step.Text(1))) {
            const std::string text = Files::Read(path.string()).value_or("");
            // Keeps the first half in bytes, rounded down: 9 bytes become 4, and a single byte
            // leaves an empty file.
            Replace(path, text.substr(0, text.size() / 2));
        }
    } else if (action == "write") {
        for (const fs::path& path : Matching(driver, step.Text(1))) Replace(path, step.Text(2));
    } else if (action == "has") {
        const std::string wanted = step.arguments.size() > 2 ? step.Text(2) : "*";
        for (const fs::path& path : Matching(driver, step.Text(1))) {
            // One matching file is enough; without a text the pattern `*` is used.
            if (Matches(Files::Read(path.string()).value_or(""), wanted)) return;
        }
        throw StepFailure(fmt::format("no file '{}' of the profile holds \"{}\"", step.Text(1), wanted));
    } else {
        throw StepFailure(fmt::format("'profile {}' is not a step", action));
    }
}

}  // namespace

FolderLock::FolderLock(const std::string& folder) {
    std::error_code none;
    paths_.push_back(folder);
    for (const auto& entry : fs::recursive_directory_iterator(folder, none)) paths_.push_back(entry.path());
    Set(true);
    const std::string probe = folder + "/.probe";
    if (Files::WriteAtomically(probe, "")) {
        fs::remove(probe, none);
        // The destructor does not run for an object whose constructor throws, so the lock must be
        // undone here.
        Set(false);
        throw StepFailure("the profile cannot be made read-only on this file system");
    }
}

FolderLock::~FolderLock() { Set(false); }

void FolderLock::Set(bool locked) {
    for (const std::string& path : paths_) {
        const bool folder = fs::is_directory(path);
        // An immutable file refuses chmod, so the flag goes before the mode when unlocking and
        // comes after it when locking.
        if (!locked) SetImmutable(path, false);
        chmod(path.c_str(), folder ? (locked ? 0500 : 0700) : (locked ? 0400 : 0600));
        if (locked && geteuid() == 0) SetImmutable(path, true);
    }
}

void AddProfileStep(StepTable& steps) { steps["profile"] = ProfileStep; }

}  // namespace Vantrel::Drive

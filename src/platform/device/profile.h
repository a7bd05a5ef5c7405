// The profile: the one folder that holds a player's preferences, saves and logs.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Vantrel::Profile {

/// Chooses the folder, before anything reads it. Unless it is chosen it is a temporary one that goes with the engine,
/// so that no test ever touches a real player's files.
void Use(std::string folder);
/// The folder in the user's data folder, for `Use`.
[[nodiscard]] std::string DefaultFolder();

[[nodiscard]] const std::string& Folder();
[[nodiscard]] std::string Path(std::string_view name);

/// Beside each file that `Save` writes, the same text under this suffix: the last good copy.
inline constexpr std::string_view kCopySuffix = ".good";

/// Hands a file's text to `read`, when there is such a file. If `read` answers false or throws, the file is damaged:
/// it is set aside (or, where that fails, left as it is and never written over), and its last good copy is read
/// instead and put back in its place. The player is told what was recovered, or what could not be, by the texts
/// "device.profile.recovered.WHAT" and "device.profile.lost.WHAT". A file that cannot be read is never set aside.
/// True when the file, or its copy, was read.
bool Load(std::string_view name, std::string_view what, const std::function<bool(const std::string&)>& read);
/// Writes a file atomically, and then its last good copy. The player is told of the first failure.
bool Save(std::string_view name, std::string_view bytes);
/// Saves as `Save` does, on a thread of its own, so that a frame never waits for the disk. Of the texts given for one
/// file before it is written, only the last is written. A failure is told at the end of a frame.
void SaveSoon(std::string_view name, std::string bytes);
/// Waits until every file that `SaveSoon` was given is written. `Save` waits first for the file that it writes, so that
/// an older text never overwrites its own.
void FinishSaving();

/// From now on the log also goes to the size-limited "kestova.log".
void StartLog();

}  // namespace Vantrel::Profile

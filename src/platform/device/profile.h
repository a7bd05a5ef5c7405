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

/// Hands a file's text to `read`, when there is such a file. If `read` answers false or throws, the file is set aside
/// and the player is told. True when the file was read.
bool Load(std::string_view name, const std::function<bool(const std::string&)>& read);
/// Writes a file atomically. The player is told of the first failure.
bool Save(std::string_view name, std::string_view bytes);

/// From now on the log also goes to the size-limited "kestova.log".
void StartLog();

}  // namespace Vantrel::Profile

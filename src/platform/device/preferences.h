// Small values that the game remembers from one run to the next.
#pragma once

#include <string>
#include <string_view>

namespace Vantrel::Preferences {

[[nodiscard]] bool HasKey(std::string_view key);
/// The fallback answers for a missing key, and for a value that is not of the kind asked for.
[[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {});
[[nodiscard]] int GetInt(std::string_view key, int fallback = 0);
[[nodiscard]] float GetFloat(std::string_view key, float fallback = 0);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Changes reach the profile at the end of their frame, written on a thread of their own so that the frame does not
/// wait for the disk, and at shutdown; this writes them now.
void Save();

}  // namespace Vantrel::Preferences

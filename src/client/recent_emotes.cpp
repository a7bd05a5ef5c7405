/*
 * Keeps the order of emotes as JSON text in one preference. Sorted builds a screen's list from it,
 * Sent changes that list and writes it back, and PlaceOf finds an emote's position in it.
 */
#include "client/recent_emotes.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/base/strings.h"
#include "platform/device/preferences.h"

namespace Vantrel::Kestova {

std::vector<std::string> RecentEmotes::Stored() {
    const std::string text = Preferences::GetString(kPreference);
    // The shortest array, "[]", has two characters, so shorter text is not parsed.
    if (text.size() <= 1) return {};
    // With exceptions off, malformed text gives a discarded value, which fails the array test
    // below.
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_array()) return {};
    std::vector<std::string> emotes;
    for (const auto& entry : list) {
        if (!entry.is_string()) return {};
        emotes.push_back(entry.get<std::string>());
    }
    return emotes;
}

std::vector<std::string> RecentEmotes::Sorted(std::vector<std::string> shown,
                                              const std::vector<std::string>& unlocked) {
    if (std::vector<std::string> stored = Stored(); !stored.empty()) shown = std::move(stored);
    for (const std::string& emote : unlocked) {
        // Stored A, B with unlocked B, C, D gives D, C, A, B.
        if (std::find(shown.begin(), shown.end(), emote) == shown.end()) shown.insert(shown.begin(), emote);
    }
    return shown;
}

void RecentEmotes::Sent(std::vector<std::string>& list, const std::string& emote) {
    if (const auto found = std::find(list.begin(), list.end(), emote); found != list.end()) list.erase(found);
    list.insert(list.begin(), emote);
    Preferences::SetString(kPreference, nlohmann::json(list).dump());
}

int RecentEmotes::PlaceOf(const std::vector<std::string>& list, std::string_view emote) {
    // Matches by containment, so "wave" also finds an earlier entry "big_wave".
    const auto found = std::find_if(list.begin(), list.end(),
                                    [emote](const std::string& entry) { return Strings::Contains(entry, emote); });
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace Vantrel::Kestova

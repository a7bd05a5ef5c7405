// The emotes that the player sent, most recent first: the match's emote panel and the result's emote row both list
// their emotes in this order, kept in one preference across matches and launches.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Kestova {

class RecentEmotes {
public:
    /// A JSON array of emote names, most recent first.
    static constexpr std::string_view kPreference = "game.sorted.used.emotes";

    /// The stored list; empty when the preference holds one character or less, or anything but an array of names.
    [[nodiscard]] static std::vector<std::string> Stored();
    /// The order of a screen's emotes: the stored list, or `shown` when none is stored, with each unlocked emote that
    /// it lacks put in front, one after another in the unlocked list's order, so that the last of them comes first.
    [[nodiscard]] static std::vector<std::string> Sorted(std::vector<std::string> shown,
                                                         const std::vector<std::string>& unlocked);
    /// Moves the emote to the front of `list` (its first entry taken out when there is one) and stores the whole
    /// list, which nothing else bounds.
    static void Sent(std::vector<std::string>& list, const std::string& emote);
    /// Where an emote's tile goes: the place of the first entry that holds its name; -1 for none.
    [[nodiscard]] static int PlaceOf(const std::vector<std::string>& list, std::string_view emote);
};

}  // namespace Vantrel::Kestova

/*
 * Turns the loosely typed `playerData` of a leaderboard row into an `EntryLook` and puts that look
 * on the avatar widget. Reading and drawing are separate steps, so a caller whose data has another
 * shape can fill in a look itself and use only the drawing.
 */
#include "ui/events/entry_avatar.h"

#include <charconv>

#include "core/model/leaderboard.h"
#include "ui/social/avatar/player_avatar_frame_view_controller.h"

namespace Vantrel::Kestova::UI {
namespace {

const WireValue* Data(const model::LeaderboardPlayer& entry, const std::string& key) {
    return entry.playerData.Find(key);
}

std::string TextOf(const WireValue* value) {
    if (!value || value->IsNull()) return {};
    return value->IsString() ? value->Text() : value->ToString();
}

// Takes a number or a text of digits, so both 7 and "7" give 7. A text that does not begin with a
// number leaves the starting 1, because `from_chars` writes nothing when it fails.
int LevelOf(const WireValue* value) {
    int64_t level = 1;
    if (value && value->IsNumber()) level = value->Integer();
    if (value && value->IsString()) {
        const std::string text = value->Text();
        std::from_chars(text.data(), text.data() + text.size(), level);
    }
    return level < 1 ? 1 : static_cast<int>(level);
}

}  // namespace

EntryLook EntryLookOf(const model::LeaderboardPlayer& entry) {
    EntryLook look;
    if (const std::string frame = TextOf(Data(entry, "playerEquippedBorder")); !frame.empty()) {
        look.frame = frame;
        look.frameLevel = LevelOf(Data(entry, "playerEquippedBorderLevel"));
    }
    // The text "null" counts as no sparkle. An empty text passes this test but stays empty in the
    // look, which `ShowLookOnAvatar` also draws as none.
    if (const std::string sparkle = TextOf(Data(entry, "playerEquippedSparkle")); sparkle != "null") {
        look.sparkle = sparkle;
        look.sparkleLevel = LevelOf(Data(entry, "playerEquippedSparkleLevel"));
    }
    return look;
}

void ShowLookOnAvatar(PlayerAvatarFrameViewController& widget, const std::string& avatar, const EntryLook& look,
                      bool withLevels) {
    widget.SetAvatar(avatar);
    if (withLevels) widget.SetFrameLevel(look.frameLevel);
    widget.SetFrame(look.frame);
    if (look.sparkle.empty()) return widget.SetSparkleType({});
    if (withLevels) widget.SetSparkleLevel(look.sparkleLevel);
    widget.SetSparkleType(look.sparkle);
}

void ShowEntryOnAvatar(PlayerAvatarFrameViewController& widget, const model::LeaderboardPlayer& entry,
                       bool withLevels) {
    ShowLookOnAvatar(widget, entry.playerAvatar, EntryLookOf(entry), withLevels);
}

}  // namespace Vantrel::Kestova::UI

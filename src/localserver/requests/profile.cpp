// Requests that change how a player is named and looks.
#include <algorithm>

#include "localserver/limits.h"
#include "localserver/requests/router.h"
#include "platform/base/strings.h"

namespace Vantrel::Kestova::LocalServer {
namespace {

using namespace model;

// Checks the trimmed name, so "  Bob " becomes "Bob" and the outer spaces do not count towards the
// length. Nothing is charged or changed until the checks have passed.
void SetName(Ledger& ledger, const RequestSetName& request, ResponseSetName&) {
    Player& player = ledger.player;
    const std::string name = Strings::Trim(request.requestPlayerName);
    // Taking an unsigned char keeps std::isalnum defined for bytes above 127, and the first test
    // limits the answer to ASCII whatever the locale.
    const auto alphanumeric = [](unsigned char c) { return c < 0x80 && std::isalnum(c); };
    const auto allowed = [&](char c) { return alphanumeric(c) || Strings::Contains("_ .-", {&c, 1}); };
    Require(player.playerCanRename, Rummy::ERR_CANNOT_RENAME);
    // Punctuation is allowed but does not count towards the three: "a_b" is refused, "a_b1"
    // passes. The minimum also rules out an empty name.
    Require(std::ranges::all_of(name, allowed) && std::ranges::count_if(name, alphanumeric) >= 3,
            Rummy::ERR_NAME_NOT_ALPHANUMERIC);
    Require(name.size() <= kLongestName, Rummy::ERR_INPUT_TOO_LONG);
    // Keeping the same name neither costs gems nor uses up the free rename.
    if (name == player.playerName) return;

    if (!player.playerFreeRename) {
        // The price goes by the paid renames made so far, so the first one is looked up with 0;
        // the count rises only after the charge.
        ledger.Charge(Currency::GEMS, ledger.config.configCurrency->GetRenameGemCost(player.playerPaidRenameCount));
        ++player.playerPaidRenameCount;
    }
    player.playerFreeRename = false;
    player.playerName = name;
}

// Putting on what is already worn does not count for the achievement, while taking something off
// does. The comparison must come before the assignment, which makes both equal.
void Wear(Ledger& ledger, WireString& worn, const WireString& item) {
    if (worn != item) ledger.Count(AchievementType::CHANGE_BORDER_OR_AVATAR);
    worn = item.empty() ? WireString() : item;
}

void SetAvatar(Ledger& ledger, const RequestSetAvatar& request, ResponseSetAvatar&) {
    Player& player = ledger.player;
    // "fb" stands for the picture stored with the player and needs no unlocking. Without such a
    // picture it is treated like any other avatar name and must be among the unlocked ones.
    const bool social = request.requestPlayerAvatar == "fb" && !player.playerFBPicture.empty();
    Require(social || std::ranges::count(player.playerUnlockedAvatars, std::string(request.requestPlayerAvatar)) > 0,
            Rummy::ERR_AVATAR_NOT_UNLOCKED);
    Wear(ledger, player.playerAvatar, social ? player.playerFBPicture : request.requestPlayerAvatar);
}

void EquipBorder(Ledger& ledger, const RequestEquipBorder& request, ResponseEquipBorder&) {
    const WireString& frame = request.requestBorderType;
    // An empty name takes the border off, so it needs no ownership check.
    Require(frame.empty() || ledger.player.playerBorders.contains(frame), Rummy::ERR_BORDER_NOT_FOUND);
    Wear(ledger, ledger.player.playerEquippedBorder, frame);
}

void EquipSparkle(Ledger& ledger, const RequestEquipSparkle& request, ResponseEquipSparkle&) {
    const WireString& sparkle = request.requestSparkleType;
    Require(sparkle.empty() || ledger.player.playerSparkles.contains(sparkle), Rummy::ERR_SPARKLE_NOT_FOUND);
    // Set directly and not through Wear, so a change of sparkle does not count for the border and
    // avatar achievement.
    ledger.player.playerEquippedSparkle = sparkle.empty() ? WireString() : sparkle;
}

void SetCardDisplay(Ledger& ledger, const RequestSetCardDisplay& request, ResponseSetCardDisplay&) {
    const std::string display = Strings::ToUpper(request.requestPlayerCardDisplay);
    // The comparison is made in upper case, so "tiles" is accepted and stored as "TILES".
    Require(display == "CARDS" || display == "TILES", Common::ERR_INVALID_PARAMS);
    ledger.player.playerCardDisplay = display;
}

void SetPushToken(Ledger& ledger, const RequestSetFCMToken& request, ResponseSetFCMToken&) {
    Require(request.requestPlayerFCMToken.size() <= kLongestPushToken, Rummy::ERR_INPUT_TOO_LONG);
    ledger.player.playerFCMToken = request.requestPlayerFCMToken;
}

}  // namespace

void AddProfileRequests(Router& router) {
    router.Add(SetName);
    router.Add(SetAvatar);
    router.Add(EquipBorder);
    router.Add(EquipSparkle);
    router.Add(SetCardDisplay);
    router.Add(SetPushToken);
}

}  // namespace Vantrel::Kestova::LocalServer

/*
 * Fills the profile screen from a player's record and switches its statistics between all matches,
 * three-player and four-player games. Bind connects the buttons and then runs Initialize, which
 * hands the current player to DisplayPlayer for the portrait, name, rank and headline figures.
 * DisplayPlayer ends in RefreshInnerPanel, which chooses a set of statistics and passes it to
 * FillPanel; the toggle buttons enter at that same point. SlowUpdate renews only the money while
 * the screen is open.
 */
#include "ui/social/profile/player_profile_screen.h"

#include "client/game_client.h"
#include "client/player_controller.h"
#include "client/player_rank_name.h"
#include "events/leaderboard_controller.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/screens/clipboard.h"
#include "ui/framework/screens/rovavivu.h"
#include "ui/social/avatar/player_avatar_frame_view_controller.h"

namespace Vantrel::Kestova::UI {

namespace {

constexpr std::string_view kDefaultFrame = "default";

// Groups the thousands: 1250000 becomes "$1,250,000".
std::string Money(int64_t chips) { return "$" + FormatNumber(chips, "#,##0"); }

}  // namespace

std::string PlayerProfileScreenController::Percent(double part, double whole) {
    // Covers a player with no matches, where the division would have no meaning. Counts arrive as
    // doubles, so 3 of 8 is passed on as 0.375 and not cut to 0.
    if (whole <= 0) return "0%";
    return Rovavivu::PercentageString(part / whole, 1);
}

void PlayerProfileScreenController::Initialize(const PlayerProfileScreenOption& option) {
    option_ = option;
    // An early call only stores the option; the node lookups wait until Bind calls this again.
    if (!Started()) return;
    playerAvatar = Item<PlayerAvatarFrameViewController>("[Player Frame Avatar]");
    if (const Ref<PlayerController> player = GameClient::CurrentPlayer()) DisplayPlayer(*player, true);
}

void PlayerProfileScreenController::Bind() {
    if (const Ref<Node> backdrop = Item("[Background]")) {
        AddEventTrigger(backdrop, PointerEventType::PointerClick, this, [this] { Close(); });
    }
    BindClick("[Back Btn]", [this] { Close(); });
    BindClick("[PlayerNameEdit]", [this] { option_.onUsernameEdit(); });
    BindClick("[PlayerIconEdit]", [this] { option_.onAvatarEdit(); });
    BindClick("[OverallToggleBtn]", [this] { RefreshInnerPanel("Overall"); });
    BindClick("[3PToggleBtn]", [this] { RefreshInnerPanel("NORMAL_3P"); });
    BindClick("[4PToggleBtn]", [this] { RefreshInnerPanel("NORMAL_4P"); });
    // Does the part that Initialize skips before the start. It relies on Started being true by
    // now, or the screen would stay unfilled.
    Initialize(option_);
}

void PlayerProfileScreenController::DisplayPlayer(const PlayerController& player, bool editable) {
    SetText(Item("[PlayerNameInput]"), player.Name());
    if (playerAvatar) {
        playerAvatar->SetAvatar(player.Avatar());
        const std::string& frame = player.EquippedBorder();
        if (const int64_t* level = player.Borders().Find(frame)) playerAvatar->SetFrameLevel(static_cast<int>(*level));
        // An empty frame name in the record means the default frame.
        playerAvatar->SetFrame(frame.empty() ? std::string(kDefaultFrame) : frame);
        playerAvatar->SetSparkleType(player.EquippedSparkle());
    }
    SetText(Item("[Money]"), Money(player.Chips()));
    DisplayData("[Rank]", player.Level());
    const int rank = static_cast<int>(player.Rank());
    SetText(Item("[RankTitle]"), LocalizePlayerRanks::GetLocalizedFullPlayerRank(rank));
    SetImageFromSpriteLibrary(Item("[Player Rank Badge]"), "Rank Badge Icons",
                              PlayerRankName::GetShortRankName(rank) + "_rank_icon");
    SetActive(Item("[PlayerNameEdit]"), player.PlayerCanRename());
    SetActive(Item("[PlayerIconEdit]"), editable);

    const model::PlayerMatchStats& overall = *player.Model()->playerOverallMatchStats;
    DisplayData("[GamesPlayed]", overall.matchesPlayed);
    // This rate is shown as the record holds it and is not worked out from the match counts here.
    SetText(Item("[WinRate]"), Rovavivu::PercentageString(overall.movingWinRate, 1));
    // Burnt matches are left out of the average: 20 played with 4 burnt leaves 16, so 200
    // remaining points give 12.5. With none left a dash is shown.
    const int counted = overall.matchesPlayed - overall.matchesBurnt;
    SetText(Item("[AveragePoints]"),
            counted > 0 ? FormatNumber(static_cast<double>(overall.totalPointRemaining) / counted, "F1") : "-");
    RefreshInnerPanel("Overall");
}

void PlayerProfileScreenController::RefreshInnerPanel(const std::string& category) {
    Log::Info("Show Stats for {}", category);
    // Every mark is switched off first, so that at most one toggle is marked afterwards. The mark
    // is the button's first child, and a button without children is skipped.
    for (const char* toggle : {"[OverallToggleBtn]", "[4PToggleBtn]", "[3PToggleBtn]"}) {
        if (const Ref<Node> button = Item(toggle); button && button->ChildCount() > 0) {
            button->Child(0)->SetActive(false);
        }
    }
    const Ref<PlayerController> player = GameClient::CurrentPlayer();
    if (!player || !player->Model()) return;
    const model::Player& record = *player->Model();
    // Static, because stats may point to it; it stands in for statistics the player does not have.
    static const model::PlayerMatchStats kNone;
    const model::PlayerMatchStats* stats = record.playerOverallMatchStats.get();
    std::string_view marked = "[OverallToggleBtn]";
    if (category == "NORMAL_4P" || category == "NORMAL_3P") {
        const auto* found = record.playerLobbyMatchStats.Find(category);
        // The category may be absent, or present with a null pointer; both fall back to the empty
        // statistics.
        stats = found && *found ? found->get() : &kNone;
        marked = category == "NORMAL_4P" ? "[4PToggleBtn]" : "[3PToggleBtn]";
    }
    if (const Ref<Node> button = Item(marked); button && button->ChildCount() > 0) button->Child(0)->SetActive(true);
    // The overall statistics can be null as well, which is caught only here.
    FillPanel(stats ? *stats : kNone, *player);
}

void PlayerProfileScreenController::FillPanel(const model::PlayerMatchStats& s, const PlayerController& player) {
    const model::Player& record = *player.Model();
    // Finishing places are shares of the matches that were not burnt, while the gamed and burnt
    // shares below use all matches. With 20 played, 4 burnt and 4 first places, first place shows
    // 4 of 16 and burnt shows 4 of 20.
    const int counted = s.matchesPlayed - s.matchesBurnt;
    for (int p = 1; p <= 4; ++p) {
        SetText(Item(fmt::format("[Position{}Count]", p)), Percent(s.GetMatchPlayerRankCounts(p), counted));
    }
    SetText(Item("[GamedPercent]"), Percent(s.matchesGamed, s.matchesPlayed));
    SetText(Item("[BurntPercent]"), Percent(s.matchesBurnt, s.matchesPlayed));
    DisplayData("[WinStreakCount]", s.highestWinStreak);
    DisplayData("[LoseStreakCount]", s.highestLoseStreak);
    // This figure and the highest rank come from the player's record, not from the chosen
    // statistics, so they stay the same under each toggle.
    DisplayData("[HighestChips]", record.playerHighestChips);
    DisplayData("[BiggestWin]", s.biggestWin);
    DisplayData("[BiggestLoss]", s.biggestLoss);
    DisplayData("[HighestRank]",
                LocalizePlayerRanks::GetLocalizedFullPlayerRank(static_cast<int>(record.playerHighestRank)));
    DisplayData("[LegendWinCount]", s.legendWins);
    DisplayData("[HighestJokerCount]", s.highestStartingJokers);
    DisplayData("[WinsWithoutJoker]", s.matchesWonWithoutJokers);
    // The floats keep the fraction: 7 jokers over 4 matches give 1.75. The format drops unneeded
    // decimals, and a dash replaces the average when nothing was played.
    DisplayData(
        "[AverageJokerCount]",
        s.matchesPlayed > 0
            ? FormatNumber(static_cast<float>(s.totalStartingJokers) / static_cast<float>(s.matchesPlayed), "0.##")
            : std::string("-"));
    DisplayData("[HighestPointDiff]", s.highestPointDiff);
    DisplayData("[HighestZib]", s.highestZibInAWin);
    DisplayData("[HighestZibInSinglePlay]", s.highestZibPlayed);
    DisplayData("[LongestRun]", s.longestRunPlayed);
    DisplayData("[LongestSet]", s.longestSetPlayed);
}

void PlayerProfileScreenController::DisplayData(std::string_view childName, const std::string& value) {
    SetText(Item(childName), value);
}

// The argument's type picks the overload: an int is written as plain digits, so 1250 stays "1250",
// while an int64_t goes to the grouped form.
void PlayerProfileScreenController::DisplayData(std::string_view childName, int value) {
    SetText(Item(childName), std::to_string(value));
}

void PlayerProfileScreenController::DisplayData(std::string_view childName, int64_t value) {
    // Amounts of chips, grouped in thousands as everywhere else.
    SetText(Item(childName), FormatNumber(value, "#,##0"));
}

void PlayerProfileScreenController::ShowTip(const std::string& key) {
    Plugins::Toast::ShowToastMessage(Localizable::Localize(key));
}

void PlayerProfileScreenController::Describe(Fields& f) {
    Screen::Describe(f);
    // The layout reaches ShowTip by this text, so the name here has to match the one the layout
    // uses.
    f.Method("ShowTip", this, &PlayerProfileScreenController::ShowTip);
}

void PlayerProfileScreenController::DisplayData(std::string_view childName, int value, std::string_view format) {
    SetText(Item(childName), FormatNumber(static_cast<int64_t>(value), format));
}

// Chips can change while the screen is open, so the money text is set again without redrawing the
// rest.
void PlayerProfileScreenController::SlowUpdate() {
    if (const Ref<PlayerController> player = GameClient::CurrentPlayer())
        SetText(Item("[Money]"), Money(player->Chips()));
}

}  // namespace Vantrel::Kestova::UI

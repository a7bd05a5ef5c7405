/*
 * Implements the avatar selection, the player profile and the lobby badge, which all draw on the
 * current player's record. The selection screen keeps its picks in the Current strings and gives
 * them to its callback on closing. The profile goes from Initialize through DisplayPlayer and
 * RefreshInnerPanel to FillPanel, and its toggles re-enter at RefreshInnerPanel. The badge has no
 * such chain: it polls the record in SlowUpdate and remembers the name, rank and rating it last
 * showed. The default frame's name and the money format are shared at the top.
 */
#include "ui/social/profile/profile_screens.h"

#include "client/game_client.h"
#include "client/player_controller.h"
#include "client/player_rank_name.h"
#include "events/leaderboard_controller.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/registry.h"
#include "ui/framework/assets/template_library.h"
#include "ui/framework/screens/rovavivu.h"
#include "ui/home/resource_label.h"
#include "ui/social/avatar/avatar_library.h"
#include "ui/social/avatar/player_avatar_frame_view_controller.h"

namespace Vantrel::Kestova::UI {
namespace {

// Stands for an empty frame name from the record wherever a portrait is drawn, and is recognised
// again when the selection closes.
constexpr std::string_view kDefaultFrame = "default";
// The entry with this empty name is the choice to wear no sparkle.
constexpr std::string_view kNoSparkle;

// The chips are written with a dollar sign and grouped thousands, so 12500 reads "$12,500".
std::string Money(int64_t chips) { return "$" + FormatNumber(chips, "#,##0"); }

/// Shows the highlight of the slot whose choice was tapped, and hides the others.
void Highlight(const std::vector<Ref<Node>>& choices, const std::vector<Ref<Node>>& slots, const Ref<Node>& chosen) {
    // Works by position, so both vectors must be filled in step. A chosen node that is not in
    // choices leaves every highlight off.
    for (size_t i = 0; i < choices.size() && i < slots.size(); ++i) {
        SetActive(FindChild(slots[i], "[ItemHighlight]"), choices[i] == chosen);
    }
}

}  // namespace

// ---- The avatar selection

void AvatarSelectionScreenController::Initialize(const AvatarSelectionScreenOption& option) {
    option_ = option;
    // The preview can be looked up only after the start; for an earlier call Bind does the
    // reading.
    if (Started()) ReadPlayer();
}

void AvatarSelectionScreenController::ReadPlayer() {
    // Looked up before the player is checked, so the taps have a preview to change even when no
    // player was there to read.
    playerAvatar = Item<PlayerAvatarFrameViewController>("[Player Frame Avatar]");
    const Ref<PlayerController> player = GameClient::CurrentPlayer();
    if (!player) return;
    CurrentAvatar = player->Avatar();
    CurrentFrame = player->EquippedBorder();
    CurrentSparkle = player->EquippedSparkle();
    // Used unless the equipped frame is found among the borders, whose value is the level owned.
    int frameLevel = 1;
    if (CurrentFrame.empty()) {
        CurrentFrame = kDefaultFrame;
    } else if (const int64_t* owned = player->Borders().Find(CurrentFrame)) {
        frameLevel = static_cast<int>(*owned);
    } else {
        // An unknown frame is logged and replaced, so the preview and the highlight both show the
        // default one.
        Log::Error("Invalid Frame Type {0}, setting to default frame", CurrentFrame);
        CurrentFrame = kDefaultFrame;
    }
    // The Current strings are already set at this point, so a layout without a portrait still gets
    // its highlights and hands over the right values.
    if (!playerAvatar) return;
    playerAvatar->SetFrameLevel(frameLevel);
    playerAvatar->SetAvatar(CurrentAvatar);
    playerAvatar->SetFrame(CurrentFrame);
    playerAvatar->SetSparkleType(CurrentSparkle);
}

void AvatarSelectionScreenController::ShowTab(std::string_view container) {
    // Shows one panel and hides the other two, so calling it again with the same name changes
    // nothing.
    for (std::string_view each : {"[AvatarsContainer]", "[FramesContainer]", "[SparkleContainer]"}) {
        SetActive(Item(each), each == container);
    }
    // Each pair ties a tab button to the panel it opens; a new tab needs an entry here and its
    // panel in the loop above.
    for (auto [tab, shown] : {std::pair{"[Avatars]", "[AvatarsContainer]"}, std::pair{"[Frames]", "[FramesContainer]"},
                              std::pair{"[Sparkles]", "[SparkleContainer]"}}) {
        SetActive(FindChild(Item(tab), "Selected"), shown == container);
    }
}

void AvatarSelectionScreenController::Bind() {
    BindClick("[Back Btn]", [this] { Close(); });
    BindClick("[Avatars]", [this] { ShowTab("[AvatarsContainer]"); });
    BindClick("[Frames]", [this] { ShowTab("[FramesContainer]"); });
    BindClick("[Sparkles]", [this] { ShowTab("[SparkleContainer]"); });
    // Comes before the three lists, which look at the Current strings to decide what is
    // highlighted.
    ReadPlayer();
    DisplayAllPossibleAvatarChoices();
    DisplayAllPossibleFramesChoices();
    DisplayAllPossibleSparkleChoices();
    // Hides the frame and sparkle panels once all three lists are built, so a later tab change
    // only switches visibility and builds nothing.
    ShowTab("[AvatarsContainer]");
}

// Makes whole rows from the template and returns the slots in entry order, so slot i belongs to
// entry i. For 9 entries and rows of four it makes three rows, and the last one shows 1 slot and
// hides 3. A count of 0 makes no row.
std::vector<Ref<Node>> AvatarSelectionScreenController::MakeSlots(std::string_view rowTemplate,
                                                                  std::string_view content, size_t count) {
    std::vector<Ref<Node>> slots;
    const Ref<Node> parent = Item(content);
    while (slots.size() < count) {
        const Ref<Node> row = CreateFromTemplate(rowTemplate, parent);
        // A missing template ends the work early, and the slots made so far are returned.
        if (!row) break;
        const size_t first = slots.size();
        const std::vector<Ref<Node>> children = row->Children();
        // Children of a row past the fourth are neither used nor hidden.
        for (size_t i = 0; i < children.size() && i < kSlotsPerRow; ++i) {
            const Ref<Node>& slot = children[i];
            // With 9 entries the third row starts at first = 8, so its first child is taken and
            // the next, at 9, is hidden.
            if (first + i < count) {
                slots.push_back(slot);
            } else {
                slot->SetActive(false);
            }
        }
        // Guards the outer loop: if the row had no children, the count would never be reached.
        if (slots.size() == first) break;
    }
    return slots;
}

void AvatarSelectionScreenController::DisplayAllPossibleAvatarChoices() {
    const Ref<PlayerController> player = GameClient::CurrentPlayer();
    if (!player) return;
    const std::vector<std::string>& avatars = player->UnlockedAvatars();
    AvatarChoices.clear();
    avatarSlots_.clear();
    const std::vector<Ref<Node>> slots = MakeSlots("[AvatarItemList]", "[AvatarContainerContent]", avatars.size());
    // Bounded by the slots and not the avatars, since MakeSlots may return fewer than asked for.
    for (size_t i = 0; i < slots.size(); ++i) {
        const std::string& entry = avatars[i];
        const Ref<Node> item = FindChild(slots[i], "[Item]");
        if (!item) continue;
        // Stored for AvatarChoiceClicked, which learns from the node's name which avatar was
        // tapped.
        item->SetName(entry);
        // For the social picture the address is extended to ask for a size; other entries are used
        // as they are.
        AvatarLibrary::SetAvatarImage(item, entry == "fb" ? player->FbProfile() + "?type=normal" : entry);
        // The player's avatar is held as the profile address, not as "fb", so the marker entry
        // needs its own comparison.
        const bool chosen = entry == "fb" ? CurrentAvatar == player->FbProfile() : CurrentAvatar == entry;
        SetActive(FindChild(slots[i], "[ItemHighlight]"), chosen);
        OnClick(item, this, [this, item] { AvatarChoiceClicked(item); });
        // The item and its slot are pushed together. If a slot was skipped above, both vectors
        // skip it and later positions still agree.
        AvatarChoices.push_back(item);
        avatarSlots_.push_back(slots[i]);
    }
}

void AvatarSelectionScreenController::DisplayAllPossibleFramesChoices() {
    const Ref<PlayerController> player = GameClient::CurrentPlayer();
    if (!player) return;
    // Copied into a vector so that entries can be reached by slot number and the default frame can
    // be added.
    std::vector<std::pair<std::string, int>> entries;
    for (const auto& [type, level] : player->Borders()) entries.emplace_back(type, static_cast<int>(level));
    // A border list that already has the default frame keeps its own level for it; otherwise it is
    // added at level 1.
    if (!player->Borders().contains(std::string(kDefaultFrame))) entries.emplace_back(kDefaultFrame, 1);
    FramesChoices.clear();
    frameSlots_.clear();
    const std::vector<Ref<Node>> slots = MakeSlots("[FramesItemList]", "[FrameContainerContent]", entries.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        const auto& [type, level] = entries[i];
        const Ref<Node> item = FindChild(slots[i], "[Item]");
        if (!item) continue;
        const std::string picture = fmt::format("{0}_{1}", type, level);
        AvatarLibrary::SetBorderImage(item, picture);
        item->SetName(picture);
        // Compares the type without the level, because CurrentFrame holds no level.
        SetActive(FindChild(slots[i], "[ItemHighlight]"), type == CurrentFrame);
        // The handler keeps its own copies of type and level, which outlive the local entries, so
        // it need not take the picture's name apart.
        OnClick(item, this, [this, item, type, level] { FrameChoiceClicked(item, type, level); });
        FramesChoices.push_back(item);
        frameSlots_.push_back(slots[i]);
    }
}

void AvatarSelectionScreenController::DisplayAllPossibleSparkleChoices() {
    const Ref<PlayerController> player = GameClient::CurrentPlayer();
    if (!player) return;
    // Clears the rows of an earlier call before new ones are made. Several slots share a row,
    // hence the check that a parent is still there.
    for (const Ref<Node>& old : SparklesChoices) {
        if (old && old->Parent()) old->Parent()->Destroy();
    }
    SparklesChoices.clear();
    std::vector<std::pair<std::string, int>> entries;
    const Ref<UIToolKit::TemplateLibrary> library = UIToolKit::TemplateLibrary::GetLibrary("Sparkles");
    for (const auto& [type, owned] : player->Sparkles()) {
        // Caps the owned level at what the library can show, so owning 4 with a highest level of 3
        // shows level 3. The cap is 1 when the library is not found.
        const int highest = library ? library->GetHighestLevel(type) : 1;
        entries.emplace_back(type, static_cast<int>(std::min<int64_t>(owned, highest)));
    }
    // Added after the owned sparkles, so the list has an entry even for a player who owns none.
    entries.emplace_back(kNoSparkle, 1);
    const std::vector<Ref<Node>> slots = MakeSlots("[SparkleItemList]", "[SparkleContainerContent]", entries.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        const auto& [type, level] = entries[i];
        const Ref<Node>& slot = slots[i];
        // Only the entry for no sparkle has an empty type. It shows the slot's None child in place
        // of a sparkle template.
        if (type.empty()) {
            // The index counts within the slot's parent, which is its row.
            slot->SetSiblingIndex(0);
            SetActive(FindChild(slot, "None"), true);
            SetActive(FindChild(slot, "[ItemHighlight]"), CurrentSparkle.empty());
        } else {
            slot->SetName(fmt::format("{0}_{1}", type, level));
            SetActive(FindChild(slot, "None"), false);
            SetActive(FindChild(slot, "[ItemHighlight]"), type == CurrentSparkle);
            // The template name joins type and capped level, as in "star_3" for a type "star" at
            // level 3. The Art child receives it when the slot has one.
            UIToolKit::TemplateLibrary::SetTemplateFromTemplateLibrary(
                FindChild(slot, "Art") ? FindChild(slot, "Art") : slot, "Sparkles", fmt::format("{0}_{1}", type, level),
                true);
        }
        // The whole slot takes the tap, unlike the avatars and frames, where the inner item does.
        OnClick(slot, this, [this, slot, type, level] { SparkleChoiceClicked(slot, type, level); });
        SparklesChoices.push_back(slot);
    }
}

void AvatarSelectionScreenController::AvatarChoiceClicked(const Ref<Node>& choice) {
    const Ref<PlayerController> player = GameClient::CurrentPlayer();
    const std::string name = choice->Name();
    // The preview needs a real picture, so "fb" is exchanged for the profile address when there is
    // a player.
    if (playerAvatar) playerAvatar->SetAvatar(name == "fb" && player ? player->FbProfile() : name);
    Highlight(AvatarChoices, avatarSlots_, choice);
    // May now hold "fb" where ReadPlayer had put an address; OnScreenClosing gives "fb" for both.
    CurrentAvatar = name;
}

void AvatarSelectionScreenController::FrameChoiceClicked(const Ref<Node>& choice, const std::string& frameType,
                                                         int level) {
    // The preview is optional, but the highlight and CurrentFrame below are updated in either
    // case, so the choice is not lost without it.
    if (playerAvatar) {
        playerAvatar->SetFrameLevel(level);
        playerAvatar->SetFrame(frameType);
    }
    Highlight(FramesChoices, frameSlots_, choice);
    CurrentFrame = frameType;
}

void AvatarSelectionScreenController::SparkleChoiceClicked(const Ref<Node>& choice, const std::string& sparkleType,
                                                           int level) {
    if (playerAvatar) {
        // An empty type is passed on too, for the choice of no sparkle.
        playerAvatar->SetSparkleType(sparkleType);
        playerAvatar->SetSparkleLevel(level);
    }
    // SparklesChoices holds the slots themselves, so the tapped node can be compared with them
    // directly.
    for (const Ref<Node>& slot : SparklesChoices) SetActive(FindChild(slot, "[ItemHighlight]"), slot == choice);
    CurrentSparkle = sparkleType;
}

void AvatarSelectionScreenController::OnScreenClosing() {
    // Turns the address back into the short marker that the callback expects for the social
    // picture.
    const std::string avatar = CurrentAvatar.find("facebook") != std::string::npos ? "fb" : CurrentAvatar;
    // The default frame is handed over as an empty optional. The search accepts the word anywhere
    // in the name.
    const std::optional<std::string> frame =
        CurrentFrame.find(kDefaultFrame) != std::string::npos ? std::nullopt : std::optional(CurrentFrame);
    // Called on closing whether or not anything was tapped; without a tap it passes on the values
    // ReadPlayer stored.
    option_.onSaveAvatar(avatar, frame, CurrentSparkle);
}

// ---- The profile

std::string PlayerProfileScreenController::Percent(double part, double whole) {
    // Also catches a negative whole, so the quotient is formed only from a positive one.
    if (whole <= 0) return "0%";
    // Passes a fraction and not a percentage: 1 of 4 goes in as 0.25.
    return Rovavivu::PercentageString(part / whole, 1);
}

void PlayerProfileScreenController::Initialize(const PlayerProfileScreenOption& option) {
    option_ = option;
    // Nothing can be shown before the start, so the option waits in option_ until Bind calls
    // again.
    if (!Started()) return;
    playerAvatar = Item<PlayerAvatarFrameViewController>("[Player Frame Avatar]");
    if (const Ref<PlayerController> player = GameClient::CurrentPlayer()) DisplayPlayer(*player, true);
}

void PlayerProfileScreenController::Bind() {
    // A click on the backdrop closes the screen just like the back button; a layout without a
    // backdrop is accepted.
    if (const Ref<Node> backdrop = Item("[Background]")) {
        AddEventTrigger(backdrop, PointerEventType::PointerClick, this, [this] { Close(); });
    }
    BindClick("[Back Btn]", [this] { Close(); });
    BindClick("[PlayerNameEdit]", [this] { option_.onUsernameEdit(); });
    BindClick("[PlayerIconEdit]", [this] { option_.onAvatarEdit(); });
    BindClick("[OverallToggleBtn]", [this] { RefreshInnerPanel("Overall"); });
    BindClick("[3PToggleBtn]", [this] { RefreshInnerPanel("NORMAL_3P"); });
    BindClick("[4PToggleBtn]", [this] { RefreshInnerPanel("NORMAL_4P"); });
    // Runs after the buttons are connected and fills the screen with the option stored earlier. It
    // needs Started to be true already.
    Initialize(option_);
}

void PlayerProfileScreenController::DisplayPlayer(const PlayerController& player, bool editable) {
    SetText(Item("[PlayerNameInput]"), player.Name());
    if (playerAvatar) {
        playerAvatar->SetAvatar(player.Avatar());
        const std::string& frame = player.EquippedBorder();
        if (const int64_t* level = player.Borders().Find(frame)) playerAvatar->SetFrameLevel(static_cast<int>(*level));
        // The record leaves the name empty for the default frame, so the name is supplied here.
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
    SetText(Item("[WinRate]"), Rovavivu::PercentageString(overall.movingWinRate, 1));
    // Only matches that were not burnt count for the average: 12 played with 2 burnt and 85 points
    // remaining give 8.5. If none are left, a dash is shown in place of a division by zero.
    const int counted = overall.matchesPlayed - overall.matchesBurnt;
    SetText(Item("[AveragePoints]"),
            counted > 0 ? FormatNumber(static_cast<double>(overall.totalPointRemaining) / counted, "F1") : "-");
    // Marks the overall toggle and fills the lower panel, so a newly shown profile starts on all
    // matches.
    RefreshInnerPanel("Overall");
}

void PlayerProfileScreenController::RefreshInnerPanel(const std::string& category) {
    Log::Info("Show Stats for {}", category);
    // Clears the marks before the player is checked; without a player no toggle stays marked and
    // the figures are left alone.
    for (const char* toggle : {"[OverallToggleBtn]", "[4PToggleBtn]", "[3PToggleBtn]"}) {
        if (const Ref<Node> button = Item(toggle); button && button->ChildCount() > 0) {
            button->Child(0)->SetActive(false);
        }
    }
    const Ref<PlayerController> player = GameClient::CurrentPlayer();
    if (!player || !player->Model()) return;
    const model::Player& record = *player->Model();
    static const model::PlayerMatchStats kNone;
    // The starting choice, kept for any category other than the two named below.
    const model::PlayerMatchStats* stats = record.playerOverallMatchStats.get();
    std::string_view marked = "[OverallToggleBtn]";
    if (category == "NORMAL_4P" || category == "NORMAL_3P") {
        const auto* found = record.playerLobbyMatchStats.Find(category);
        // Find gives a pointer to the stored pointer, so both are checked. A player without games
        // of this kind gets the empty statistics, not the overall ones.
        stats = found && *found ? found->get() : &kNone;
        marked = category == "NORMAL_4P" ? "[4PToggleBtn]" : "[3PToggleBtn]";
    }
    if (const Ref<Node> button = Item(marked); button && button->ChildCount() > 0) button->Child(0)->SetActive(true);
    // The overall pointer may be null too, and then the empty statistics are shown.
    FillPanel(stats ? *stats : kNone, *player);
}

void PlayerProfileScreenController::FillPanel(const model::PlayerMatchStats& s, const PlayerController& player) {
    const model::Player& record = *player.Model();
    // The base for the four finishing places. With 10 played and 2 burnt, 2 second places are 2 of
    // 8, while the burnt share is 2 of 10.
    const int counted = s.matchesPlayed - s.matchesBurnt;
    for (int p = 1; p <= 4; ++p) {
        SetText(Item(fmt::format("[Position{}Count]", p)), Percent(s.GetMatchPlayerRankCounts(p), counted));
    }
    SetText(Item("[GamedPercent]"), Percent(s.matchesGamed, s.matchesPlayed));
    SetText(Item("[BurntPercent]"), Percent(s.matchesBurnt, s.matchesPlayed));
    DisplayData("[WinStreakCount]", s.highestWinStreak);
    DisplayData("[LoseStreakCount]", s.highestLoseStreak);
    // Taken from the player's record, as is the highest rank, so switching the toggles does not
    // change it.
    DisplayData("[HighestChips]", record.playerHighestChips);
    DisplayData("[BiggestWin]", s.biggestWin);
    DisplayData("[BiggestLoss]", s.biggestLoss);
    DisplayData("[HighestRank]",
                LocalizePlayerRanks::GetLocalizedFullPlayerRank(static_cast<int>(record.playerHighestRank)));
    DisplayData("[LegendWinCount]", s.legendWins);
    DisplayData("[HighestJokerCount]", s.highestStartingJokers);
    DisplayData("[WinsWithoutJoker]", s.matchesWonWithoutJokers);
    // Averages over all matches, burnt ones included: 5 jokers in 2 matches give 2.5. The check
    // keeps a player without matches from causing a division by zero.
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

void PlayerProfileScreenController::DisplayData(std::string_view childName, int value) {
    SetText(Item(childName), std::to_string(value));
}

// Writes plain digits without grouping, so 12500 stays "12500"; Money is the form with separators.
void PlayerProfileScreenController::DisplayData(std::string_view childName, int64_t value) {
    SetText(Item(childName), std::to_string(value));
}

void PlayerProfileScreenController::DisplayData(std::string_view childName, int value, std::string_view format) {
    SetText(Item(childName), FormatNumber(static_cast<int64_t>(value), format));
}

// Renews the chips alone; the other texts stay as DisplayPlayer and FillPanel left them.
void PlayerProfileScreenController::SlowUpdate() {
    if (const Ref<PlayerController> player = GameClient::CurrentPlayer())
        SetText(Item("[Money]"), Money(player->Chips()));
}

// ---- The lobby badge

void PlayerBadgeViewController::OnStart() {
    ViewController::OnStart();
    // These lookups happen once and their results are kept. A part missing from the layout stays
    // null and is skipped in SlowUpdate.
    expLabel = Item<PlayerResourceLabelViewController>("[XP Bar]");
    levelLabel = Item<PlayerResourceLabelViewController>("[Player Level]");
    playerAvatar = Item<PlayerAvatarFrameViewController>("[Player Frame Avatar]");
    RequestSlowUpdate();
}

void PlayerBadgeViewController::SlowUpdate() {
    const Ref<PlayerController> player = GameClient::CurrentPlayer();
    if (!player || !player->Model()) return;
    // The name last shown is remembered, so the text is set only when it differs.
    if (player->Name() != playerName) {
        playerName = player->Name();
        SetText(Item("[Player Name]"), playerName);
    }
    if (player->Rank() != playerRank) {
        playerRank = player->Rank();
        // The record's wider rank is narrowed once for the two name helpers, while playerRank
        // keeps the full value for the next comparison.
        const int rank = static_cast<int>(playerRank);
        SetImageFromSpriteLibrary(Item("[Player Rank Badge]"), "Rank Badge Icons",
                                  PlayerRankName::GetShortRankName(rank) + "_rank_icon");
        SetText(Item("[Player Rank]"), LocalizePlayerRanks::GetLocalizedFullPlayerRank(rank));
    }
    // The points follow the rating, which moves within a rank too.
    if (player->Rating() != playerRating) {
        // Remembered with a starting value of -1, so that even a rating of 0 is written the first
        // time.
        playerRating = player->Rating();
        SetText(Item("[Player Rank Points]"), PlayerRankName::GetPlayerRankPointsProgress(EloScore{playerRating}));
    }
    if (playerAvatar) {
        playerAvatar->SetAvatar(player->Avatar());
        // An absent frame is the default one, as the profile shows it.
        const std::string& frame = player->EquippedBorder();
        if (const int64_t* level = player->Borders().Find(frame)) playerAvatar->SetFrameLevel(static_cast<int>(*level));
        playerAvatar->SetFrame(frame.empty() ? std::string(kDefaultFrame) : frame);
        playerAvatar->SetSparkleType(player->EquippedSparkle());
        const Ref<GameClient> client = GameClient::Current;
        // The leaderboard may not exist yet and its cached id may still be empty; only a known id
        // equal to the player's marks the portrait.
        if (client && client->Leaderboard && !client->Leaderboard->RichestPlayerIdCache.empty() &&
            client->Leaderboard->RichestPlayerIdCache == player->Id()) {
            playerAvatar->isRichest = true;
        }
    }
    if (levelLabel) levelLabel->Resource = player->Level();
    // Experience and the amount needed for the level are set together, so the bar does not pair a
    // new value with an old limit.
    if (expLabel) {
        expLabel->Resource = player->Exp();
        expLabel->Capacity = player->ExpToLevel();
    }
}

// Registers the badge alone, under an explicit name with the UI prefix; neither of the two screens
// is added here.
void RegisterProfileWidgets(Registry& registry) {
    // The table's badge has the same simple name.
    registry.Add<PlayerBadgeViewController>("UI.PlayerBadgeViewController");
}

}  // namespace Vantrel::Kestova::UI

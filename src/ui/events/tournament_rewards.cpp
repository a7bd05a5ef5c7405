/*
 * Draws a tournament's rank rewards and its milestone tiers on two tabs of one screen. Redraw
 * gives the milestone view its lobby type, opens the rank tab and fills its rows from the game
 * configuration; the milestone view builds its tiers itself, once it has started and knows its
 * lobby. Both tabs read the player's state from the lobby's event mode. The stored tier preference
 * links them: ShowMilestones writes it, and the milestone view reads it on start to tell whether
 * the tier has changed since.
 */
#include "ui/events/tournament_rewards.h"

#include <fmt/format.h>

#include "client/game_client.h"
#include "client/player_controller.h"
#include "core/codec/json_util.h"
#include "core/model/game_config.h"
#include "events/event_mode_controller.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/device/preferences.h"
#include "ui/events/event_texts.h"
#include "ui/events/ranked_list.h"
#include "ui/events/tournament_screen.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/screens/rovavivu.h"
#include "ui/home/notify_counter.h"
#include "ui/social/avatar/player_avatar_frame_view_controller.h"

namespace Vantrel::Kestova::UI {
namespace {

// Null without a client or for an empty lobby type; callers then go on with a score of 0, no
// milestones and no player.
Ref<Logic::EventModeController> ModeOf(const std::string& lobbyType) {
    const Ref<GameClient> client = GameClient::Current;
    return client && !lobbyType.empty() ? client->EventModes.ValueOr(lobbyType) : nullptr;
}

// Any lobby type other than the two named, an empty one included, gets the 18JOKERS board.
std::string BoardOf(const std::string& lobbyType) {
    if (lobbyType == "TOURNAMENT_TILESWAP") return "LEADERBOARD_TOURNAMENT_TILESWAP";
    if (lobbyType == "TOURNAMENT_BOMB") return "LEADERBOARD_TOURNAMENT_BOMB";
    return "LEADERBOARD_TOURNAMENT_18JOKERS";
}

}  // namespace

// A tier

void MilestoneEntryViewController::SetScore(int64_t score) {
    score_ = score;
    RedrawPlayer();
}

void MilestoneEntryViewController::SetLowerLimit(int64_t limit) {
    lowerLimit_ = limit;
    RedrawPoints();
    RedrawPlayer();
}

void MilestoneEntryViewController::SetUpperLimit(int64_t limit) {
    upperLimit_ = limit;
    RedrawPoints();
    RedrawPlayer();
}

void MilestoneEntryViewController::SetMilestoneRewards(model::CurrencyList rewards) {
    milestoneRewards_ = std::move(rewards);
    RedrawReward();
}

// The level is kept even while there are no rewards to draw; SetMilestoneRewards then draws with
// it.
void MilestoneEntryViewController::SetRewardIconLevel(int level) {
    if (level == rewardIconLevel_) return;
    rewardIconLevel_ = level;
    if (!milestoneRewards_.empty()) RedrawReward();
}

// An upper limit of 0 means that the tier is open at the top, so its label reads "Above" the lower
// limit instead of giving a range.
void MilestoneEntryViewController::RedrawPoints() {
    const std::string lower = Rovavivu::ShortenLargeNumber(lowerLimit_);
    SetText(Item("[Points]"), upperLimit_ > 0 ? lower + " - " + Rovavivu::ShortenLargeNumber(upperLimit_)
                                              : Localizable::Localize("tournament.milestonetab.above.label",
                                                                      {{"amount", lower}}, "Above " + lower));
}

// A tier is lit when lower limit <= score < upper limit. With limits 100 and 500, a score of 40
// leaves 60 points to go and no light, 100 lights the tier, and 500 puts it out again, as that
// score belongs to the next tier. Every setter of a score or limit comes through here, so the
// order of the calls does not change the final state.
void MilestoneEntryViewController::RedrawPlayer() {
    if (score_ < lowerLimit_) {
        SetText(Item("[Points Left]"), FormatNumber(lowerLimit_ - score_, "N0"));
        SetActive(Item("[Highlight]"), false);
        return;
    }
    SetActive(Item("[Highlight]"), !(upperLimit_ > 0 && score_ >= upperLimit_));
}

// Only the first reward of the list is shown; with an empty list or a null first entry the cell
// stays as it was.
void MilestoneEntryViewController::RedrawReward() {
    if (milestoneRewards_.empty() || !milestoneRewards_.front()) return;
    SetImageFromSpriteLibrary(Item("[Item Graphic]"), "Gems Sprite Library", fmt::format("gem{}", rewardIconLevel_));
    SetText(Item("[Amount]"), fmt::format("x {}", milestoneRewards_.front()->currencyAmount));
}

// The milestone tab

void MilestoneViewController::OnStart() {
    UIViewController::OnStart();
    // Must be read before Refresh, which compares the player's tier with it through
    // CheckForTierUpdate. The counter is likewise cleared first, so that a change found by Refresh
    // stays visible.
    previousTier_ = Preferences::GetInt(TournamentScreenController::kTierPreference, 0);
    if (TournamentRewardScreenController::Current)
        TournamentRewardScreenController::Current->SetMilestoneNotifyCounter(0);
    Refresh();
    const Ref<PlayerController> player = GameClient::CurrentPlayer();
    const auto avatar = Item<PlayerAvatarFrameViewController>("[Player Frame Avatar]");
    if (player && avatar) {
        avatar->SetAvatar(player->Avatar());
        avatar->SetFrame(player->EquippedBorder());
        avatar->SetSparkleType(player->EquippedSparkle());
    }
}

void MilestoneViewController::SetLobbyType(const std::string& lobbyType) {
    if (lobbyType == lobbyType_) return;
    lobbyType_ = lobbyType;
    Refresh();
}

// Does nothing until the view has started and has a lobby type. SetLobbyType may therefore come
// before the start: OnStart calls this again. Without a milestone list the tiers stay as they are,
// but the total is still written.
void MilestoneViewController::Refresh() {
    if (!Started() || lobbyType_.empty()) return;
    const Ref<Logic::EventModeController> mode = ModeOf(lobbyType_);
    const int64_t score = mode && mode->TournamentPlayer() ? mode->TournamentPlayer()->leaderboardScore : 0;
    if (const auto* milestones = mode ? mode->GetMilestoneRewardList() : nullptr) SetUpMilestones(*milestones, score);
    SetText(Item("[Total Wins Amount]"), FormatNumber(score, "N0"));
}

// Relies on the map running from the lowest threshold to the highest, since each tier's upper
// limit is simply the threshold that follows it.
void MilestoneViewController::SetUpMilestones(const WireMap<int64_t, model::CurrencyList>& milestones, int64_t score) {
    Log::Warning("SetUpMilestones : {}", JsonUtil::ToJson(milestones));
    Clear(Item("[Tiers Container]"));
    std::vector<int64_t> thresholds;
    for (const auto& [threshold, rewards] : milestones) thresholds.push_back(threshold);
    bool unlockShown = false;
    int tier = 0;
    for (const auto& [threshold, rewards] : milestones) {
        // Counted before the node is made, so a tier whose node is missing does not shift the
        // numbers of those after it.
        ++tier;
        const Ref<Node> node = CreateFromTemplate("[Milestone]", "[Tiers Container]");
        if (!node) continue;
        // Each new tier goes in front of the earlier ones, which puts the highest tier first in
        // the container.
        node->SetSiblingIndex(0);
        const auto entry = node->GetOrAddComponent<MilestoneEntryViewController>();
        entry->SetScore(score);
        entry->SetLowerLimit(threshold);
        entry->SetMilestoneRewards(rewards);
        // The tier number starts at 1 and so is already the index of the next threshold: with 100,
        // 500 and 2000, tier 1 takes thresholds[1], which is 500. The last tier finds none and
        // stays open at the top.
        if (static_cast<size_t>(tier) < thresholds.size()) entry->SetUpperLimit(thresholds[tier]);
        // True for one tier at most, the first above the score: with thresholds 100, 500 and 2000
        // and a score of 250, only the 500 tier shows its unlock details.
        const bool unlock = !unlockShown && threshold > score;
        unlockShown = unlockShown || unlock;
        SetActive(entry->Item("[Unlock Details]"), unlock);
        // Tiers past the last icon share it: tier 8 is drawn with level 6.
        entry->SetRewardIconLevel(std::min(tier, kLastIconLevel));
    }
    // The tier that holds the score is kept whether or not it differs from the one last seen, so that opening this
    // tab always stores it.
    playerTier_ = MilestoneTierOf(milestones, score);
    if (playerTier_ > 0) CheckForTierUpdate(playerTier_);
}

// The counter shows the tier's number, not how many tiers were gained. Remembering the tier keeps
// a later Refresh at the same tier from raising the counter again.
void MilestoneViewController::CheckForTierUpdate(int tier) {
    if (tier == previousTier_) return;
    if (TournamentRewardScreenController::Current)
        TournamentRewardScreenController::Current->SetMilestoneNotifyCounter(tier);
    previousTier_ = playerTier_ = tier;
}

// The screen

void TournamentRewardScreenController::Bind() {
    BindClick("[Close Btn]", [this] { Close(); });
    BindClick("[Leaderboard Btn]", &TournamentRewardScreenController::ShowRankRewards);
    BindClick("[Rewards Btn]", &TournamentRewardScreenController::ShowMilestones);
}

void TournamentRewardScreenController::Redraw() {
    // The lobby type is passed on at each redraw; the view ignores one that it already has.
    if (const auto milestones = Item<MilestoneViewController>("[Milestone Rewards Container]")) {
        milestones->SetLobbyType(option_.tournamentLobbyType);
    }
    ShowRankRewards();
    FillRankRewards();
}

void TournamentRewardScreenController::SetMilestoneNotifyCounter(int count) {
    if (const Ref<Node> button = Item("[Rewards Btn]")) {
        if (const auto counter = button->GetComponentInChildren<NotifyCounterViewController>()) {
            counter->Counter = count;
            counter->RequestSlowUpdate();
        }
    }
}

void TournamentRewardScreenController::ShowRankRewards() {
    SetActive(Item("[Leaderboard Rewards Container]"), true);
    SetActive(Item("[Milestone Rewards Container]"), false);
    SetActive(Item("[Leaderboard Selected]"), true);
    SetActive(Item("[Rewards Selected]"), false);
}

void TournamentRewardScreenController::ShowMilestones() {
    SetActive(Item("[Leaderboard Rewards Container]"), false);
    SetActive(Item("[Milestone Rewards Container]"), true);
    SetActive(Item("[Leaderboard Selected]"), false);
    SetActive(Item("[Rewards Selected]"), true);
    // The tier that holds the score, worked out here: the tab's own view has not started yet when it is first shown.
    const Ref<Logic::EventModeController> mode = ModeOf(option_.tournamentLobbyType);
    const auto* milestones = mode ? mode->GetMilestoneRewardList() : nullptr;
    const int64_t score = mode && mode->TournamentPlayer() ? mode->TournamentPlayer()->leaderboardScore : 0;
    // Without a milestone list, 0 is stored, the same value that OnStart falls back to when
    // nothing has been saved.
    Preferences::SetInt(TournamentScreenController::kTierPreference,
                        milestones ? MilestoneTierOf(*milestones, score) : 0);
    SetMilestoneNotifyCounter(0);
}

void TournamentRewardScreenController::FillRankRewards() {
    // Only rows made from templates are in made_; the three fixed top rows are overwritten below.
    for (const Ref<Node>& row : made_) {
        if (row) row->Destroy();
    }
    made_.clear();
    const Ref<GameClient> client = GameClient::Current;
    const auto& leaderboards = client && client->GameConfig ? client->GameConfig->configLeaderboard : nullptr;
    const auto* table =
        leaderboards ? leaderboards->configLeaderboardRankRewards.Find(BoardOf(option_.tournamentLobbyType)) : nullptr;
    if (!table) return;
    const Ref<Logic::EventModeController> mode = ModeOf(option_.tournamentLobbyType);
    const auto& player = mode ? mode->TournamentPlayer() : nullptr;
    const std::vector<RankBracket> brackets = RankBrackets(*table);
    // An unranked player has no bracket of its own.
    const std::optional<size_t> own = player ? FindRankBracket(brackets, player->leaderboardRank) : std::nullopt;
    for (size_t n = 0; n < brackets.size(); ++n) {
        const RankBracket& bracket = brackets[n];
        Ref<Node> node;
        if (n < 3) {
            // The fixed row is found by the bracket's last place, so the first three brackets have
            // to end at the places that the layout names, such as "[Top 2]" for a bracket ending
            // at 2.
            node = Item(fmt::format("[Top {}]", bracket.last));
        } else {
            // The index counts the top three as well: with numOnLeftTier at 6, brackets 3, 4 and 5
            // go left and those from 6 on go right; at 3 or less, all go right.
            const bool left = static_cast<int>(n) < option_.numOnLeftTier;
            node = CreateFromTemplate(left ? "[Left Reward Entry]" : "[Reward Entry]",
                                      left ? "[Left Column]" : "[Right Column]");
            if (node) made_.push_back(node);
        }
        if (!node) continue;
        const auto row = node->GetOrAddComponent<TournamentRewardItemViewController>();
        if (n >= 3) row->SetPlacing(bracket.first, bracket.last);
        // A bracket without rewards still sets an empty list, so a fixed row does not keep what an
        // earlier fill gave it.
        row->SetRewards(bracket.rewards ? *bracket.rewards : model::CurrencyList());
        // Set on every row, lit or not, so that a fixed row loses an old highlight. An empty own
        // equals no index, which leaves all rows unlit.
        row->SetHighlighted(own == n);
    }
}

}  // namespace Vantrel::Kestova::UI

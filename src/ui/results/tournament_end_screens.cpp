/*
 * Shows what a tournament match changed for the player on two screens: first the milestone with
 * its winnings and bar, then the rank. Both get the lobby type and the cached record through
 * TournamentEndScreens, which also remembers the number of the last record shown for each type.
 * Only the rank screen marks a record, because marking it on the milestone screen would leave the
 * second with nothing to show. Either one closes straight away without a fresh record or with
 * winnings of 0, and otherwise on a background tap or its timer.
 */
#include "ui/results/tournament_end_screens.h"

#include <map>

#include <fmt/format.h>

#include "client/game_client.h"
#include "core/model/leaderboard.h"
#include "core/model/table.h"
#include "match/match_controller.h"
#include "platform/animation/animator.h"
#include "platform/base/enum_names.h"
#include "platform/base/format.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "ui/framework/effects/procedural_animation.h"
#include "ui/framework/screens/rovavivu.h"
#include "ui/results/self_dismiss.h"
#include "ui/shop/currency_sprite.h"
#include "ui/shop/item_display.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

using Changes = TournamentEndScreens::Changes;

/// Of each lobby type, the number of the record that has been shown. By its number, not its fields: two matches can
/// leave the same changes, and each is shown.
std::map<std::string, uint64_t, std::less<>>& ShownRecords() {
    // Lives as long as the program, so a record stays marked after its screens are gone. Each
    // lobby type keeps only its latest number.
    static std::map<std::string, uint64_t, std::less<>> shown;
    return shown;
}

Ref<Logic::EventModeController> ModeOf(const std::string& lobbyType) {
    const Ref<GameClient> client = GameClient::Current;
    // An empty type or a missing client gives null, which the callers read as no record.
    return client && !lobbyType.empty() ? client->EventModes.ValueOr(lobbyType) : nullptr;
}

/// From one value to the other after a short wait, each step shown shortened; the label is blank meanwhile.
void RollShortened(const Ref<Node>& label, int64_t from, int64_t to) {
    if (!label) return;
    SetText(label, {});
    Tweens::Value<int64_t>(label, from, to, TournamentEndMilestoneScreenController::kRollSeconds,
                           [label](int64_t now) { SetText(label, Rovavivu::ShortenLargeNumber(now)); })
        .SetDelay(TournamentEndMilestoneScreenController::kRollDelay)
        .SetRealTime();
}

/// The same, formatted "N0".
void Roll(const Ref<Node>& label, int64_t from, int64_t to) {
    ProceduralAnimation::RollTextActual(label, from, to, TournamentEndMilestoneScreenController::kRollSeconds, {}, {},
                                        true)
        .SetDelay(TournamentEndMilestoneScreenController::kRollDelay)
        .SetRealTime();
}

}  // namespace

// A type given in the option wins over the table's. If any link on the way to the table's type is
// missing the result is empty, for which ChangesFor finds no mode, and so the screen closes.
std::string TournamentEndScreens::LobbyTypeOf(const TournamentEndMilestoneScreenOption& option) {
    if (!option.lobbyType.empty()) return option.lobbyType;
    const Ref<GameClient> client = GameClient::Current;
    const auto table = client && client->MatchController ? client->MatchController->Table() : nullptr;
    if (!table || !table->tableLobby || !table->tableLobby->lobbyType) return {};
    return std::string(NameOf(*table->tableLobby->lobbyType));
}

// Empty for three reasons: no such mode, no cached record, or a record already shown. With 7
// marked, record 7 is withheld, while record 8 is handed out even if its fields are identical.
std::optional<Changes> TournamentEndScreens::ChangesFor(const std::string& lobbyType) {
    const Ref<Logic::EventModeController> mode = ModeOf(lobbyType);
    if (!mode || !mode->CachedPostTournamentChanges()) return std::nullopt;
    const auto shown = ShownRecords().find(lobbyType);
    if (shown != ShownRecords().end() && shown->second == mode->CachedPostTournamentChangesNumber())
        return std::nullopt;
    // Returns a copy, so the screen's values stay put if the mode caches another record.
    return *mode->CachedPostTournamentChanges();
}

// Marks whatever record the mode holds at this moment, so call it in the same pass that read the
// changes.
void TournamentEndScreens::Shown(const std::string& lobbyType) {
    if (const Ref<Logic::EventModeController> mode = ModeOf(lobbyType))
        ShownRecords()[lobbyType] = mode->CachedPostTournamentChangesNumber();
}

// The milestone screen

void TournamentEndMilestoneScreenController::Bind() {
    AddEventTrigger(Item("[Background]"), PointerEventType::PointerClick, this, [this] { Close(); });
}

void TournamentEndMilestoneScreenController::Redraw() {
    // Kept hidden until AnimateMilestone has filled in everything, so that no stale numbers or bar
    // are seen, and left hidden if the screen closes instead.
    SetActive(Item("[Aspect Ratio]"), false);
    const std::string lobbyType = TournamentEndScreens::LobbyTypeOf(option_);
    // The rank screen comes after this one, and shows the same record.
    const auto changes = TournamentEndScreens::ChangesFor(lobbyType);
    if (!changes || changes->PlayerCurrentWinnings == 0) return Close();
    // A redraw starts the countdown afresh. With a duration of 0 or less there is none, and the
    // screen waits for a tap.
    RestartSelfDismiss(selfDismiss_, this, option_.duration, [this] { Close(); });
    AnimateMilestone(*changes);
}

// Puts the first reward on each direct child of the holder that can display an item. With no
// reward, or a null one in front, the displays keep what they had.
void TournamentEndMilestoneScreenController::SetRewardDisplay(std::string_view childName, const Changes& changes) {
    if (changes.Rewards.empty() || !changes.Rewards.front()) return;
    const model::GameCurrency& reward = *changes.Rewards.front();
    const Ref<Node> holder = Item(childName);
    if (!holder) return;
    for (const Ref<Node>& child : holder->Children()) {
        const auto item = child->GetComponent<Kestova::UI::ItemDisplayViewController>();
        if (!item) continue;
        item->amount(reward.currencyAmount);
        using Sprites = Kestova::UI::CurrencyTypeToCurrencySprite;
        // A currency without a sprite still gets its amount, and just the picture stays as it was.
        if (const auto sprite = Sprites::GetSpriteName(reward.currencyType, reward.currencyTypeDetail)) {
            item->SetImage(Sprites::GetLibraryName(reward.currencyType), *sprite);
        }
    }
}

void TournamentEndMilestoneScreenController::AnimateMilestone(const Changes& changes) {
    SetRewardDisplay("[Rewards Container]", changes);
    SetRewardDisplay("[Milestone Reward]", changes);
    const auto number = [](int64_t value) { return FormatNumber(value, "N0"); };
    // Equal amounts are written directly, as there is nothing to roll between.
    if (changes.PlayerPreviousWinnings == changes.PlayerCurrentWinnings) {
        SetText(Item("[Winnings]"), number(changes.PlayerCurrentWinnings));
    } else {
        Roll(Item("[Winnings]"), changes.PlayerPreviousWinnings, changes.PlayerCurrentWinnings);
    }
    const Ref<Image> bar = Item<Image>("[Bar]");
    // Equal limits mean that there is no further tier: the bar is full and the milestone counts as
    // reached. Handling this apart also keeps the span in the other branch from being 0 when it
    // divides.
    if (changes.UpperLimit == changes.LowerLimit) {
        SetActive(Item("[Max Label]"), true);
        SetActive(Item("[Next Tier Bar]"), false);
        if (bar) bar->SetFillAmount(1);
        const Ref<Text> max = Item<Text>("[Max Label]");
        if (const Ref<Node> reached = Item("[Milestone Reached Label]"); reached && max)
            SetText(reached, max->GetText());
        endFill_ = 1;
    } else {
        SetActive(Item("[Max Label]"), false);
        SetActive(Item("[Next Tier Bar]"), true);
        SetText(Item("[Higher Level]"), Rovavivu::ShortenLargeNumber(changes.UpperLimit));
        const auto span = static_cast<float>(changes.UpperLimit - changes.LowerLimit);
        // With limits 1000 and 5000, winnings of 4000 fill 3000 / 4000 = 0.75. Winnings of 6000
        // would give 1.25 and are capped at 1.
        endFill_ = std::min(static_cast<float>(changes.PlayerCurrentWinnings - changes.LowerLimit) / span, 1.f);
        if (changes.PlayerPreviousWinnings == changes.PlayerCurrentWinnings) {
            SetText(Item("[Lower Level]"), Rovavivu::ShortenLargeNumber(changes.PlayerCurrentWinnings));
            if (bar) bar->SetFillAmount(endFill_);
        } else {
            RollShortened(Item("[Lower Level]"), changes.PlayerPreviousWinnings, changes.PlayerCurrentWinnings);
            if (bar) {
                // Earlier winnings can lie below the present tier: 500 against limits of 1000 and
                // 5000 gives -0.125, so the bar starts from 0.
                bar->SetFillAmount(
                    std::max(0.f, static_cast<float>(changes.PlayerPreviousWinnings - changes.LowerLimit) / span));
                // The bar has no delay and starts filling at once, while the rolling numbers first
                // wait for kRollDelay.
                Tweens::FillAmount(bar, endFill_, kRollSeconds).SetRealTime();
            }
        }
    }
    // Switched on before the trigger is set, so that the animator's node is active when it gets
    // it.
    SetActive(Item("[Aspect Ratio]"), true);
    if (const auto animator = Item<Animator>("[Aspect Ratio]")) {
        // The exact comparison works because the cap, and the branch without a further tier, both
        // store exactly 1 once the limit is reached.
        animator->SetTrigger(endFill_ == 1 ? "Milestone_Achieved" : "Milestone_Not_Achieved");
    }
    SetActive(Item("[Achieved]"), endFill_ == 1);
}

// The rank screen

void TournamentEndRankScreenController::Bind() {
    AddEventTrigger(Item("[Background]"), PointerEventType::PointerClick, this, [this] { Close(); });
}

void TournamentEndRankScreenController::Redraw() {
    const std::string lobbyType = TournamentEndScreens::LobbyTypeOf(option_);
    const auto changes = TournamentEndScreens::ChangesFor(lobbyType);
    // Closing here comes before the marking, so a record with winnings of 0 is not noted as shown.
    if (!changes || changes->PlayerCurrentWinnings == 0) return Close();
    // The last of the two: from here on the record is one that has been shown.
    TournamentEndScreens::Shown(lobbyType);
    RestartSelfDismiss(selfDismiss_, this, option_.duration, [this] { Close(); });
    AnimateRanking(*changes);
}

// nextPlayer has two meanings: for a player in first place it is the runner-up, for the others the
// player ahead. Either may be missing, and then the containers about that player are hidden.
void TournamentEndRankScreenController::AnimateRanking(const Changes& changes) {
    const auto number = [](int64_t value) { return FormatNumber(value, "N0"); };
    const std::shared_ptr<model::LeaderboardPlayer>& next = changes.nextPlayer;
    if (changes.PlayerCurrentRanking == 1) {
        state_ = "Tournament Top 1 anim";
        SetActive(Item("[Top Player Container]"), true);
        SetActive(Item("[Regular Rank Up Container]"), false);
        if (const auto animator = Item<Animator>("[Top Player Container]")) animator->Play(state_);
        const bool rival = next != nullptr;
        SetActive(Item("[Total Wins Container]"), rival);
        SetActive(Item("[Second Player Container]"), rival);
        if (!rival) return;
        // The lead over the runner-up: 5000 against 4200 shows 800. The subtraction is the other
        // way round for the lower ranks.
        SetText(Item("[Wins More Than]"), number(changes.PlayerCurrentWinnings - next->leaderboardScore));
        SetText(Item("[Second Player Name]"), next->playerName);
        SetText(Item("[Second Player Rank]"), fmt::format("(#{})", next->leaderboardRank));
        return;
    }
    // A larger number is a worse rank, so 3 to 5 is a fall. A previous rank of 0 does not count as
    // a fall, so 0 to 12 plays the rise, and so does an unchanged rank.
    const bool down =
        changes.PlayerPreviousRanking != 0 && changes.PlayerPreviousRanking < changes.PlayerCurrentRanking;
    state_ = down ? "Tournament Rank Down_anim" : "Tournament Rank Up_anim";
    SetActive(Item("[Regular Rank Up Container]"), true);
    SetActive(Item("[Top Player Container]"), false);
    if (const auto animator = Item<Animator>("[Regular Rank Up Container]")) animator->Play(state_);
    SetActive(Item("[Rank Up]"), !down);
    SetActive(Item("[Rank Down]"), down);
    if (changes.PlayerPreviousRanking == changes.PlayerCurrentRanking) {
        SetText(Item("[Rank]"), std::to_string(changes.PlayerCurrentRanking));
    } else {
        Roll(Item("[Rank]"), changes.PlayerPreviousRanking, changes.PlayerCurrentRanking);
    }
    SetActive(Item("[Next Player Container]"), next != nullptr);
    if (!next) return;
    // The winnings still needed to draw level with the player ahead: 6000 against 4500 shows 1500.
    SetText(Item("[Winnings]"), number(next->leaderboardScore - changes.PlayerCurrentWinnings));
    SetText(Item("[Next Player Name]"), next->playerName);
    SetText(Item("[Next Player Rank]"), fmt::format("(#{})", next->leaderboardRank));
}

}  // namespace Vantrel::Kestova::Match::UI

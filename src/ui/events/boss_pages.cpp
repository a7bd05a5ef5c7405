/*
 * Fills the boss event's main page, its rules pages and its leaderboard with data taken from the
 * client's BossBattleController. The main page redraws in independent steps, and its ranking step
 * finishes in a callback when the leaderboard reply comes. The leaderboard screen first copies the
 * configured rank rewards into a member, then requests the board, and the reply handler draws the
 * player's own panel and the rows from that copy. Both screens work out a place's rewards through
 * the same helper, so a player without a place gets none on either.
 */
#include "ui/events/boss_pages.h"

#include <fmt/format.h>

#include "client/game_client.h"
#include "core/model/game_config.h"
#include "core/model/responses.h"
#include "core/net/game_socket.h"
#include "events/boss_battle_controller.h"
#include "platform/base/format.h"
#include "platform/widgets/scroll_view.h"
#include "ui/events/entry_avatar.h"
#include "ui/events/token_screens.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/rewards/reward_flight.h"
#include "ui/shop/currency_sprite.h"
#include "ui/shop/item_display.h"
#include "ui/social/avatar/player_avatar_frame_view_controller.h"

namespace Vantrel::Kestova::UI {
namespace {

using Type = model::GameCurrency::CurrencyType;
using Board = model::RummyLeaderboard::LeaderboardType;

// Key of the configured reward table. The main page and the leaderboard both look it up by this
// name, which keeps the rewards they show for a place in agreement.
constexpr const char* kBossBoard = "LEADERBOARD_BOSS";

// Null while there is no client, so callers test the result before use. It is looked up again on
// each call rather than kept in a member.
Ref<BossBattleController> Boss() {
    const Ref<GameClient> client = GameClient::Current;
    return client ? client->BossBattle : nullptr;
}

/// A place of 0 or less wins nothing, whatever the first bracket pays.
const model::CurrencyList* RewardsOfRank(const RankRewards& table, int rank) {
    // Null stands for "no rewards", and callers treat it like an empty list.
    return rank > 0 ? GetRewardsFromConfig(table, rank) : nullptr;
}

std::string Progress(int64_t claimed, int64_t total) {
    return FormatNumber(claimed, "N0") + " / " + FormatNumber(total, "N0");
}

}  // namespace

void BossScreenController::Bind() {
    BindClick("[Close Btn]", [this] { Close(); });
    // option_ is read at the moment of the click, not when the button is bound, so a record
    // replaced in between is the one used.
    BindClick("[Info Btn]", [this] { option_.onInfoPagePressed(); });
    BindClick("[View Avatar]", &BossScreenController::onAvatarPopUpPressed);
    BindClick("[View Ranking]", &BossScreenController::onLeadboardPressed);
}

// The steps do not depend on one another's results: each finds the controller for itself and copes
// with its absence.
void BossScreenController::Redraw() {
    UpdateTimerLabel();
    UpdateBossInfo();
    UpdateBossRewards();
    UpdateBossnotification();
    UpdateBossRanking();
}

// Picks one of three states: closed, opening later, or running. With 2 hours to the opening and 50
// to the close it counts down the 2 hours; once the opening time is reached, toOpen is no longer
// positive and the time to the close is shown instead.
void BossScreenController::UpdateTimerLabel() {
    const Ref<BossBattleController> boss = Boss();
    // The countdown is blanked as well as the label changed, or the last remaining time would stay
    // beside the closed text.
    const auto closed = [this] {
        SetText(Item("[Timer Label]"), Localizable::Localize("bosspage.timer.ended.label", {}, "EVENT CLOSED"));
        SetText(Item("[Timer]"), "");
    };
    if (!boss || !boss->IsBossEventInteractable()) return closed();
    // One reading of the server's clock serves both spans, so they are measured from the same
    // instant.
    const DateTime now = GameSocket::ServerTime();
    const TimeSpan toOpen = boss->BossEventOpenTime() - now;
    const TimeSpan toClose = boss->BossEventCloseTime() - now;
    // Only a close time already past counts as closed; at exactly zero the page still shows the
    // ending label.
    if (toClose < TimeSpan::Zero()) return closed();
    const bool opensLater = toOpen > TimeSpan::Zero();
    SetText(Item("[Timer Label]"),
            opensLater ? Localizable::Localize("bosspage.timer.startsin.label", {}, "EVENT STARTS IN : ")
                       : Localizable::Localize("bosspage.timer.endsin.label", {}, "EVENT ENDS IN : "));
    SetText(Item("[Timer]"), TokenCountdownText(opensLater ? toOpen : toClose));
}

void BossScreenController::UpdateBossInfo() {
    const Ref<BossBattleController> boss = Boss();
    if (!boss) return;
    SetText(Item("[Level]"), std::to_string(boss->CurrentBossLevel()));
    // Despite the node's name, the figure shown here is the boss's current health.
    SetText(Item("[Winnings]"), FormatNumber(boss->CurrentBossCurrentHealth(), "N0"));
    const auto& rewards = boss->ClaimableRewards();
    // Only the first claimable reward is shown. An empty list and a null first entry both end up
    // as null here and blank the amount.
    const auto first = rewards.empty() ? nullptr : rewards.front();
    SetText(Item("[Rewards]"), first ? FormatNumber(first->currencyAmount, "N0") : "");
    if (first) ShowRewardPicture(Item("[Icon]"), *first);
}

void BossScreenController::UpdateBossRewards() {
    const Ref<BossBattleController> boss = Boss();
    if (!boss) return;
    constexpr std::pair<std::string_view, Type> kRows[] = {{"[Chips Points]", Type::CHIPS},
                                                           {"[Gems Points]", Type::GEMS},
                                                           {"[Stamina Points]", Type::STAMINA},
                                                           {"[Boost Points]", Type::CHIP_BOOST_TOKEN}};
    // Totals are 64-bit: a large event would wrap round to a negative figure in 32 bits.
    for (const auto& [name, type] : kRows)
        SetText(Item(name), Progress(boss->GetCumulatedClaimedReward(type), boss->GetTotalReward(type)));
    // Fixed and random avatars share one line. With 1 of 2 AVATAR and 0 of 1 RANDOM_AVATAR
    // claimed, it counts 1 out of 3. When the event gives neither, the sum is 0 and the whole
    // container is hidden.
    const int64_t total = boss->GetTotalReward(Type::AVATAR) + boss->GetTotalReward(Type::RANDOM_AVATAR);
    SetActive(Item("[Avatar Reward Container]"), total > 0);
    if (total <= 0) return;
    SetText(Item("[Avatar Points]"), Progress(boss->GetCumulatedClaimedReward(Type::AVATAR) +
                                                  boss->GetCumulatedClaimedReward(Type::RANDOM_AVATAR),
                                              total));
}

void BossScreenController::UpdateBossnotification() {
    const Ref<BossBattleController> boss = Boss();
    // A missing controller counts as not open, so the notice is hidden here, where the other steps
    // would leave their nodes alone.
    const bool open = boss && boss->IsOpen();
    SetActive(Item("[Notification Container]"), open);
    if (!open) return;
    // Until its look has loaded the boss has no name to give: the notice keeps its text.
    const auto& look = boss->BossAssetConfig();
    if (!look || look->BossNameKey().empty()) return;
    // The name is localised first, then put into the sentence as its boss_name argument, so both
    // parts follow the player's language.
    const std::string name = Localizable::Localize(look->BossNameKey());
    SetText(Item("[Notification Label]"),
            Localizable::Localize("bosspage.notification.label", {{"boss_name", name}}, "Boss"));
}

// Requests the board with the forced flag set, unlike the leaderboard screen's Redraw, and fills
// in the rank and its first reward when the reply comes. A failed request, or a reply without the
// player's own entry, leaves the labels as they were.
void BossScreenController::UpdateBossRanking() {
    const Ref<BossBattleController> boss = Boss();
    if (!GameClient::Current || !boss) return;
    boss->RequestBossLeaderboard(
        Board::LEADERBOARD_BOSS, kNearby, true,
        Guard(this,
              [this](const BossBattleController::LeaderboardReply& reply) {
                  if (!reply || !reply->responseLeaderboardPlayer) return;
                  const int rank = reply->responseLeaderboardPlayer->leaderboardRank;
                  // Rank 0 is written as "-"; RewardsOfRank then gives null for it, and the
                  // handler stops before touching the reward.
                  SetText(Item("[Current Rank]"), rank > 0 ? std::to_string(rank) : "-");
                  const RankRewards* table = ConfiguredRankRewards(kBossBoard);
                  const model::CurrencyList* rewards = table ? RewardsOfRank(*table, rank) : nullptr;
                  // No table, an unpaid place, an empty list and a null first entry all become
                  // null here, so a single test covers them.
                  const auto first = rewards && !rewards->empty() ? rewards->front() : nullptr;
                  if (!first) return;
                  SetText(Item("[Current Reward Amount]"), FormatNumber(first->currencyAmount, "N0"));
                  ShowRewardPicture(Item("[Reward Icon]"), *first);
              }),
        [](const std::string&) {});
}

void BossInfoScreenController::Redraw() { pages_.Build(*this, "boss.info.image", kMaxPages, "Boss Info"); }

// Splits the rewards over two slots: gems go to the amount and its icon, and any other currency
// goes to the picture tile, which gets no amount. A place paying 500 gems and an avatar fills
// both. Each slot holds one reward, so a later one of the same kind replaces the earlier.
void BossLeaderboardPlayerEntryViewController::SetupEntry(const model::LeaderboardPlayer& entry,
                                                          const model::CurrencyList* rewards) {
    if (const auto avatar = Item<PlayerAvatarFrameViewController>("[Player Frame Avatar]"))
        ShowEntryOnAvatar(*avatar, entry);
    SetText(Item("[Player Name]"), std::string(entry.playerName));
    SetText(Item("[Rank Label]"), fmt::format("{}.", entry.leaderboardRank));
    SetText(Item("[Total Points]"), FormatNumber(entry.leaderboardScore, "N0"));
    // From a clean state: a reused row last showed another player's rewards.
    SetActive(Item("[Border Reward]"), false);
    SetActive(Item("[Winnings Amount]"), false);
    SetActive(Item("[Winnings Icon]"), false);
    // Set before the early return below, so that a row with a null list still shows the "none"
    // mark.
    SetActive(Item("[Rewards None]"), !rewards || rewards->empty());
    if (!rewards) return;
    bool other = false;
    for (const auto& reward : *rewards) {
        if (!reward || !reward->currencyType) continue;
        if (*reward->currencyType == Type::GEMS) {
            SetActive(Item("[Winnings Amount]"), true);
            SetActive(Item("[Winnings Icon]"), true);
            SetText(Item("[Winnings Amount]"), FormatNumber(reward->currencyAmount, "N0"));
            ShowRewardPicture(Item("[Winnings Icon]"), *reward);
        } else if (const auto tile = Item<ItemDisplayViewController>("[Border Reward]")) {
            other = true;
            // A tile that has never shown has not found its picture yet.
            SetActive(tile->GetNode(), true);
            tile->SetImage(CurrencyTypeToCurrencySprite::GetLibraryName(reward->currencyType),
                           reward->currencyTypeDetail);
        }
    }
    SetActive(Item("[Border Reward]"), other);
}

void BossLeaderboardScreenController::Bind() {
    BindClick("[Back Btn]", &BossLeaderboardScreenController::OnCloseBtnClicked);
}

void BossLeaderboardScreenController::Redraw() {
    // The copy must be made before the request, because the reply handler reads the member. If no
    // table is configured, the previous copy stays.
    if (const RankRewards* table = ConfiguredRankRewards(kBossBoard)) BossRewardsConfig = *table;
    RequestLeaderboard(Board::LEADERBOARD_BOSS, false);
}

void BossLeaderboardScreenController::OnCloseBtnClicked() {
    // The owner's callback runs before the screen is told to close.
    option_.onClose();
    Close();
}

void BossLeaderboardScreenController::ShowLoading() { SetActive(Item("[Loading]"), true); }

void BossLeaderboardScreenController::HideLoading() { SetActive(Item("[Loading]"), false); }

void BossLeaderboardScreenController::RequestLeaderboard(Board type, bool forced) {
    const Ref<BossBattleController> boss = Boss();
    if (!boss) return;
    // Shown only once a controller is known to exist, since without a request no handler would
    // take it down. It also precedes the request, so that a handler's HideLoading comes after it.
    ShowLoading();
    boss->RequestBossLeaderboard(type, kNearby, forced,
                                 Guard(this,
                                       [this](const BossBattleController::LeaderboardReply& reply) {
                                           // Hidden before the reply is tested, so a null reply
                                           // also ends the loading state.
                                           HideLoading();
                                           // A player without a place still sees the top list.
                                           if (reply) UpdateData(*reply, BossRewardsConfig);
                                       }),
                                 Guard(this, [this](const std::string&) { HideLoading(); }));
}

// Draws the player's own panel, then the list. The panel outlives a single reply, so whatever the
// last one showed is reset before the new rewards are applied.
void BossLeaderboardScreenController::UpdateData(const model::ResponseLeaderboard& reply, const RankRewards& rewards) {
    const auto& own = reply.responseLeaderboardPlayer;
    const Ref<Node> panel = Item("[Your Panel]");
    // The avatar component is found once and kept; while it has not been found, each update tries
    // again.
    if (!playerAvatar_ && panel) {
        if (const Ref<Node> avatar = panel->FindDescendant("[Player Frame Avatar]"))
            playerAvatar_ = avatar->GetComponent<PlayerAvatarFrameViewController>();
    }
    // True only when own is non-null, which is what makes the dereferences below valid.
    const bool ranked = own && own->leaderboardRank > 0;
    SetActive(panel, ranked);
    if (ranked && panel) {
        if (playerAvatar_) ShowEntryOnAvatar(*playerAvatar_, *own, false);
        // Rows use these same node names, so the search starts from the panel to reach the
        // player's own labels.
        SetText(panel->FindDescendant("[Player Name]"), std::string(own->playerName));
        SetText(panel->FindDescendant("[Rank Label]"), fmt::format("{}.", own->leaderboardRank));
        SetText(panel->FindDescendant("[Total Points]"), FormatNumber(own->leaderboardScore, "N0"));
        if (!rewardsAvatar_) {
            if (const Ref<Node> tile = panel->FindDescendant("[Border Reward]"))
                rewardsAvatar_ = tile->GetComponent<ItemDisplayViewController>();
        }
        const model::CurrencyList* won = RewardsOfRank(rewards, own->leaderboardRank);
        const Ref<Node> amount = panel->FindDescendant("[Winnings Amount]");
        const Ref<Node> icon = panel->FindDescendant("[Winnings Icon]");
        SetActive(amount, false);
        SetActive(icon, false);
        SetActive(panel->FindDescendant("[Rewards None]"), !won || won->empty());
        bool other = false;
        // A null list becomes an empty temporary, which the range-for keeps alive, so the loop
        // simply does not run.
        for (const auto& reward : won ? *won : model::CurrencyList()) {
            if (!reward || !reward->currencyType) continue;
            if (*reward->currencyType == Type::GEMS) {
                SetActive(amount, true);
                SetActive(icon, true);
                SetText(amount, std::to_string(reward->currencyAmount));
                ShowRewardPicture(icon, *reward);
            } else if (rewardsAvatar_) {
                other = true;
                SetActive(rewardsAvatar_->GetNode(), true);
                rewardsAvatar_->SetImage(CurrencyTypeToCurrencySprite::GetLibraryName(reward->currencyType),
                                         reward->currencyTypeDetail);
            }
        }
        // Hides the tile when this place pays nothing but gems, in case an earlier reply had
        // turned it on.
        if (rewardsAvatar_) SetActive(rewardsAvatar_->GetNode(), other);
    }
    SetActive(Item("[Empty Content Label]"), reply.responseLeaderboard.empty());
    leaderboardPlayers_.Show(
        *this, "[Item Template]", "[Content]", reply.responseLeaderboard,
        [&rewards](BossLeaderboardPlayerEntryViewController& row, const model::LeaderboardPlayer& entry) {
            // Each row's rewards come from that entry's own rank, through the same table as the
            // panel above.
            row.SetupEntry(entry, RewardsOfRank(rewards, entry.leaderboardRank));
        });
    if (const Ref<Node> list = Item("[Content]")) {
        // Done after the rows are filled, so the new list is seen from its top, which is position
        // 1.
        if (const auto scroll = list->GetComponentInParent<ScrollView>()) scroll->SetVerticalNormalizedPosition(1);
    }
}

}  // namespace Vantrel::Kestova::UI

/*
 * Draws the boss challenge: reward tiles, the strip of milestones, the event page, its leaderboard
 * and the info screen. The page's Redraw rebuilds the strip from the configured table and the
 * player's record, then fills in the timer, rank and texts. Milestone bars move from the progress
 * last seen to the current one, and a bar that fills marks the next milestone's rewards as
 * received. The leaderboard screen sends a request and redraws its rows when the answer comes.
 * Client, config and player can each be absent, so the steps that need them return early.
 */
#include "ui/events/boss_challenge_pages.h"

#include <fmt/format.h>

#include "client/game_client.h"
#include "client/player_controller.h"
#include "core/model/game_config.h"
#include "core/model/responses.h"
#include "core/net/game_socket.h"
#include "core/pool/dictionary_extensions.h"
#include "events/boss_challenge_controller.h"
#include "platform/base/enum_names.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/device/preferences.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/button.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"
#include "ui/events/player_card.h"
#include "ui/events/ranked_list.h"
#include "ui/events/token_screens.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/screens/rovavivu.h"
#include "ui/shop/currency_sprite.h"

namespace Vantrel::Kestova::UI {
namespace {

using Type = model::GameCurrency::CurrencyType;
using Board = model::RummyLeaderboard::LeaderboardType;

// The key under which both the page and the leaderboard screen look up the rewards for each rank.
constexpr const char* kChallengeBoard = "LEADERBOARD_BOSS_CHALLENGE";

// Looked up anew on each use and null without a client, so callers check the result before using
// it.
Ref<BossChallengeController> Challenge() {
    const Ref<GameClient> client = GameClient::Current;
    return client ? client->BossChallenge : nullptr;
}

std::shared_ptr<model::GameConfig> Config() {
    const Ref<GameClient> client = GameClient::Current;
    return client ? client->GameConfig : nullptr;
}

/// The player's record, or none before the login.
const model::Player* Me() {
    const Ref<PlayerController> me = GameClient::CurrentPlayer();
    return me && me->Model() ? me->Model().get() : nullptr;
}

bool IsRandom(const model::GameCurrency& reward) {
    return reward.currencyType == Type::RANDOM_AVATAR || reward.currencyType == Type::RANDOM_REWARD;
}

}  // namespace

// The reward tile.

void BossChallengeRewardViewController::Reward(std::shared_ptr<model::GameCurrency> value) {
    // Kept even if the tile is not initialized yet; refreshData then puts the drawing off until
    // OnStart.
    reward = std::move(value);
    refreshData();
}

void BossChallengeRewardViewController::RewardsReceived(bool value) {
    // The flag is stored as well as drawn, so that a refresh after initialization can apply it
    // again.
    rewardsReceived = value;
    SetActive(Item("[Claimed]"), rewardsReceived);
}

// Catches up on a refresh that was asked for too early. Without one there is nothing to draw yet,
// and the tile waits for Reward.
void BossChallengeRewardViewController::OnStart() {
    UIViewController::OnStart();
    if (!awaitingInit) return;
    awaitingInit = false;
    refreshData();
}

// Draws the tile from its stored fields, so it can be run again at any time. Before initialization
// it only notes that a refresh is due.
void BossChallengeRewardViewController::refreshData() {
    if (!Initialized()) {
        awaitingInit = true;
        return;
    }
    // Comes before the check for a reward, so the mark is right on an empty tile too.
    SetActive(Item("[Claimed]"), rewardsReceived);
    if (!reward) return;
    const auto sprite = CurrencyTypeToCurrencySprite::GetSpriteName(reward->currencyType, reward->currencyTypeDetail);
    if (sprite) {
        // A random reward takes its picture from the profile pictures; other types, RANDOM_AVATAR
        // among them, use the library that belongs to their currency type.
        const std::string library = reward->currencyType == Type::RANDOM_REWARD
                                        ? std::string("Profile Pictures")
                                        : CurrencyTypeToCurrencySprite::GetLibraryName(reward->currencyType);
        SetImageFromSpriteLibrary(Item("[Reward]"), library, *sprite);
    }
    // An amount is shown where it tells something: 500 of a currency gets a label, while a single
    // item, an avatar or a random reward gets none.
    const bool counted = reward->currencyType != Type::AVATAR && !IsRandom(*reward) && reward->currencyAmount > 1;
    SetActive(Item("[Amount]"), counted);
    if (counted) SetText(Item("[Amount]"), ShortenLargeNumber(reward->currencyAmount));
}

std::string BossChallengeRewardViewController::ShortenLargeNumber(int64_t number) {
    return Rovavivu::ShortenLargeNumber(number);
}

// One milestone.

void BossChallengeMilestoneViewController::OnCreate() {
    UIViewController::OnCreate();
    if (const Ref<Node> bar = Item("[Milestone Progress Bar]")) slider = bar->GetComponent<Slider>();
    // Ends switched on. Going through off first makes a node that was already on pass through its
    // activation again.
    SetActive(Item("[Next Level Stars Required]"), false);
    SetActive(Item("[Next Level Stars Required]"), true);
}

// Progress beyond the requirement still gives a full bar: 1.2 becomes 1.
void BossChallengeMilestoneViewController::SetSlider(float value) {
    if (slider) slider->SetValue(std::clamp(value, 0.f, 1.f));
}

// Fills one milestone from the player's record. `before` is the progress last seen on this level,
// or -1 if there is nothing to animate. `levelChanged` says that the player has just arrived at
// this level, so its rewards stay unmarked until the bar before it has filled.
void BossChallengeMilestoneViewController::SetUp(int level, int64_t progress, int64_t requirement,
                                                 const model::CurrencyList* rewards, int64_t before,
                                                 bool levelChanged) {
    const model::Player* me = Me();
    // Without a player, or with a level below 1, the first milestone counts as the current one.
    const int reached = std::max(1, me ? me->playerBossChallengeLevel : 1);
    // Passed levels are full, later ones empty, and the current one holds the real progress. At
    // level 3 with 40 of 100, level 2 ends at its own requirement, level 3 at 40 and level 4 at 0.
    const int64_t final = level < reached ? requirement : level > reached ? 0 : progress;
    // Where the bar starts. If it equals finalValue, AnimateToFinalValue does nothing.
    currentValue = before >= 0 ? before : final;
    finalValue = final;
    maxValue = requirement;
    SetText(Item("[Level Label]"), std::to_string(level));
    // The row after the last configured level has no requirement: it shows its rewards without a
    // bar or icon. This also keeps the division below from dividing by zero.
    if (requirement <= 0) {
        SetActive(Item("[Milestone Progress Bar]"), false);
        SetActive(Item("[Level Icon Highlight]"), false);
        SetActive(Item("[Level Icon]"), false);
    } else {
        SetActive(Item("[Milestone Progress Bar]"), true);
        if (slider) {
            SetSlider(static_cast<float>(static_cast<double>(currentValue) / static_cast<double>(maxValue)));
            SetActive(Item("[Progress Marker Container]"), level == reached);
            SetActive(Item("[Next Level Stars Required]"), level > reached);
            // What is still missing on this level: 100 required and 40 reached leaves 60.
            SetText(Item("[Next Reward]"), FormatNumber(requirement - final, "N0"));
            SetText(Item("[NextLevelStars]"), FormatNumber(requirement, "N0"));
            SetActive(Item("[Level Icon]"), level <= reached);
            SetActive(Item("[Level Icon Highlight]"), level == reached);
            SetActive(Item("[Locked Level Icon]"), level > reached);
        }
    }
    // Emptied before the early return, so that a milestone without rewards keeps no tiles from an
    // earlier setup.
    milestoneRewardVCsToAnimate.clear();
    if (!rewards) return;
    int index = 0;
    for (const auto& reward : *rewards) {
        if (!reward) continue;
        // The first two rewards go to the bottom row and the rest to the top one. Null entries are
        // skipped before they are counted, so they take no place.
        const Ref<Node> node = CreateFromTemplate("[Milestone Reward]", index++ < 2 ? "[Bottom Row]" : "[Top Row]");
        if (!node) continue;
        const auto tile = node->GetOrAddComponent<BossChallengeRewardViewController>();
        // A reached level shows its rewards as received, unless it was reached since the last
        // visit; then SetRewardsClaimed marks them later.
        tile->RewardsReceived(!levelChanged && level <= reached);
        // Tiles of the current level alone are kept for that later marking.
        if (level == reached) milestoneRewardVCsToAnimate.push_back(tile);
        tile->Reward(reward);
        if (IsRandom(*reward)) {
            // Only a random reward answers a tap: it lists what it can give.
            node->GetOrAddComponent<Button>();
            // `callback` is read when the tap comes, so it may be set after SetUp, as the page
            // does. The reward is captured by value and stays alive with the handler.
            OnClick(node, this, [this, reward] {
                if (callback) callback(*reward);
            });
        }
    }
}

// Moves the bar from the value last seen to the current one and floats the difference above it.
// `completion` runs at the end of the bar's movement, and just for a bar that ends full; when
// nothing changed it is not called at all.
void BossChallengeMilestoneViewController::AnimateToFinalValue(std::function<void()> completion) {
    if (currentValue == finalValue) return;
    // Records the current progress as seen, so that the next visit does not play the same movement
    // again.
    if (const auto challenge = Challenge()) challenge->CacheCurrentBossProgress();
    const int64_t change = finalValue - currentValue;
    // A gain gets its plus sign here; a loss brings its own minus. From 20 to 100 the label reads
    // "+80".
    const std::string text = (change > 0 ? "+" : "") + FormatNumber(change, "N0");
    const float end =
        maxValue > 0
            ? std::clamp(static_cast<float>(static_cast<double>(finalValue) / static_cast<double>(maxValue)), 0.f, 1.f)
            : 0.f;
    if (slider) {
        const Ref<Slider> bar = slider;
        animation_ = Tweens::To(
                         bar, [bar] { return bar->Value(); }, [bar](float value) { bar->SetValue(value); }, end, 1.5f)
                         .OnComplete(this, [bar, completion] {
                             // An exact comparison works because `end` is clamped to 1 for a met
                             // requirement. A bar that stops at 0.4 hands nothing on.
                             if (bar->Value() == 1.f && completion) completion();
                         });
    }
    if (const Ref<Node> label = Item("[Amount Changed Label]")) {
        SetText(label, text);
        // The previous run faded the label to 0, so it has to be made visible before it can fade
        // again.
        SetGraphicAlpha(label, 1);
        if (const Ref<Text> graphic = label->GetComponent<Text>()) {
            const float y = label->LocalPosition().y;
            Tweens::NewSequence(label)
                .Append(Tweens::LocalMoveY(label, y + 20, 2).SetEase(Ease::OutBack))
                .Join(Tweens::Fade(graphic, 0, 2).SetEase(Ease::OutCubic).SetDelay(2))
                .SetDelay(0.1f);
        }
    }
}

// Run by the milestone before this one once its bar is full. The tiles are those SetUp collected
// for the current level.
void BossChallengeMilestoneViewController::SetRewardsClaimed() {
    for (const auto& tile : milestoneRewardVCsToAnimate) {
        if (tile) tile->RewardsReceived(true);
    }
}

// The page.

void BossChallengePageScreenController::Bind() {
    BindClick("[Info Btn]", [this] { option_.onInfoClicked(); });
    BindClick("[Leaderboard Btn]", [this] { option_.onLeaderBoardClicked(); });
    BindClick("[Close Btn]", [this] {
        // The screen is closed first, so that whatever onClose opens does not find this page still
        // in front.
        Close();
        option_.onClose();
    });
    BindClick("[Play Btn]", [this] { option_.onPlay(); });
    BindClick("[Final Reward Btn]", [this] { option_.onFinalRewardClicked(); });
}

// The first four steps do their own checks and always run. The stamina cost and the final reward
// need the lobby named in the options, and stay as they are when it cannot be found.
void BossChallengePageScreenController::Redraw() {
    SetUpMilestone();
    SetUpTimer();
    SetLeaderboardRanking();
    SetUpText();
    const auto config = Config();
    if (option_.lobbyType.empty() || !config || !config->configLobby) return;
    const auto* lobbies = config->configLobby->configLobbyMap.Find(option_.lobbyType);
    const auto* lobby = lobbies ? lobbies->Find(option_.lobbyId) : nullptr;
    if (!lobby || !*lobby) return;
    SetText(Item("[Stamina Cost]"), std::to_string((*lobby)->lobbyStaminaCost));
    SetUpFinalReward();
}

// Rebuilds the strip: one milestone for each configured level plus a closing one. A row shows the
// requirement of its own level and the rewards of the level before, as those are earned by
// finishing that one.
void BossChallengePageScreenController::SetUpMilestone() {
    const Ref<Node> container = Item("[Milestone Container]");
    if (container) {
        // Goes from the last child to the first, so removals do not shift the indexes still to
        // come. Detaching first takes the old rows out of the container before new ones are added.
        for (int index = container->ChildCount() - 1; index >= 0; --index) {
            const Ref<Node> child = container->Child(index);
            child->SetParent(nullptr);
            child->Destroy();
        }
    }
    // Dropped together with their nodes, and before the early return, so that no destroyed
    // milestone stays in the list.
    milestones_.clear();
    const auto config = Config();
    const model::Player* me = Me();
    const Ref<BossChallengeController> challenge = Challenge();
    if (!config || !config->configBoss || !me || !challenge) return;
    const auto& table = config->configBoss->configBossChallengeProperties;
    const model::Player& record = *me;
    SetText(Item("[Level]"), std::to_string(record.playerBossChallengeLevel));

    // Without a record of what was last seen no bar could ever move: the first visit sets it.
    const auto stored = challenge->GetCachedBossProgress();
    if (!stored) challenge->CacheCurrentBossProgress();
    const bool changed = stored && challenge->PlayerProgressUpdated();
    std::vector<int> keys;
    for (const auto& [key, properties] : table) keys.push_back(key);
    const int n = static_cast<int>(keys.size());
    const int lastKey = keys.empty() ? 0 : keys.back();
    Ref<Node> target;
    // Runs one past the end on purpose. With three levels there are four rows: the first has a
    // requirement but no rewards, the fourth has the rewards of level 3 but no requirement.
    for (int i = 0; i <= n; ++i) {
        const Ref<Node> node = CreateFromTemplate("[Milestone]", container);
        const auto milestone = node ? node->GetOrAddComponent<BossChallengeMilestoneViewController>() : nullptr;
        if (!milestone) continue;
        milestones_.push_back(milestone);
        // Levels are counted by position, which agrees with the table's keys as long as those run
        // 1, 2, 3 and so on.
        const int level = i + 1;
        const auto* current = i < n ? table.Find(keys[static_cast<size_t>(i)]) : nullptr;
        const auto* previous = i >= 1 ? table.Find(keys[static_cast<size_t>(i - 1)]) : nullptr;
        const int64_t requirement = current && *current ? (*current)->bossRequirement : 0;
        const model::CurrencyList* rewards = previous && *previous ? &(*previous)->bossRewards : nullptr;
        // Say level 2 was last seen at 80 of 100 and the player is now on level 3 with 10. Row 2
        // gets 80 as its start and fills up to 100; row 3 gets -1, stands at 10 at once and waits
        // for row 2 to mark its rewards.
        const int64_t before = changed && level == stored->level ? stored->progress : -1;
        const bool levelChanged = changed && level == stored->level + 1;
        milestone->SetUp(level, record.playerBossChallengeProgress, requirement, rewards, before, levelChanged);
        // The strip scrolls to the player's level, or to the closing row once the last level is
        // finished.
        if (record.playerBossChallengeLevel == level || (record.playerBossChallengeLevel == lastKey + 1 && i == n))
            target = node;
        milestone->SetRewardCallback([this](const model::GameCurrency&) { option_.onAvatarRewardClicked(); });
    }
    // Each bar that fills marks the rewards of the next level as received.
    for (size_t i = 0; i < milestones_.size(); ++i) {
        const Ref<BossChallengeMilestoneViewController> next =
            i + 1 < milestones_.size() ? milestones_[i + 1] : nullptr;
        // The last milestone has no successor, so its completion does nothing.
        milestones_[i]->AnimateToFinalValue([next] {
            if (next) next->SetRewardsClaimed();
        });
    }
    SnapTo(target);
}

// Without a target, as when no row matches the player's level, the strip stays where it is.
void BossChallengePageScreenController::SnapTo(const Ref<Node>& target) {
    if (!target) return;
    const Ref<Node> strip = Item("[Milestone Scroll View]");
    if (const auto scroll = strip ? strip->GetComponent<ScrollView>() : nullptr) scroll->ScrollTo(*target);
}

void BossChallengePageScreenController::OnEventEnded() {
    SetText(Item("[Timer Label]"), Localizable::Localize("mainmenu.ended", {}, "Ended"));
    SetActive(Item("[Timer]"), false);
}

// Chooses between three states: closed, not open yet, and running. Two hours before opening it
// counts down to the opening and hides the play button; once open it counts down to the close and
// shows it. The text is worked out once for each call.
void BossChallengePageScreenController::SetUpTimer() {
    const Ref<BossChallengeController> challenge = Challenge();
    const auto closed = [this] {
        SetText(Item("[Timer Label]"), Localizable::Localize("bossChallenge.timer.ended.label", {}, "EVENT CLOSED"));
        SetText(Item("[Timer]"), "");
        SetActive(Item("[Play Btn]"), false);
    };
    if (!challenge || !challenge->isBossChallengeEventInteractable()) return closed();
    // Server time, so that the clock of the device does not move the event.
    const DateTime now = GameSocket::ServerTime();
    const TimeSpan toOpen = challenge->BossChallengeEventOpenTime() - now;
    const TimeSpan toClose = challenge->BossChallengeEventCloseTime() - now;
    if (toClose < TimeSpan::Zero()) return closed();
    const bool opensLater = toOpen > TimeSpan::Zero();
    SetText(Item("[Timer Label]"),
            opensLater ? Localizable::Localize("bossChallenge.timer.startsin.label", {}, "EVENT STARTS IN : ")
                       : Localizable::Localize("bossChallenge.timer.endsin.label", {}, "EVENT ENDS IN : "));
    SetActive(Item("[Play Btn]"), !opensLater);
    SetText(Item("[Timer]"), TokenCountdownText(opensLater ? toOpen : toClose));
}

// Asks for the ranking and fills in the rank and the reward of the next better place when the
// answer arrives. Until then both keep what they showed.
void BossChallengePageScreenController::SetLeaderboardRanking() {
    const Ref<BossChallengeController> challenge = Challenge();
    if (!challenge) return;
    // The `true` forces the request, unlike those of the leaderboard screen.
    challenge->RequestBossChallengeLeaderboard(
        Board::LEADERBOARD_BOSS_CHALLENGE, kNearby, true,
        Guard(this,
              [this](const BossChallengeController::LeaderboardReply& reply) {
                  if (!reply || reply->responseLeaderboard.empty()) return;
                  const auto& own = reply->responseLeaderboardPlayer;
                  // A missing record and a rank of 0 are both treated as unranked, written as -1
                  // and shown as "-".
                  const int rank = own && own->leaderboardRank > 0 ? own->leaderboardRank : -1;
                  SetText(Item("[Rank]"), rank > 0 ? std::to_string(rank) : "-");
                  SetActive(Item("[Next Reward Container]"), rank != 1);
                  // First place has nothing better to aim for, so the container has just been
                  // hidden and no reward is looked up.
                  if (rank == 1) return;
                  const auto* table = ConfiguredRankRewards(kChallengeBoard);
                  if (!table || table->empty()) return;
                  // Table keys are the last rank of their group. With keys 1, 2, 3 and 10, rank 7
                  // looks up 6 and lands on the entry for 3, the next better group. An unranked
                  // player looks up 11 and gets the entry for 10, the easiest to reach.
                  const int key = rank == -1 ? table->back().first + 1 : rank - 1;
                  const auto floor = DictionaryExtensions::FloorEntry(*table, key);
                  if (floor.second.empty() || !floor.second.front()) return;
                  const Ref<Node> backing = Item("[Reward Backing]");
                  if (const auto tile = backing ? backing->GetComponent<BossChallengeRewardViewController>() : nullptr)
                      tile->Reward(floor.second.front());
              }),
        Guard(this, [this](const std::string&) { SetText(Item("[Rank]"), "-"); }));
}

void BossChallengePageScreenController::SetUpText() {
    const auto config = Config();
    const model::Player* me = Me();
    if (!config || !config->configLobby || !me) return;
    const auto lobby = config->configLobby->GetLobby(model::Lobby::LobbyType::NORMAL_3P, me->playerHighestLobbyNum);
    if (!lobby) return;
    // An id without an underscore names the lobby whole.
    const std::string id = lobby->lobbyDisplayID;
    // "GOLD_2" gives the key "common.lobby.gold".
    const std::string key = "common.lobby." + Strings::ToLower(id.substr(0, id.find('_')));
    SetText(Item("[Bet Amount]"), Localizable::Localize("bossChallenge.basebet.label", {}, "Your base bet : ") +
                                      std::to_string(lobby->lobbyBaseBet));
    SetText(Item("[Player Rank]"),
            Localizable::Localize("bossChallenge.qualification.label", {}, "Your qualification is ") +
                Localizable::Localize(key, {}, "Stone"));
}

void BossChallengePageScreenController::SetUpFinalReward() {
    const Ref<BossChallengeController> challenge = Challenge();
    const model::Player* me = Me();
    // Once the player has reached the highest level the final reward is no longer ahead, and the
    // icon is left alone.
    if (!challenge || !me || challenge->BossMaxLevel() - me->playerBossChallengeLevel <= 0) return;
    const auto final = challenge->GetBossFinalRewardDetails();
    // Either lookup can come back empty; the layout's own icon then stays.
    if (!final) return;
    const auto sprite = CurrencyTypeToCurrencySprite::GetSpriteName(final->currencyType, final->currencyTypeDetail);
    if (!sprite) return;
    SetImageFromSpriteLibrary(Item("[Prize Icon]"),
                              final->currencyType == Type::RANDOM_REWARD
                                  ? std::string("Profile Pictures")
                                  : CurrencyTypeToCurrencySprite::GetLibraryName(final->currencyType),
                              *sprite);
}

// The board.

void BossChallengeLeaderboardRewardViewController::SetRewards(const model::CurrencyList& rewards) {
    // A row reused from an earlier fill starts empty.
    if (const Ref<Node> container = Item("[Reward Container]")) {
        // Backwards and detached first, as in SetUpMilestone, so that the old tiles are out of the
        // row before the new ones go in.
        for (int index = container->ChildCount() - 1; index >= 0; --index) {
            const Ref<Node> child = container->Child(index);
            child->SetParent(nullptr);
            child->Destroy();
        }
    }
    for (const auto& reward : rewards) {
        if (!reward) continue;
        if (const Ref<Node> node = CreateFromTemplate("[Reward]", "[Reward Container]"))
            node->GetOrAddComponent<BossChallengeRewardViewController>()->Reward(reward);
    }
}

// One place reads "4th", a range "4th-10th". The suffix is the same for each number, which fits
// the ranks from 4 up to 20 that this row starts with.
void BossChallengeLeaderboardRewardViewController::SetPlacing(int lower, int upper) {
    const std::string suffix = Localizable::Localize("bossChallenge.rewards.place.th.label", {}, "th");
    SetText(Item("[Rank]"), lower == upper ? fmt::format("{}{}", lower, suffix)
                                           : fmt::format("{}{}-{}{}", lower, suffix, upper, suffix));
}

void BossChallengeLeaderboardScreenController::Bind() {
    BindClick("[Close Btn]", [this] {
        Close();
        option_.onClose();
    });
    BindClick("[Leaderboard Category Btn]", [this] { SelectTab(true); });
    BindClick("[My Rank Btn]", [this] { SelectTab(false); });
}

// Switches between the top players and those near the player. The highlights change at once; the
// answer sets them again in UpdateData, which falls back to the top list if there are no
// neighbours.
void BossChallengeLeaderboardScreenController::SelectTab(bool top) {
    const auto highlight = [this](std::string_view button, bool on) {
        const Ref<Node> node = Item(button);
        SetActive(node ? node->FindDescendant("[Highlight]") : nullptr, on);
    };
    highlight("[My Rank Btn]", !top);
    highlight("[Leaderboard Category Btn]", top);
    // Set before the request, because UpdateData reads it to choose the list.
    showTopPlayers = top;
    RequestLeaderboard(leaderboardType, false);
}

void BossChallengeLeaderboardScreenController::Redraw() {
    RequestLeaderboard(leaderboardType, false);
    UpdateRewards();
}

void BossChallengeLeaderboardScreenController::RequestLeaderboard(Board type, bool forced) {
    const Ref<BossChallengeController> challenge = Challenge();
    if (!challenge) return;
    challenge->RequestBossChallengeLeaderboard(
        type, kNearby, forced,
        Guard(this,
              [this](const BossChallengeController::LeaderboardReply& reply) {
                  if (reply) UpdateData(*reply);
              }),
        [type](const std::string&) { Log::Warning("No leaderboard data for leaderboardType: {0}", NameOf(type)); });
}

// The three fixed rows belong to the layout and are just hidden; rows made from the template are
// destroyed.
void BossChallengeLeaderboardScreenController::ClearLeaderboard() {
    for (int rank = 1; rank <= 3; ++rank) SetActive(Item(fmt::format("[Player {}]", rank)), false);
    for (const Ref<Node>& node : leaderboardEntriesToDelete) {
        if (!node) continue;
        node->SetParent(nullptr);
        node->Destroy();
    }
    leaderboardEntriesToDelete.clear();
}

// Reaches the direct children and leaves the node's own alpha as it is.
void BossChallengeLeaderboardScreenController::SetChildrenAlpha(const Ref<Node>& node, float alpha) {
    if (!node) return;
    for (int index = 0; index < node->ChildCount(); ++index) SetAlpha(node->Child(index), alpha);
}

// Redraws the whole board from one answer. It first hides what an earlier answer may have shown,
// then fills the rows, and last the player's own row with the points to the next rank.
void BossChallengeLeaderboardScreenController::UpdateData(const model::ResponseLeaderboard& reply) {
    SetActive(Item("[Next Rank Container]"), false);
    SetActive(Item("[First Timer Message]"), false);
    ClearLeaderboard();
    bool nearbyShown = false;
    const auto& own = reply.responseLeaderboardPlayer;
    const auto highlights = [this](bool nearby) {
        const auto set = [this](std::string_view button, bool on) {
            const Ref<Node> node = Item(button);
            SetActive(node ? node->FindDescendant("[Highlight]") : nullptr, on);
        };
        set("[Leaderboard Category Btn]", !nearby);
        set("[My Rank Btn]", nearby);
    };
    // Nobody is ranked yet: the tabs go away and the first-timer message stands alone in the
    // container.
    if (reply.responseLeaderboard.empty()) {
        SetActive(Item("[My Rank Btn]"), false);
        SetActive(Item("[Leaderboard Category Btn]"), false);
        SetActive(Item("[Next Rank Container]"), true);
        SetActive(Item("[Next Rank Icon]"), false);
        SetActive(Item("[Points to Next Rank]"), false);
        SetActive(Item("[Next Rank Label]"), false);
        SetActive(Item("[First Timer Message]"), true);
        return highlights(false);
    }
    // Neighbours are shown if the player has a record, has chosen that tab and the answer holds
    // some; otherwise the top list is used, and the highlights at the end follow this choice.
    nearbyShown = own && !showTopPlayers && !reply.responseNearbyLeaderboard.empty();
    const auto& list = nearbyShown ? reply.responseNearbyLeaderboard : reply.responseLeaderboard;
    // A fixed top row serves one entry a fill: two players who share a place get a row each.
    bool fixedUsed[4] = {};
    for (const auto& entry : list) {
        if (!entry) continue;
        const int rank = entry->leaderboardRank;
        Ref<Node> row;
        // With two players on rank 2, the first takes the fixed row and the second gets one from
        // the template. The check of the range comes first, as it also keeps the index inside the
        // array.
        if (rank >= 1 && rank <= 3 && !fixedUsed[rank]) {
            row = Item(fmt::format("[Player {}]", rank));
            fixedUsed[rank] = row != nullptr;
        }
        if (!row) {
            row = CreateFromTemplate("[Player]", "[Players List]");
            if (!row) continue;
            // Remembered so that ClearLeaderboard can remove it before the next fill.
            leaderboardEntriesToDelete.push_back(row);
        }
        SetActive(row, true);
        if (const auto card = row->GetOrAddComponent<TournamentPlayerStatsViewController>())
            card->Init(entry, "", false);
    }
    if (own) {
        // A record without a rank changes nothing here, so the container hidden at the start stays
        // hidden.
        if (own->leaderboardRank > 0) {
            Preferences::SetInt(kRankPreference, 1);
            SetActive(Item("[Leaderboard Category Btn]"), true);
            SetActive(Item("[My Rank Btn]"), true);
            if (const Ref<Node> mine = Item("[My Player]")) {
                SetActive(mine, true);
                if (const auto card = mine->GetComponent<TournamentPlayerStatsViewController>())
                    card->Init(own, "", false);
            }
            if (own->leaderboardRank > 1) {
                int64_t points = 0;
                for (const auto& near : reply.responseNearbyLeaderboard) {
                    if (near && near->leaderboardRank + 1 == own->leaderboardRank) {
                        // One more than the gap, so that the player passes the rival and does not
                        // just draw level: 500 against 470 gives 31.
                        points = near->leaderboardScore - own->leaderboardScore + 1;
                        break;
                    }
                }
                SetActive(Item("[Next Rank Container]"), true);
                SetChildrenAlpha(Item("[Next Rank Container]"), 1);
                const Ref<Node> label = Item("[Points to Next Rank]");
                SetText(label, std::to_string(points));
                // Switched off and on again so that the label goes through its activation with the
                // new text in place.
                SetActive(label, false);
                SetActive(label, true);
                SetActive(Item("[Next Rank Icon]"), true);
                SetActive(Item("[Next Rank Label]"), true);
                SetText(Item("[Next Rank Label]"),
                        Localizable::Localize("bossChallenge.leaderboard.pointsToNextRank.label", {},
                                              "more to reach new rank"));
            } else {
                SetActive(Item("[Next Rank Container]"), false);
            }
            // Has the last word over the activation above: with a score of 0 the tab for the top
            // players is hidden again.
            SetActive(Item("[Leaderboard Category Btn]"), own->leaderboardScore > 0);
        }
    } else {
        // Without a record the preference is reset and the container is reused for the first-timer
        // message, its rank parts hidden.
        Preferences::SetInt(kRankPreference, 0);
        SetActive(Item("[My Rank Btn]"), false);
        SetActive(Item("[Next Rank Container]"), true);
        SetChildrenAlpha(Item("[Next Rank Container]"), 1);
        SetActive(Item("[Points to Next Rank]"), false);
        SetActive(Item("[Next Rank Icon]"), false);
        SetActive(Item("[Next Rank Label]"), false);
        SetActive(Item("[First Timer Message]"), true);
    }
    highlights(nearbyShown);
}

// Lists the rewards by rank. Ranks with a row of their own in the layout reuse it; the others get
// one from the template, which is removed again on the next run.
void BossChallengeLeaderboardScreenController::UpdateRewards() {
    const Ref<Node> container = Item("[Rewards Container]");
    if (container) {
        // Hides the layout's rows too, so that a place the table no longer names does not stay on
        // screen.
        for (int index = 0; index < container->ChildCount(); ++index) SetActive(container->Child(index), false);
    }
    for (const Ref<Node>& node : rewardRowsToDelete_) {
        if (!node) continue;
        node->SetParent(nullptr);
        node->Destroy();
    }
    rewardRowsToDelete_.clear();
    const auto* table = ConfiguredRankRewards(kChallengeBoard);
    if (!table) return;
    int count = 0, previous = 0;
    for (const auto& [key, rewards] : *table) {
        ++count;
        Ref<Node> row = Item(fmt::format("[Place {} Reward]", key));
        if (!row) {
            row = CreateFromTemplate("[Other Rewards]", container);
            if (!row) continue;
            rewardRowsToDelete_.push_back(row);
        }
        // Shown first: a row that has never shown has not found its templates yet.
        SetActive(row, true);
        const auto view = row->GetOrAddComponent<BossChallengeLeaderboardRewardViewController>();
        view->SetRewards(rewards);
        // From the fourth entry on a row states its range, which begins after the previous key.
        // Keys 1, 2, 3, 10 and 50 give "4th-10th" and "11th-50th"; the first three rows keep the
        // layout's text.
        if (count >= 4) view->SetPlacing(previous + 1, key);
        previous = key;
    }
}

// Leaves the drawing to `pages_`; neither the player's record nor the state of the event is
// consulted here.
void BossChallengeInfoScreenController::Redraw() {
    pages_.Build(*this, "bossChallenge.info.image", kMaxPages, "Boss Challenge Info");
}

}  // namespace Vantrel::Kestova::UI

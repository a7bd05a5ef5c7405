/*
 * Turns progress events of the current player's quests and achievements into banners that are
 * cloned from a hidden template and remove themselves after a few seconds. `Bind` tries to
 * subscribe and the slow update repeats it until the player and both controllers exist. An event
 * either becomes a banner at once or waits in its queue, which `SetBannerNotificationUpdate` plays
 * back through the same handlers. The player subscribed to is kept so that `OnDestroy` can take
 * the handlers off again.
 */
#include "ui/home/toast_screen.h"

#include "client/game_client.h"
#include "client/lobby_configs.h"
#include "client/player_controller.h"
#include "client/player_rank_name.h"
#include "client/quest_controllers.h"
#include "core/model/config_play.h"
#include "core/model/game_config.h"
#include "core/model/inbox.h"
#include "core/model/lobby.h"
#include "platform/base/log.h"
#include "platform/graph/flow_action.h"
#include "platform/widgets/arranger.h"
#include "platform/widgets/button.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/screens/node_extensions.h"

namespace Vantrel::Kestova::UI {
namespace {

// Progress 3 of 5 gives "3 / 5"; 5 of 5, or anything beyond, gives the completed text.
std::string Counter(int64_t progress, int64_t requirement) {
    if (progress < requirement) return fmt::format("{} / {}", progress, requirement);
    return Localizable::Localize("quest.daily.bar.questCompleted", {}, "Completed");
}

// Gives no name when the lobby or its display entry is missing, which makes the caller drop the
// toast.
std::optional<std::string> LobbyName(int64_t number) {
    const auto lobby = GameClient::FindCurrentLobby("NORMAL_4P", static_cast<int>(number));
    Ref<LobbyDisplayConfig> display;
    if (!lobby || !LobbyDisplayConfig::TryGetConfig(lobby->lobbyDisplayID, display) || !display) return std::nullopt;
    std::string key = display->LobbyName();
    // Localisation keys are built in lower case: a name of "Jade" looks up "common.lobby.jade".
    // The cast to unsigned char is needed because `std::tolower` is undefined for negative values.
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return Localizable::Localize("common.lobby." + key, {}, "Stone");
}

}  // namespace

void BannerNotificationViewController::RefreshBanner(const std::string& title, const std::string& message,
                                                     const std::string& counter) {
    SetText(Item("[Title]"), title);
    SetText(Item("[Message]"), message);
    SetText(Item("[Counter]"), counter);
}

void BannerNotificationScreenController::Initialize(const BannerNotificationScreenOption& option) {
    option_ = option;
    // Before the start the queues are left to `Bind`, which empties them itself.
    if (Started()) {
        questQueue_.clear();
        achievementQueue_.clear();
    }
}

void BannerNotificationScreenController::Bind() {
    questQueue_.clear();
    achievementQueue_.clear();
    // The host outlives a scene change, and its subscription and held-back items with it.
    GetNode()->KeepAcrossScenes();
    banner_ = Item("[Banner]");
    // The template stays hidden for good; `ShowBanner` activates the clones only.
    SetActive(banner_, false);
    Subscribe();
}

void BannerNotificationScreenController::SlowUpdate() {
    // The player may not exist yet when `Bind` runs, so this tries again until one attempt
    // succeeds.
    if (!initialized_) Subscribe();
}

void BannerNotificationScreenController::Subscribe() {
    const Ref<PlayerController> player = GameClient::CurrentPlayer();
    // Both controllers are required before either handler is added. A half-finished attempt would
    // be repeated by `SlowUpdate` and add the first handler twice.
    if (!player || !player->Quests || !player->Achievements) return;
    player->Quests->OnQuestProgressUpdate.Add(this, [this](const QuestPtr& quest) { OnQuestProgressUpdate(quest); });
    player->Achievements->OnAchievementProgressUpdate.Add(
        this, [this](const AchievementPtr& achievement) { OnAchievementProgressUpdate(achievement); });
    subscribed_ = player;
    initialized_ = true;
}

void BannerNotificationScreenController::OnDestroy() {
    // The handlers capture `this`, so they must go before the host does. They are removed from the
    // player they were added to, since the current player may be another by now.
    if (subscribed_) {
        if (subscribed_->Quests) subscribed_->Quests->OnQuestProgressUpdate.RemoveAll(this);
        if (subscribed_->Achievements) subscribed_->Achievements->OnAchievementProgressUpdate.RemoveAll(this);
    }
    subscribed_ = nullptr;
    initialized_ = false;
    Screen::OnDestroy();
}

void BannerNotificationScreenController::SetBannerNotificationUpdate(bool isUpdating) {
    // Set before the playback, or the handlers would put each item straight back into its queue.
    autoUpdate_ = isUpdating;
    if (!isUpdating) return;
    // `std::exchange` empties the member first, so a handler that holds an item back again does
    // not change the vector being walked. Quests are played before achievements, whatever order
    // they came in.
    for (const QuestPtr& quest : std::exchange(questQueue_, {})) OnQuestProgressUpdate(quest);
    for (const AchievementPtr& achievement : std::exchange(achievementQueue_, {})) {
        OnAchievementProgressUpdate(achievement);
    }
}

void BannerNotificationScreenController::DismissBanners() {
    const Ref<Node> container = Item("[Screen Container]");
    if (!container) return;
    for (const Ref<Node>& shown : container->Children()) shown->Destroy();
}

Ref<Node> BannerNotificationScreenController::ShowBanner(const std::string& title, const std::string& message,
                                                         const std::string& counter) {
    const Ref<Node> container = Item("[Screen Container]");
    // Null tells the handlers that nothing was shown; they do not queue the item again.
    if (!banner_ || !container) return nullptr;
    const Ref<Node> shown = banner_->Clone(container);
    shown->SetActive(true);
    if (const auto view = shown->GetComponent<BannerNotificationViewController>()) {
        view->RefreshBanner(title, message, counter);
    }
    // Laid out after the texts are set, so that the arrangement uses their final size.
    Arranger::RebuildNow(container);
    shown->DestroyAfter(kBannerSeconds);
    return shown;
}

void BannerNotificationScreenController::OnQuestProgressUpdate(const QuestPtr& quest) {
    if (!quest) return;
    // Also held while not subscribed. Subscribing does not play the queue; the next
    // `SetBannerNotificationUpdate(true)` does.
    if (!autoUpdate_ || !initialized_) return questQueue_.push_back(quest);
    const std::string& id = quest->questID;
    const Ref<Node> shown =
        ShowBanner(Localizable::Localize("quest.title.label", {}, "Quest"), Localizable::LocalizeOptional(id, {}, id),
                   Counter(quest->questProgress, quest->questRequirement));
    // The main menu opens its quests for this event; elsewhere nothing takes it.
    if (shown) OnClick(shown, this, [] { BroadcastFlowEvent(kOpenQuests); });
}

std::optional<std::string> BannerNotificationScreenController::AchievementVariable(
    const model::Achievement& achievement) {
    const std::string& type = achievement.achievementType;
    if (type == "HIGHEST_PLAYER_RANK") {
        // The rank named is one below the requirement: a requirement of 5 asks for the name of
        // rank 4.
        return LocalizePlayerRanks::GetLocalizedFullPlayerRank(static_cast<int>(achievement.nextTierRequirement - 1));
    }
    if (type == "HIGHEST_LOBBY_NUM") return LobbyName(achievement.nextTierRequirement);
    // Any other type, also one that this client does not know, shows the requirement.
    return std::to_string(achievement.nextTierRequirement);
}

void BannerNotificationScreenController::OnAchievementProgressUpdate(const AchievementPtr& achievement) {
    if (!achievement) return;
    // Held back before the variable is worked out, so the lobby or rank is looked up when the
    // toast is played, not when the event came.
    if (!autoUpdate_) return achievementQueue_.push_back(achievement);
    const std::optional<std::string> variable = AchievementVariable(*achievement);
    // Only this toast is dropped when its lobby cannot be named; the host stays.
    if (!variable) return Log::Warning("no lobby for achievement {}", achievement->nextTierRequirement);
    // The type serves as both the localisation key and the fallback text, so one without a
    // translation still shows something.
    const std::string& type = achievement->achievementType;
    const Ref<Node> shown = ShowBanner(Localizable::Localize("achievements.title.label", {}, "Achievement"),
                                       Localizable::LocalizeOptional(type, {{"variable", *variable}}, type),
                                       Counter(achievement->achievementProgress, achievement->nextTierRequirement));
    // Only a quest's toast leads somewhere: this one lets taps through.
    if (!shown) return;
    if (const Ref<Button> button = shown->GetComponent<Button>()) button->Destroy();
    // The canvas group is added if the clone has none; the setting affects this clone and not the
    // template.
    shown->GetOrAddComponent<CanvasGroup>()->blocksRaycasts = false;
}

}  // namespace Vantrel::Kestova::UI
